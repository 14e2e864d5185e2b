// The thirteen languages the game speaks, by the codes Orv.ini and the label files' names use.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv {

inline constexpr std::size_t kLanguageCount = 13;

// In the order of the game's own numbers, so the game's answer is a row. Fixed-size rows: the one
// table costs no pointers, and each code is NUL-terminated for the file names and the report.
inline constexpr char kLanguageCodes[kLanguageCount][6] = {
    "en-US", "fr-FR", "de-DE", "it-IT", "es-ES", "pt-BR", "pl-PL",
    "ru-RU", "ko-KR", "zh-TW", "ja-JP", "es-MX", "zh-CN",
};

// The setting LANGUAGE=auto: the labels follow the game's language.
inline constexpr int8_t kAutoLanguage = -1;
inline constexpr int8_t kNoLanguage = -2; // a value of LANGUAGE that is neither a code nor auto

// What a value of LANGUAGE says: the row of a code in any letter case ("FR-fr" is fr-FR);
// kAutoLanguage for auto, in any case, or nothing; else kNoLanguage.
int LanguageOfSetting(const char* text);

// How a LANGUAGE setting is written: its code, or "auto".
const char* LanguageName(int32_t setting);

// The language whose labels the prompts show: the one the settings name, else the game's. A game
// that answers with no row of the table counts as en-US; with no game to ask (`game` null, as for
// `orv-sim check`) auto gives -1, no language.
int LabelLanguage(int32_t setting, const int32_t* game);

} // namespace orv
