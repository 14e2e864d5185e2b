#include "config/settings.h"

#include "host/platform.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace orv {

namespace {

constexpr std::size_t kTextBytes = 16; // longer than any key name, option word or language code

// The integer read, and where a 0 from it came from no number at all, the text as the rule says.
int32_t ReadWithText(const char* path, const char* key, int32_t fallback,
                     int32_t (*fromText)(std::string_view)) {
    const int32_t value = platform::ProfileInt(kSettingsSection, key, fallback, path);
    if (value != 0) return value;
    char text[kTextBytes];
    platform::ProfileText(kSettingsSection, key, text, sizeof text, path);
    const int32_t named = fromText(text);
    return named > 0 ? named : value;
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
    const Settings defaults;
    Settings settings;
    settings.promptsHotkey = ReadWithText(path, "PROMPTS_HOTKEY", defaults.promptsHotkey, KeyCodeOfName);
    settings.cleanerHorses = ReadWithText(path, "CLEANER_HORSES", defaults.cleanerHorses, OptionWord);
    settings.disableCombatMusic =
        ReadWithText(path, "DISABLE_COMBAT_MUSIC", defaults.disableCombatMusic, OptionWord);
    char text[kTextBytes];
    platform::ProfileText(kSettingsSection, "LANGUAGE", text, sizeof text, path);
    const int language = LanguageOfSetting(text);
    settings.language = static_cast<int8_t>(language >= 0 ? language : kAutoLanguage);
    return settings;
}

} // namespace orv
