#include "config/settings_warnings.h"

#include "config/languages.h"
#include "config/settings.h"
#include "config/settings_scan.h"
#include "host/platform.h"
#include "text/edit_distance.h"
#include "text/integer.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace orv {

namespace {

constexpr std::size_t kProfileTextBytes = 64;

// The settings file the warnings are about, and where they go.
struct Target {
    const char* path;
    LoadWarnings& warnings;
};

TextOut Warn(Target& report, ReportFile file, uint16_t line = 0) { return Warn(report.warnings, file, line); }

// The value's text as the profile API's string read gives it: what a warning quotes.
struct ValueText {
    char bytes[kProfileTextBytes];
    std::string_view text;
};

void ReadValueText(const Target& report, const char* key, ValueText& out) {
    const std::size_t n =
        platform::ProfileText(kSettingsSection, key, out.bytes, sizeof out.bytes, report.path);
    out.text = std::string_view(out.bytes, n);
}

// "KEY=TEXT " at the head of a warning about a value's text.
TextOut WarnValue(Target& report, const char* key, const ValueText& v) {
    TextOut t = Warn(report, ReportFile::Settings);
    t.Add(key);
    t.Add("=");
    t.Add(v.bytes);
    t.Add(" ");
    return t;
}

// Where the integer read of `text` stops; 0 when it holds no number.
std::size_t IntegerEnd(const char* text) { return ReadProfileInteger(text).end; }

// A number followed by text the integer read ignores.
void AddTrailingTextWarning(Target& report, const char* key, const ValueText& v, int32_t value) {
    const std::size_t end = IntegerEnd(v.bytes);
    if (end == 0 || end == v.text.size()) return;
    TextOut t = WarnValue(report, key, v);
    t.Add("reads as ");
    t.AddInt(value);
    t.Add("; the text after the number is ignored");
}

void AddOptionWarning(Target& report, const char* key, int32_t value, const ValueText& v) {
    if (OptionWord(v.bytes) >= 0) return;
    if (!v.text.empty() && IntegerEnd(v.bytes) == 0) {
        WarnValue(report, key, v).Add("is not on or off, yes or no, true or false, 1 or 0; it counts as off");
        return;
    }
    AddTrailingTextWarning(report, key, v, value);
    if (value == 0 || value == 1) return;
    TextOut t = Warn(report, ReportFile::Settings);
    t.Add(key);
    t.Add(" is ");
    t.AddInt(value);
    t.Add(", not 0 or 1; it counts as on");
}

// What the lines of the file say: a missing section, a key that is no setting, a key given twice.
void AddFileWarnings(Target& report) {
    SettingsFileScan scan;
    ScanSettingsFile(report.path, scan);
    if (!scan.found) return;
    if (!scan.hasSettings) {
        TextOut t = Warn(report, ReportFile::Settings);
        if (scan.sectionCount == 0) {
            t.Add("has no [SETTINGS] line, so none of its keys is read; the defaults are used");
            return;
        }
        t.Add("has no [SETTINGS] section (it has ");
        for (uint8_t i = 0; i < scan.sectionCount && i < kScanSections; ++i) {
            t.Add(i == 0 ? "[" : ", [");
            t.Add(scan.sections[i].text);
            t.Add("]");
        }
        if (scan.sectionCount > kScanSections) t.Add(", ...");
        t.Add("), so none of its keys is read; the defaults are used");
        return;
    }
    for (uint8_t k = 0; k < scan.keyCount; ++k) {
        const ScannedName& key = scan.keys[k];
        if (key.text[0] == '\0') continue;
        const char* known = nullptr;
        const char* nearest = nullptr;
        // Past 8 it is no slip: more than a word of the name left out (HOTKEY for PROMPTS_HOTKEY),
        // four letters mistyped or three too many.
        std::size_t best = 9;
        for (const SettingRow& row : kSettingRows) {
            if (SameLetters(key.text, row.key)) known = row.key;
            const std::size_t d = EditDistance(key.text, row.key);
            if (d < best) {
                best = d;
                nearest = row.key;
            }
        }
        TextOut t = TextOut{nullptr, 0};
        if (known == nullptr) {
            t = Warn(report, ReportFile::Settings, key.line);
            t.Add(key.text);
            t.Add(" is not a setting");
            if (nearest != nullptr) {
                t.Add("; did you mean ");
                t.Add(nearest);
                t.Add("?");
            } else {
                t.Add(" (the settings are ");
                for (std::size_t i = 0; i < kSettingCount; ++i) {
                    t.Add(i == 0 ? "" : i + 1 < kSettingCount ? ", " : " and ");
                    t.Add(kSettingRows[i].key);
                }
                t.Add(")");
            }
            continue;
        }
        for (uint8_t e = 0; e < k; ++e)
            if (SameLetters(scan.keys[e].text, known)) {
                t = Warn(report, ReportFile::Settings, key.line);
                t.Add(known);
                t.Add(" is given again; the first, on line ");
                t.AddInt(scan.keys[e].line);
                t.Add(", counts");
                break;
            }
    }
}

void AddHotkeyWarnings(Target& report, const char* key, int32_t hotkey, const ValueText& v) {
    const bool named = IntegerEnd(v.bytes) == 0 && KeyCodeOfName(v.bytes) != 0;
    if (!named) AddTrailingTextWarning(report, key, v, hotkey);
    if (v.text.size() == 1 && v.text[0] >= '1' && v.text[0] <= '9') {
        TextOut t = WarnValue(report, key, v);
        t.Add("is the key code ");
        t.Add(v.bytes);
        t.Add(", not the ");
        t.Add(v.bytes);
        t.Add(" key, which is ");
        t.AddInt(v.text[0]);
    }
    if (!KeyCanMatch(hotkey)) {
        TextOut t = Warn(report, ReportFile::Settings);
        t.Add(key);
        t.Add(" is ");
        t.AddInt(hotkey);
        t.Add(", which no key can match (keys are 0 to 254); the keyboard never opens a menu");
    }
    if (hotkey != 0) return;
    if (!v.text.empty() && IntegerEnd(v.bytes) == 0) {
        WarnValue(report, key, v)
            .Add("is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt lists them) and no key code; "
                 "it reads as 0, which no key sends: the keyboard never opens a menu");
        return;
    }
    // Windows has no key of code 0.
    TextOut t = Warn(report, ReportFile::Settings);
    t.Add(key);
    t.Add(" is 0, which no key sends (give the key's name, Y or F5, or its code, 89 for Y); the keyboard "
          "never opens a menu");
}

// A value that is neither auto nor a language code.
void AddLanguageWarning(Target& report, const char* key, const ValueText& v) {
    if (LanguageOfSetting(v.bytes) != kNoLanguage) return;
    WarnValue(report, key, v)
        .Add("is not auto or a language code such as fr-FR (Orv.ini lists the thirteen); it counts as auto");
}

} // namespace

void AddSettingsWarnings(const Settings& loaded, const FilePlaces& places, LoadWarnings& warnings) {
    Target report{places.Used(), warnings};
    if (places.used < 0) {
        TextOut t = Warn(report, ReportFile::Settings);
        t.Add("not found; the defaults are used: ");
        for (std::size_t i = 0; i < kSettingCount; ++i) {
            const SettingRow& row = kSettingRows[i];
            t.Add(i == 0 ? "" : ", ");
            t.Add(row.key);
            t.Add("=");
            if (row.kind == SettingKind::Language)
                t.Add(LanguageName(row.fallback));
            else
                t.AddInt(row.fallback);
        }
    }
    AddFileWarnings(report);
    for (const SettingRow& row : kSettingRows) {
        const int32_t value = loaded.*row.field;
        ValueText v;
        ReadValueText(report, row.key, v);
        switch (row.kind) {
        case SettingKind::Hotkey:
            AddHotkeyWarnings(report, row.key, value, v);
            break;
        case SettingKind::Option:
            AddOptionWarning(report, row.key, value, v);
            break;
        case SettingKind::Language:
            AddLanguageWarning(report, row.key, v);
            break;
        }
    }
}

} // namespace orv
