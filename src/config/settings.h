// The three integer settings, read once from the settings file while the library loads.
#pragma once
#include <cstdint>

namespace orv {

struct Settings {
    int32_t promptsHotkey = 89;     // virtual-key code; 89 is Y
    int32_t cleanerHorses = 0;      // non-zero: keep the horses clean
    int32_t disableCombatMusic = 0; // non-zero: open-world music off during combat
};

// Reads the three keys of section SETTINGS of .\Orv.ini (current directory), each or its default.
Settings ReadSettings();

} // namespace orv
