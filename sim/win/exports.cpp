// The substitute host as ScriptHookRDR2.dll: the eight decorated exports (named in the .def file),
// each forwarding to the substitute door, and the entry the runner calls.
#include <windows.h>

#include <cstdio>
#include <string>

#include "driver/calendar.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "sessions/session.h"

namespace {

// A session in a world of its own, told on standard error when it fails.
int Run(const char* asi, const char* session, const char* game, const char* record, const char* clock,
        bool runCopy) {
    std::string error;
    sim::World world;
    world.files.runCopy = runCopy;
    int rc = sim::ChooseRunClock(clock, world.clock, error)
                 ? sim::RunSessionFiles(world, asi, session, game, record, error)
                 : 2;
    if (rc != 0) std::fprintf(stderr, "ScriptHookRDR2: %s\n", error.c_str());
    return rc;
}

} // namespace

extern "C" {

void host_scriptRegister(HMODULE module, void (*entry)()) {
    sim::SubstituteDoor().scriptRegister(module, entry);
}
void host_scriptUnregister(HMODULE module) { sim::SubstituteDoor().scriptUnregister(module); }
void host_keyboardHandlerRegister(orv::host::KeyboardHandlerFn handler) {
    sim::SubstituteDoor().keyboardHandlerRegister(handler);
}
void host_keyboardHandlerUnregister(orv::host::KeyboardHandlerFn handler) {
    sim::SubstituteDoor().keyboardHandlerUnregister(handler);
}
void host_scriptWait(DWORD ms) { sim::SubstituteDoor().scriptWait(ms); }
void host_nativeInit(UINT64 hash) { sim::SubstituteDoor().nativeInit(hash); }
void host_nativePush64(UINT64 word) { sim::SubstituteDoor().nativePush64(word); }
UINT64* host_nativeCall() { return sim::SubstituteDoor().nativeCall(); }

void SimAlsoLoad(const char* asi) { sim::AlsoLoadPlugin(asi); }

// `clock`: the run's start, YYYY-MM-DD HH:MM:SS; null: ORV_SIM_CLOCK when set, else now.
int SimRunSession(const char* asi, const char* session, const char* game, const char* record,
                  const char* clock) {
    return Run(asi, session, game, record, clock, false);
}

// The same in `folder`, the run's own copy of a game folder (orv-sim run made it, with this host and
// the plug-in in it): a session with settings of its own plays there too.
int SimPlayCopy(const char* asi, const char* session, const char* folder, const char* record,
                const char* clock) {
    return Run(asi, session, folder, record, clock, true);
}
}
