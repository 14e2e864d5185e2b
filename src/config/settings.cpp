#include "config/settings.h"

#include "host/platform.h"

namespace orv {

namespace {

constexpr std::size_t kTextBytes = 16; // longer than any key name, option word or language code

struct NamedKey {
    const char* name;
    int32_t code;
};

// Beside A to Z, F1 to F24 and NUMPAD0 to NUMPAD9, which follow their codes in order.
constexpr NamedKey namedKeys[] = {
    {"SPACE", 0x20},    {"ENTER", 0x0D},  {"TAB", 0x09},   {"ESCAPE", 0x1B}, {"BACKSPACE", 0x08},
    {"INSERT", 0x2D},   {"DELETE", 0x2E}, {"HOME", 0x24},  {"END", 0x23},    {"PAGEUP", 0x21},
    {"PAGEDOWN", 0x22}, {"LEFT", 0x25},   {"RIGHT", 0x27}, {"UP", 0x26},     {"DOWN", 0x28},
};

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The number after `prefix` ("F5" gives 5 for "F"), from `low` to `high` and written without a leading
// zero; -1 when `s` is no such name.
int32_t Numbered(std::string_view s, std::string_view prefix, int32_t low, int32_t high) {
    if (s.size() <= prefix.size() || s.size() > prefix.size() + 2 ||
        !SameLetters(s.substr(0, prefix.size()), prefix))
        return -1;
    const std::string_view digits = s.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int32_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n >= low && n <= high ? n : -1;
}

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

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

int32_t KeyCodeOfName(std::string_view text) {
    const std::string_view s = Trim(text);
    if (s.size() == 1) {
        const char c = UpperAscii(s[0]);
        return c >= 'A' && c <= 'Z' ? c : 0;
    }
    if (const int32_t f = Numbered(s, "F", 1, 24); f >= 0) return 0x70 + f - 1;
    if (const int32_t n = Numbered(s, "NUMPAD", 0, 9); n >= 0) return 0x60 + n;
    for (const NamedKey& k : namedKeys)
        if (SameLetters(s, k.name)) return k.code;
    return 0;
}

bool KeyNameOfCode(int32_t code, char (&out)[kKeyNameBytes]) {
    std::size_t n = 0;
    const auto put = [&](const char* text) {
        for (; *text != '\0'; ++text) out[n++] = *text;
    };
    if (code >= 'A' && code <= 'Z') {
        out[n++] = static_cast<char>(code);
    } else if (code >= 0x70 && code <= 0x87) {
        const int32_t f = code - 0x70 + 1;
        out[n++] = 'F';
        if (f >= 10) out[n++] = static_cast<char>('0' + f / 10);
        out[n++] = static_cast<char>('0' + f % 10);
    } else if (code >= 0x60 && code <= 0x69) {
        put("NUMPAD");
        out[n++] = static_cast<char>('0' + code - 0x60);
    } else {
        for (const NamedKey& k : namedKeys)
            if (k.code == code) put(k.name);
    }
    out[n] = '\0';
    return n > 0;
}

int32_t OptionWord(std::string_view text) {
    const std::string_view s = Trim(text);
    for (const char* on : {"on", "yes", "true"})
        if (SameLetters(s, on)) return 1;
    for (const char* off : {"off", "no", "false"})
        if (SameLetters(s, off)) return 0;
    return -1;
}

std::size_t IntegerEnd(std::string_view text) {
    // As the integer read: characters up to a space skipped, one sign, a lower-case prefix, digits.
    std::size_t i = 0, digits = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int base = 10;
    if (i + 1 < text.size() && text[i] == '0') {
        const char p = text[i + 1];
        base = p == 'x' ? 16 : p == 'o' ? 8 : p == 'b' ? 2 : 10;
        if (base != 10) i += 2;
    }
    for (; i < text.size(); ++i) {
        const char c = static_cast<char>(UpperAscii(text[i]));
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 99;
        if (digit >= base) break;
        ++digits;
    }
    return digits == 0 ? 0 : i;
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
