#include "config/settings.h"

#include "host/platform.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace orv {

namespace {

constexpr std::size_t kTextBytes = 16; // longer than any key name, option word or language code

// The words for on, then those for off. Fixed-size rows: the table costs no pointers.
constexpr char kOptionWords[6][6] = {"on", "yes", "true", "off", "no", "false"};

// A hotkey or an option is the integer read, and where that gives 0 from no number at all, the text as
// its kind reads it; a language is the text.
int32_t ReadSetting(const char* path, const SettingRow& row) {
    if (row.kind != SettingKind::Language) {
        const int32_t value = platform::ProfileInt(kSettingsSection, row.key, row.fallback, path);
        if (value != 0) return value;
    }
    char text[kTextBytes];
    platform::ProfileText(kSettingsSection, row.key, text, sizeof text, path);
    switch (row.kind) {
    case SettingKind::Hotkey:
        return KeyCodeOfName(text); // 0 for no key name
    case SettingKind::Option:
        return OptionWord(text) == 1 ? 1 : 0;
    case SettingKind::Language:
        break;
    }
    const int language = LanguageOfSetting(text);
    return language >= 0 ? language : kAutoLanguage;
}

} // namespace

int32_t OptionWord(const char* text) {
    const std::string_view s = Trim(text);
    for (std::size_t i = 0; i < 6; ++i)
        if (SameLetters(s.data(), s.size(), kOptionWords[i])) return i < 3 ? 1 : 0;
    return -1;
}

Settings ReadSettings(const char* path) {
    Settings settings;
    for (const SettingRow& row : kSettingRows) settings.*row.field = ReadSetting(path, row);
    return settings;
}

} // namespace orv
