// Everything the plug-in keeps from the load of the library to its unload, in one record that the
// load step resets as a whole. What lives for one run of the script is ScriptState (script.cpp).
#pragma once
#include "actions/scenario_launch.h"
#include "actions/sleep.h"
#include "config/file_places.h"
#include "config/settings.h"
#include "context/piano_camera.h"
#include "host/keyboard.h"
#include "host/platform.h"
#include "options/combat_music.h"
#include "prompts/prompt_set.h"

namespace orv {

struct Library {
    // All zeros, the state before the load step: so the record sits in the library's zeroed data and
    // takes no bytes of its file. The load step makes it anew with the values below.
    struct Unloaded {};
    constexpr explicit Library(Unloaded) : settings{0, 0, 0, 0}, piano{0.0f} {}
    Library() = default;

    Settings settings;        // read while the library loads, before attach
    KeyStates keys;           // written by the keyboard callback on any thread, read by the hotkey test
    PromptSet prompts;        // created at the script's start, never deleted
    PianoCamera piano;        // eased in once per load
    LaunchState launch;       // a launch the host cut off, finished by the next start
    SleepFilter sleepFilter;  // a sleep the host cut off, finished by the next start
    CombatMusic music;        // the music flag to turn off after the option was
    int32_t gameLanguage = 0; // the game's answer when the script started last, for Orv.log
    char settingsPath[kPlaceBytes] = {};                   // the settings file read last
    uint64_t settingsStamp = 0;                            // when it was written as read last; 0: never read
    platform::Fault settingsFault = platform::Fault::None; // why the last read gave nothing
    bool running = false; // this copy registered: the one copy that runs in the process
};

extern Library library;

} // namespace orv
