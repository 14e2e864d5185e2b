/*
 * Turns a LANGUAGE value into a table row or a negative marker, and that setting, with the game's
 * answer, into the row whose labels are shown.
 */
#include "config/languages.h"

#include "text/letters.h"

namespace orv {

int LanguageOfSetting(const char* text) {
    if (text[0] == '\0') return kAutoLanguage;
    // One step past the table, so that "auto" is matched by the same loop.
    for (std::size_t i = 0; i <= kLanguageCount; ++i) {
        const char* code = i < kLanguageCount ? kLanguageCodes[i] : "auto";
        std::size_t n = 0;
        while (code[n] != '\0' && UpperAscii(text[n]) == UpperAscii(code[n])) ++n;
        // Both must end together: "fr" and "fr-FRx" match no row.
        if (code[n] == '\0' && text[n] == '\0')
            return i < kLanguageCount ? static_cast<int>(i) : kAutoLanguage;
    }
    return kNoLanguage;
}

const char* LanguageName(int32_t setting) { return setting >= 0 ? kLanguageCodes[setting] : "auto"; }

int LabelLanguage(int32_t setting, const int32_t* game) {
    if (setting >= 0) return setting;
    if (game == nullptr) return -1;
    // An answer of 13 or of -1 gives row 0.
    return *game >= 0 && *game < static_cast<int32_t>(kLanguageCount) ? *game : 0;
}

} // namespace orv
