// A setting's value read once, for what the plug-in applies and what the report tells of it: both
// take the same text, cut at the same place.
#pragma once
#include <cstddef>
#include <cstdint>

#include "config/settings.h"

namespace orv {

// Longer than any value a player writes with a note after it; a value longer than kValueLimit bytes
// is too long to be read whole, and is said to be.
inline constexpr std::size_t kValueBytes = 256;
inline constexpr std::size_t kValueLimit = 250;

struct SettingValue {
    char text[kValueBytes]; // the value as the profile API gives it, up to its note, blanks trimmed
    std::size_t size;       // of `text`
    bool noted;             // a note after it (";" or "#" after a blank) was left out
    bool tooLong;           // longer than kValueLimit bytes: it counts as no word or key name
    int32_t number;         // the profile API's integer read of the whole value (kinds but Language)
    int32_t applied;        // what the setting is
};

// Reads the value of `row` in section SETTINGS of the settings file at `path`. A hotkey or an option
// is the profile API's integer read where that is not 0; otherwise, and for a language, the text as
// its kind reads it: a key name, a word, a language code. The text ends at a ";" or "#" that opens it
// or follows a blank, as a note after a value does; an empty text gives the default.
void ReadSettingValue(const char* path, const SettingRow& row, SettingValue& out);

} // namespace orv
