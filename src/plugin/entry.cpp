#include "plugin/entry.h"

#include <memory>

#include "config/log_text.h"
#include "host/host.h"
#include "host/platform.h"
#include "plugin/library.h"
#include "plugin/script.h"

namespace orv {

namespace {

void CopyPath(const char* from, char (&to)[kPlaceBytes]) {
    std::size_t n = 0;
    for (; from[n] != '\0' && n + 1 < kPlaceBytes; ++n) to[n] = from[n];
    to[n] = '\0';
}

} // namespace

// Constant-initialised: the library has no start-up code to run a constructor.
constinit Library library{Library::Unloaded{}};

void LoadModule(const platform::Door& machine) {
    platform::OpenDoor(machine);
    // Made anew in place: the key records are atomics, which cannot be assigned.
    std::destroy_at(&library);
    std::construct_at(&library);
    FilePlaces places;
    FindSettingsFile(places);
    CopyPath(places.Used(), library.settingsPath);
    library.settingsStamp = platform::FileStamp(library.settingsPath);
    library.settings = ReadSettings(library.settingsPath);
}

void ReloadSettingsIfChanged() {
    // The file found now: the one read last, or, where there was none, the first that has appeared.
    FilePlaces places;
    FindSettingsFile(places);
    const uint64_t stamp = platform::FileStamp(places.Used());
    if (stamp == 0 || (stamp == library.settingsStamp && SamePlace(places.Used(), library.settingsPath)))
        return;
    CopyPath(places.Used(), library.settingsPath);
    library.settingsStamp = stamp;
    const Settings before = library.settings;
    library.settings = ReadSettings(library.settingsPath);
    if (before.disableCombatMusic != 0 && library.settings.disableCombatMusic == 0)
        library.music.flagOffOnce = true;
    WriteLoadLog(library.settings, library.gameLanguage, LogReason::SettingsReloaded);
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
