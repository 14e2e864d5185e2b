// The settings as the whole texts of the tests list them: the first rows written out word for word,
// the rows after them told from the settings table, so that a new setting needs no edit there.
#pragma once
#include <cstddef>
#include <string>

#include "config/languages.h"
#include "config/settings.h"
#include "text/key_names.h"

namespace orvtest {

// The rows the tests write out word for word, in the table's order: a row moved or renamed fails them.
inline constexpr std::size_t kSettingsWrittenOut = 4;

// A default as the player writes it in Orv.ini: a number, or a language's code.
inline std::string DefaultWritten(const orv::SettingRow& row) {
    if (row.kind != orv::SettingKind::Language) return std::to_string(row.fallback);
    return row.fallback == orv::kAutoLanguage ? "auto" : orv::kLanguageCodes[row.fallback];
}

// A default as the load report tells it: "0 (off)", "89 (Y)", "auto (the game's language)".
inline std::string DefaultTold(const orv::SettingRow& row) {
    const std::string number = std::to_string(row.fallback);
    switch (row.kind) {
    case orv::SettingKind::Hotkey: {
        char name[orv::kKeyNameBytes];
        return orv::KeyNameOfCode(row.fallback, name) ? number + " (" + name + ")" : number;
    }
    case orv::SettingKind::Option:
        return number + (row.fallback != 0 ? " (on)" : " (off)");
    case orv::SettingKind::Language:
        break;
    }
    return row.fallback == orv::kAutoLanguage ? "auto (the game's language)" : DefaultWritten(row);
}

// Each row past those written out, as `before` + KEY + `between` + what `tell` makes of the row.
template <typename Tell>
std::string SettingsPastWrittenOut(const char* before, const char* between, Tell tell) {
    std::string out;
    for (std::size_t i = kSettingsWrittenOut; i < orv::kSettingCount; ++i)
        out += before + std::string(orv::kSettingRows[i].key) + between + tell(orv::kSettingRows[i]);
    return out;
}

} // namespace orvtest
