// The settings, read from the settings file while the library loads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/languages.h"
#include "text/key_names.h" // the hotkey by its key's name

namespace orv {

struct Settings {
    int32_t promptsHotkey = 89;      // virtual-key code; 89 is Y
    int32_t cleanerHorses = 0;       // non-zero: keep the horses clean
    int32_t disableCombatMusic = 0;  // non-zero: open-world music off during combat
    int8_t language = kAutoLanguage; // a row of kLanguageCodes, or auto: the game's language
};

inline constexpr const char* kSettingsSection = "SETTINGS";

// Reads the keys of section SETTINGS of the settings file at `path`, each or its default. The three
// numbers are the profile API's integer read; only where that gives 0 is their text read too: the
// hotkey's as a key name (G, F5, NUMPAD1, SPACE...), an option's as a word (on/off, yes/no, true/false).
// LANGUAGE is the text read, a language code in any letter case; anything else is auto.
Settings ReadSettings(const char* path);

// 1 for on, yes, true; 0 for off, no, false (any letter case, spaces around ignored); -1 otherwise.
int32_t OptionWord(std::string_view text);

} // namespace orv
