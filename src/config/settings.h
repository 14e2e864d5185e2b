// The settings, read from the settings file while the library loads: one table of them, from which
// the record, the reader, the report's lines and warnings, Orv.log, check, the timeline's header,
// the soak and the fuzz target all take their keys and defaults.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "config/languages.h"
#include "text/key_names.h" // the hotkey by its key's name

namespace orv {

// How a setting's value is read, told and warned about.
enum class SettingKind : uint8_t {
    Hotkey,   // a virtual-key code, or the name of a key (text/key_names.h); 0 and 255 up match none
    Option,   // on when non-zero: a number, or a word (on/off, yes/no, true/false)
    Language, // a row of kLanguageCodes by its code, or kAutoLanguage: the game's language
};

// Every setting once, in the order Orv.log and check list them: its field of Settings, its key in
// section SETTINGS of Orv.ini, its default and its kind. A new setting is one row and its use.
//   promptsHotkey       the key that opens the menus; 89 is Y
//   cleanerHorses       keep the horses clean
//   disableCombatMusic  open-world music off during combat
//   language            whose labels the prompts show
// clang-format off
#define ORV_SETTINGS_TABLE(X)                                        \
    X(promptsHotkey,      "PROMPTS_HOTKEY",       89,            Hotkey)   \
    X(cleanerHorses,      "CLEANER_HORSES",       0,             Option)   \
    X(disableCombatMusic, "DISABLE_COMBAT_MUSIC", 0,             Option)   \
    X(language,           "LANGUAGE",             kAutoLanguage, Language)
// clang-format on

struct Settings {
#define ORV_SETTING_FIELD(field, key, fallback, kind) int32_t field = fallback;
    ORV_SETTINGS_TABLE(ORV_SETTING_FIELD)
#undef ORV_SETTING_FIELD
};

inline constexpr std::size_t kSettingKeyBytes = 24;

// A row of the table as the code reads it. Fixed-size keys: the table costs no pointers.
struct SettingRow {
    int32_t Settings::*field;
    int32_t fallback;
    SettingKind kind;
    char key[kSettingKeyBytes];
};

inline constexpr SettingRow kSettingRows[] = {
#define ORV_SETTING_ROW(field, key, fallback, kind) {&Settings::field, fallback, SettingKind::kind, key},
    ORV_SETTINGS_TABLE(ORV_SETTING_ROW)
#undef ORV_SETTING_ROW
};
inline constexpr std::size_t kSettingCount = std::size(kSettingRows);

inline constexpr const char* kSettingsSection = "SETTINGS";

// Reads each setting of section SETTINGS of the settings file at `path`, or its default. A hotkey or an
// option is the profile API's integer read; only where that gives 0 is its text read too: the hotkey's
// as a key name (G, F5, NUMPAD1, SPACE...), an option's as a word (on/off, yes/no, true/false). A
// language is the text read, a language code in any letter case; anything else is auto. A text ends
// at a note (";" or "#" after a blank); config/setting_value.h reads each, the report's warnings too.
Settings ReadSettings(const char* path);

// 1 for on, yes, true; 0 for off, no, false (any letter case, spaces around ignored); -1 otherwise.
int32_t OptionWord(const char* text);

} // namespace orv
