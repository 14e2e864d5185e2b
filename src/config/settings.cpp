#include "config/settings.h"

#include "host/platform.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace orv {

namespace {

constexpr std::size_t kTextBytes = 16; // longer than any key name, option word or language code

// The integer read, and where a 0 from it came from no number at all, the text as the rule says.
int32_t ReadWithText(const char* path, const SettingRow& row, int32_t (*fromText)(std::string_view)) {
    const int32_t value = platform::ProfileInt(kSettingsSection, row.key, row.fallback, path);
    if (value != 0) return value;
    char text[kTextBytes];
    platform::ProfileText(kSettingsSection, row.key, text, sizeof text, path);
    const int32_t named = fromText(text);
    return named > 0 ? named : value;
}

int32_t ReadSetting(const char* path, const SettingRow& row) {
    switch (row.kind) {
    case SettingKind::Hotkey:
        return ReadWithText(path, row, KeyCodeOfName);
    case SettingKind::Option:
        return ReadWithText(path, row, OptionWord);
    case SettingKind::Language:
        break;
    }
    char text[kTextBytes];
    platform::ProfileText(kSettingsSection, row.key, text, sizeof text, path);
    const int language = LanguageOfSetting(text);
    return language >= 0 ? language : kAutoLanguage;
}

} // namespace

int32_t OptionWord(std::string_view text) {
    const std::string_view s = Trim(text);
    for (const char* on : {"on", "yes", "true"})
        if (SameLetters(s, on)) return 1;
    for (const char* off : {"off", "no", "false"})
        if (SameLetters(s, off)) return 0;
    return -1;
}

Settings ReadSettings(const char* path) {
    Settings settings;
    for (const SettingRow& row : kSettingRows) settings.*row.field = ReadSetting(path, row);
    return settings;
}

} // namespace orv
