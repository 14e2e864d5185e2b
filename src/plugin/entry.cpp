#include "plugin/entry.h"

#include <memory>

#include "config/log_text.h"
#include "host/host.h"
#include "host/platform.h"
#include "plugin/library.h"
#include "plugin/script.h"
#include "plugin/settings_reload.h"

namespace orv {

// Constant-initialised: the library has no start-up code to run a constructor.
constinit Library library{Library::Unloaded{}};

void LoadModule(const platform::Door& machine) {
    platform::OpenDoor(machine);
    // Made anew in place: the key records are atomics, which cannot be assigned.
    std::destroy_at(&library);
    std::construct_at(&library);
    ReadSettingsAtLoad();
}

void KeyboardHandler(uint32_t key, uint16_t /*repeats*/, uint8_t /*scanCode*/, int32_t /*extended*/,
                     int32_t alt, int32_t wasDownBefore, int32_t isUpNow) {
    RecordKeyEvent(library.keys, key, alt, wasDownBefore, isUpNow);
}

bool PluginEntry(void* instance, uint32_t reason) {
    switch (reason) {
    case 1: { // the process attaches the library
        // A second copy (another folder, another loader) would run every stage twice over.
        char holder[kReportPathBytes];
        library.running = platform::ClaimProcess(holder, sizeof holder) != platform::Claim::HeldByOther;
        if (!library.running) {
            WriteSecondCopyLog(holder);
            break;
        }
        host::ScriptRegister(instance, ScriptMain);
        host::KeyboardHandlerRegister(KeyboardHandler);
        break;
    }
    case 0: // the process detaches it
        if (!library.running) break;
        host::ScriptUnregister(instance);
        host::KeyboardHandlerUnregister(KeyboardHandler);
        platform::ReleaseProcess();
        library.running = false;
        break;
    default: // thread attach and detach
        break;
    }
    return true;
}

} // namespace orv
