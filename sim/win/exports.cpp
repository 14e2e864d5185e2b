// The substitute host as ScriptHookRDR2.dll: the eight decorated exports (named in the .def file)
// and the entry the runner calls.
#include <windows.h>

#include <cstdio>
#include <string>

#include "host.h"
#include "plugin.h"
#include "session.h"

extern "C" {

void host_scriptRegister(HMODULE module, void (*entry)()) { sim::HostScriptRegister(module, entry); }
void host_scriptUnregister(HMODULE module) { sim::HostScriptUnregister(module); }
void host_keyboardHandlerRegister(sim::KeyboardFn handler) { sim::HostKeyboardHandlerRegister(handler); }
void host_keyboardHandlerUnregister(sim::KeyboardFn handler) { sim::HostKeyboardHandlerUnregister(handler); }
void host_scriptWait(DWORD ms) { sim::HostScriptWait(ms); }
void host_nativeInit(UINT64 hash) { sim::HostNativeInit(hash); }
void host_nativePush64(UINT64 word) { sim::HostNativePush64(word); }
UINT64* host_nativeCall() { return sim::HostNativeCall(); }

void SimAlsoLoad(const char* asi) { sim::AlsoLoadPlugin(asi); }

int SimRunSession(const char* asi, const char* session, const char* game, const char* record) {
    std::string error;
    int rc = sim::RunSessionFiles(asi, session, game, record, error);
    if (rc != 0) std::fprintf(stderr, "ScriptHookRDR2: %s\n", error.c_str());
    return rc;
}
}
