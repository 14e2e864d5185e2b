/*
 * Turns each row of the settings table into the value the plug-in applies. A non-zero integer read
 * wins, then an empty text gives the row's default, and only then is the text matched by the row's
 * kind. Reading all settings repeats this per row and stores each result through the row's member
 * pointer.
 */
#include "config/setting_value.h"

#include "host/platform.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace orv {

void ReadSettingValue(const char* path, const SettingRow& row, SettingValue& out) {
    out.number = row.kind == SettingKind::Language
                     ? 0
                     : platform::ProfileInt(kSettingsSection, row.key, row.fallback, path);
    std::size_t n = platform::ProfileText(kSettingsSection, row.key, out.text, sizeof out.text, path);
    out.noted = false;
    out.tooLong = n > kValueLimit; // unless a note ends it within what was read
    for (std::size_t i = 0; i < n; ++i) {
        // "G ; menu" ends at index 2 and trims to "G"; in "G;menu" the semicolon follows no blank
        // and stays in the value.
        if ((out.text[i] == ';' || out.text[i] == '#') &&
            (i == 0 || IsBlank(static_cast<unsigned char>(out.text[i - 1])))) {
            out.noted = true;
            out.tooLong = false;
            n = i;
            break;
        }
    }
    while (n > 0 && IsBlank(static_cast<unsigned char>(out.text[n - 1]))) --n;
    out.text[n] = '\0';
    out.size = n;
    // An option set to 2 is applied as 2, not reduced to 1.
    if (out.number != 0) {
        out.applied = out.number;
        return;
    }
    if (n == 0) {
        out.applied = row.fallback;
        return;
    }
    // A cut-off text must not be matched as if it were the whole value.
    const char* text = out.tooLong ? "" : out.text;
    switch (row.kind) {
    case SettingKind::Hotkey:
        out.applied = KeyCodeOfName(text); // 0 for no key name
        return;
    case SettingKind::Option:
        // An unknown word (-1) means off, whatever the row's default.
        out.applied = OptionWord(text) == 1 ? 1 : 0;
        return;
    case SettingKind::Language:
        break;
    }
    const int language = LanguageOfSetting(text);
    out.applied = language >= 0 ? language : kAutoLanguage;
}

Settings ReadSettings(const char* path) {
    Settings settings;
    SettingValue value;
    for (const SettingRow& row : kSettingRows) {
        ReadSettingValue(path, row, value);
        settings.*row.field = value.applied;
    }
    return settings;
}

} // namespace orv
