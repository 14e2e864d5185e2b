#include "config/load_report.h"

#include "config/languages.h"
#include "config/settings.h"
#include "config/settings_scan.h"
#include "host/platform.h"

#ifndef ORV_VERSION
#define ORV_VERSION "0.0.0"
#endif

namespace orv {

namespace {

constexpr std::size_t kProfileTextBytes = 64;

struct NamedKey {
    int32_t code;
    const char* name;
};

// Keys the settings file takes by their code only.
constexpr NamedKey namedKeys[] = {
    {16, "Shift"}, {17, "Ctrl"}, {18, "Alt"}, {19, "Pause"}, {20, "Caps Lock"},
};

bool KeyCanMatch(int32_t code) { return code >= 0 && code <= 254; }

void AddKeyName(int32_t code, TextOut& out) {
    if (!KeyCanMatch(code) || code == 0) return out.Add("no key can match it");
    char name[kKeyNameBytes];
    if (KeyNameOfCode(code, name)) return out.Add(name);
    // A key the settings file knows by its code only: a digit of the top row, Shift, Ctrl...
    const char one[2] = {static_cast<char>(code), '\0'};
    if (code >= '0' && code <= '9') {
        out.Add("the ");
        out.Add(one);
        return out.Add(" key");
    }
    for (const NamedKey& k : namedKeys)
        if (k.code == code) {
            out.Add("the ");
            out.Add(k.name);
            return out.Add(" key");
        }
    out.Add("virtual-key code ");
    out.AddInt(code);
}

void AddOnOff(int32_t value, TextOut& out) { out.Add(value != 0 ? "on" : "off"); }

// Appends one warning and hands back where its text goes; past the last slot the text is dropped.
TextOut Warn(LoadReport& report, ReportFile file, uint16_t line = 0) {
    if (report.warningCount == kMaxLoadWarnings) return TextOut{nullptr, 0};
    LoadWarning& w = report.warnings[report.warningCount++];
    w = LoadWarning{};
    w.file = file;
    w.line = line;
    return TextOut{w.text, sizeof w.text};
}

// The value's text as the profile API's string read gives it: what a warning quotes.
struct ValueText {
    char bytes[kProfileTextBytes];
    std::string_view text;
};

void ReadValueText(const LoadReport& report, const char* key, ValueText& out) {
    const std::size_t n = platform::ProfileText(kSettingsSection, key, out.bytes, sizeof out.bytes,
                                                report.settingsPlaces.Used());
    out.text = std::string_view(out.bytes, n);
}

// "KEY=TEXT " at the head of a warning about a value's text.
TextOut WarnValue(LoadReport& report, const char* key, std::string_view text) {
    TextOut t = Warn(report, ReportFile::Settings);
    t.Add(key);
    t.Add("=");
    t.Add(text);
    t.Add(" ");
    return t;
}

// A number followed by text the integer read ignores.
void AddTrailingTextWarning(LoadReport& report, const char* key, std::string_view text, int32_t value) {
    const std::size_t end = IntegerEnd(text);
    if (end == 0 || end == text.size()) return;
    TextOut t = WarnValue(report, key, text);
    t.Add("reads as ");
    t.AddInt(value);
    t.Add("; the text after the number is ignored");
}

void AddOptionWarning(LoadReport& report, const char* key, int32_t value) {
    ValueText v;
    ReadValueText(report, key, v);
    if (OptionWord(v.text) >= 0) return;
    if (!v.text.empty() && IntegerEnd(v.text) == 0) {
        WarnValue(report, key, v.text)
            .Add("is not on or off, yes or no, true or false, 1 or 0; it counts as off");
        return;
    }
    AddTrailingTextWarning(report, key, v.text, value);
    if (value == 0 || value == 1) return;
    TextOut t = Warn(report, ReportFile::Settings);
    t.Add(key);
    t.Add(" is ");
    t.AddInt(value);
    t.Add(", not 0 or 1; it counts as on");
}

constexpr const char* kSettingNames[] = {"PROMPTS_HOTKEY", "CLEANER_HORSES", "DISABLE_COMBAT_MUSIC",
                                         "LANGUAGE"};

// Edits (a letter added, dropped or changed) from `a` to `b`, letter case aside.
std::size_t Distance(const char* a, const char* b) {
    std::size_t row[kScanNameBytes + 1];
    std::size_t m = 0;
    while (b[m] != '\0') ++m;
    for (std::size_t j = 0; j <= m; ++j) row[j] = j;
    for (std::size_t i = 1; a[i - 1] != '\0'; ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t above = row[j];
            const std::size_t change = diagonal + (UpperAscii(a[i - 1]) == UpperAscii(b[j - 1]) ? 0 : 1);
            row[j] = change < above + 1 ? change : above + 1;
            if (row[j - 1] + 1 < row[j]) row[j] = row[j - 1] + 1;
            diagonal = above;
        }
    }
    return row[m];
}

// What the lines of the file say: a missing section, a key that is no setting, a key given twice.
void AddFileWarnings(LoadReport& report) {
    SettingsFileScan scan;
    ScanSettingsFile(report.settingsPlaces.Used(), scan);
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
        std::size_t best = 4; // more edits than this is no slip of the finger
        for (const char* name : kSettingNames) {
            if (SameLetters(key.text, name)) known = name;
            const std::size_t d = Distance(key.text, name);
            if (d < best) {
                best = d;
                nearest = name;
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
                t.Add(
                    " (the settings are PROMPTS_HOTKEY, CLEANER_HORSES, DISABLE_COMBAT_MUSIC and LANGUAGE)");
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

void AddHotkeyWarnings(LoadReport& report, int32_t hotkey) {
    ValueText v;
    ReadValueText(report, "PROMPTS_HOTKEY", v);
    const bool named = IntegerEnd(v.text) == 0 && KeyCodeOfName(v.text) != 0;
    if (!named) AddTrailingTextWarning(report, "PROMPTS_HOTKEY", v.text, hotkey);
    if (v.text.size() == 1 && v.text[0] >= '1' && v.text[0] <= '9') {
        TextOut t = WarnValue(report, "PROMPTS_HOTKEY", v.text);
        t.Add("is the key code ");
        t.Add(v.text);
        t.Add(", not the ");
        t.Add(v.text);
        t.Add(" key, which is ");
        t.AddInt(v.text[0]);
    }
    if (!KeyCanMatch(hotkey)) {
        TextOut t = Warn(report, ReportFile::Settings);
        t.Add("PROMPTS_HOTKEY is ");
        t.AddInt(hotkey);
        t.Add(", which no key can match (keys are 0 to 254); the keyboard never opens a menu");
    }
    if (hotkey != 0) return;
    if (!v.text.empty() && IntegerEnd(v.text) == 0) {
        WarnValue(report, "PROMPTS_HOTKEY", v.text)
            .Add("is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt lists them) and no key code; "
                 "it "
                 "reads as 0, which no key sends: the keyboard never opens a menu");
        return;
    }
    // Windows has no key of code 0.
    Warn(report, ReportFile::Settings)
        .Add("PROMPTS_HOTKEY is 0, which no key sends (give the key's name, Y or F5, or its code, 89 for Y); "
             "the "
             "keyboard never opens a menu");
}

// A value that is neither auto nor a language code.
void AddLanguageWarning(LoadReport& report) {
    ValueText v;
    ReadValueText(report, "LANGUAGE", v);
    if (LanguageOfSetting(v.bytes) != kNoLanguage) return;
    WarnValue(report, "LANGUAGE", v.text)
        .Add("is not auto or a language code such as fr-FR (Orv.ini lists the thirteen); it counts as auto");
}

} // namespace

void TextOut::Append(const char* s, std::size_t n) {
    if (capacity == 0) return;
    for (std::size_t i = 0; i < n && size + 1 < capacity; ++i) data[size++] = s[i];
    data[size] = '\0';
}

void TextOut::Add(const char* s) {
    if (capacity == 0) return;
    for (; *s != '\0' && size + 1 < capacity; ++s) data[size++] = *s;
    data[size] = '\0';
}

void TextOut::AddInt(int64_t v) {
    char digits[24];
    std::size_t n = 0;
    const bool negative = v < 0;
    uint64_t u = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative) digits[n++] = '-';
    char text[24];
    for (std::size_t i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    Add(std::string_view(text, n));
}

// The label file's warnings, in the order of its lines, then what no line gives.
namespace {

static_assert(kPromptLabelCount == 20, "the label warnings name the twenty labels in their texts");

constexpr const char* kPastTwenty = "; past line 20 only a key counts, so the line is ignored";
constexpr const char* kNoKey = "no label key in this line";

void AddLabelKey(std::size_t label, TextOut& t) {
    const char digits[] = {static_cast<char>('0' + label / 10), static_cast<char>('0' + label % 10), '\0'};
    t.Add("ORV_LABEL_");
    t.Add(digits);
}

// "label 6 (ORV_LABEL_05)": the number check lists it by and the key that names it.
void AddLabelName(std::size_t label, TextOut& t) {
    t.Add("label ");
    t.AddInt(static_cast<int64_t>(label + 1));
    t.Add(" (");
    AddLabelKey(label, t);
    t.Add(")");
}

// What a line without a label key does, by its place in the file.
void AddPlaceOutcome(const PromptLabelFileFacts& facts, const PromptLabelLineNote& note, TextOut& t) {
    if (note.line > kPromptLabelCount) return t.Add(kPastTwenty);
    const std::size_t label = note.label;
    if (facts.from[label] != note.line) {
        t.Add("; its place is ");
        AddLabelName(label, t);
        t.Add(", which line ");
        t.AddInt(facts.from[label]);
        return t.Add(" gives by its key, so the line is ignored");
    }
    t.Add(note.noEquals && !note.empty ? "; by its place the whole line is " : "; by its place it is ");
    AddLabelName(label, t);
    if (note.empty) t.Add(", which shows nothing");
}

void AddLabelNote(LoadReport& report, const PromptLabelLineNote& note) {
    const PromptLabelFileFacts& facts = report.labelFacts;
    const bool gives = note.line <= kPromptLabelCount && facts.from[note.label] == note.line;
    // A file without keys is read by its order, as it always was: only a line without '=' is told.
    // In a keyed file a blank line that gives no label changes nothing.
    if (note.kind == PromptLabelLineNote::Plain &&
        (facts.keyed ? note.empty && !gives : !note.noEquals || !gives))
        return;
    TextOut t = Warn(report, ReportFile::Labels, note.line);
    if (note.kind == PromptLabelLineNote::Duplicate) {
        AddLabelKey(note.label, t);
        t.Add(" again; line ");
        t.AddInt(facts.from[note.label]);
        return t.Add(" gave it first and counts, so this line is ignored");
    }
    if (note.kind == PromptLabelLineNote::NearKey) {
        t.Add("not a label key (ORV_LABEL_00 to ORV_LABEL_19, in capitals, nothing around it)");
    } else if (!facts.keyed) {
        t.Add("no '=' in this line; the whole line is label ");
        return t.AddInt(note.line);
    } else {
        t.Add(note.empty      ? "this line is empty"
              : note.noEquals ? "no '=' in this line, so no label key"
                              : kNoKey);
    }
    AddPlaceOutcome(facts, note, t);
}

void AddLabelWarnings(LoadReport& report) {
    const PromptLabelFileFacts& facts = report.labelFacts;
    if (!facts.found) {
        Warn(report, ReportFile::Labels).Add("not found; every prompt shows its built-in English label");
        return;
    }
    // The notes in the order of their lines, the keyless lines past the twentieth told where they
    // begin; in a file read by its order those say nothing.
    bool straysTold = !facts.keyed || facts.strays == 0;
    for (std::size_t i = 0; i <= facts.noteCount; ++i) {
        if (!straysTold && (i == facts.noteCount || facts.notes[i].line > facts.firstStray)) {
            straysTold = true;
            TextOut t = Warn(report, ReportFile::Labels, facts.firstStray);
            t.Add(kNoKey);
            t.Add(kPastTwenty);
            if (facts.strays > 1) {
                t.Add(" (and ");
                t.AddInt(facts.strays - 1);
                t.Add(facts.strays == 2 ? " more line like it)" : " more lines like it)");
            }
        }
        if (i < facts.noteCount) AddLabelNote(report, facts.notes[i]);
    }
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        if ((facts.notUtf8 & (1u << i)) == 0) continue;
        TextOut t = Warn(report, ReportFile::Labels, facts.from[i]);
        AddLabelName(i, t);
        t.Add(" is not valid UTF-8, the text the game shows; its bytes pass as they are");
    }
    // Labels no line gives, each run of them in one warning.
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        if (facts.from[i] != 0) continue;
        std::size_t last = i;
        while (last + 1 < kPromptLabelCount && facts.from[last + 1] == 0) ++last;
        TextOut t = Warn(report, ReportFile::Labels);
        if (last == i) {
            t.Add("no line gives ");
            AddLabelName(i, t);
            t.Add("; it shows the built-in \"");
            t.Add(BuiltInPromptLabel(i));
            t.Add("\"");
        } else {
            t.Add("no line gives labels ");
            t.AddInt(static_cast<int64_t>(i + 1));
            t.Add(" to ");
            t.AddInt(static_cast<int64_t>(last + 1));
            t.Add(" (");
            AddLabelKey(i, t);
            t.Add(" to ");
            AddLabelKey(last, t);
            t.Add("); they show the built-in English labels");
        }
        i = last;
    }
}

// Replaces Orv.log beside the library; a log that cannot be written changes nothing else.
void WriteLogText(const TextOut& text) {
    char path[kReportPathBytes * 3]; // as long as any path Windows gives in UTF-8
    if (platform::PluginPath("Orv.log", path, sizeof path)) platform::WriteText(path, text.data, text.size);
}

} // namespace

void BuildLoadReport(const Settings& loaded, LoadReport& report, const int32_t* gameLanguage) {
    report.warningCount = 0;
    report.settings = loaded;
    report.gameAsked = gameLanguage != nullptr;
    report.gameLanguage = gameLanguage != nullptr ? *gameLanguage : 0;
    report.language = static_cast<int8_t>(LabelLanguage(loaded.language, gameLanguage));
    FindSettingsFile(report.settingsPlaces);
    FindLabelFile(report.labelPlaces, report.language);
    ReadPromptLabelsFrom(report.labelPlaces.Used(), report.labels, &report.labelFacts);

    const Settings defaults;
    if (report.settingsPlaces.used < 0) {
        TextOut t = Warn(report, ReportFile::Settings);
        t.Add("not found; the defaults are used: PROMPTS_HOTKEY=");
        t.AddInt(defaults.promptsHotkey);
        t.Add(", CLEANER_HORSES=");
        t.AddInt(defaults.cleanerHorses);
        t.Add(", DISABLE_COMBAT_MUSIC=");
        t.AddInt(defaults.disableCombatMusic);
        t.Add(", LANGUAGE=auto");
    }
    AddFileWarnings(report);
    AddHotkeyWarnings(report, loaded.promptsHotkey);
    AddOptionWarning(report, "CLEANER_HORSES", loaded.cleanerHorses);
    AddOptionWarning(report, "DISABLE_COMBAT_MUSIC", loaded.disableCombatMusic);
    AddLanguageWarning(report);

    AddLabelWarnings(report);
}

void FormatSettings(const LoadReport& report, TextOut& out) {
    const Settings& s = report.settings;
    out.Add("  PROMPTS_HOTKEY = ");
    out.AddInt(s.promptsHotkey);
    out.Add(" (");
    AddKeyName(s.promptsHotkey, out);
    out.Add(")\n  CLEANER_HORSES = ");
    out.AddInt(s.cleanerHorses);
    out.Add(" (");
    AddOnOff(s.cleanerHorses, out);
    out.Add(")\n  DISABLE_COMBAT_MUSIC = ");
    out.AddInt(s.disableCombatMusic);
    out.Add(" (");
    AddOnOff(s.disableCombatMusic, out);
    out.Add(")\n  LANGUAGE = ");
    out.Add(s.language >= 0 ? kLanguageCodes[s.language] : "auto (the game's language)");
    out.Add("\n");
}

void FormatLabelSource(const LoadReport& report, TextOut& out) {
    if (report.language >= 0) {
        out.Add(kLanguageCodes[report.language]);
        out.Add(", ");
    }
    const FilePlaces& places = report.labelPlaces;
    if (places.used < 0) return out.Add("built-in English");
    out.Add("from ");
    out.Add(places.Used());
}

void FormatWarning(const LoadReport& report, const LoadWarning& warning, TextOut& out) {
    out.Add(warning.file == ReportFile::Settings ? report.settingsPlaces.Used() : report.labelPlaces.Used());
    out.Add(":");
    if (warning.line != 0) {
        out.AddInt(warning.line);
        out.Add(":");
    }
    out.Add(" ");
    out.Add(warning.text);
}

void FormatPlaces(const LoadReport& report, TextOut& out) {
    const auto list = [&](const char* what, const FilePlaces& places) {
        for (uint8_t i = 0; i < places.Looked(); ++i) {
            out.Add(what);
            out.Add(places.paths[i]);
            out.Add(i == places.used ? " (found)\n" : " (not found)\n");
        }
    };
    list("settings file: ", report.settingsPlaces);
    list("label file: ", report.labelPlaces);
}

void FormatLoadLog(const LoadReport& report, const char* hostPath, TextOut& out, LogReason reason) {
    out.Add("Orv " ORV_VERSION "\n");
    if (reason == LogReason::SettingsReloaded)
        out.Add("settings reloaded: the file was edited while the game ran (a new LANGUAGE shows at the next "
                "start)\n");
    if (hostPath != nullptr) {
        out.Add("host: found, ");
        out.Add(hostPath);
        out.Add("\n");
    } else {
        out.Add("host: not found\n");
    }
    FormatPlaces(report, out);
    out.Add("settings:\n");
    FormatSettings(report, out);
    if (report.gameAsked) { // its number: the label language below tells what it counted as
        out.Add("game language: ");
        out.AddInt(report.gameLanguage);
        out.Add("\n");
    }
    out.Add("labels: ");
    FormatLabelSource(report, out);
    out.Add("\n");
    if (report.warningCount == 0) return out.Add("no warnings\n");
    out.Add("warnings:\n");
    for (std::size_t i = 0; i < report.warningCount; ++i) {
        out.Add("  ");
        FormatWarning(report, report.warnings[i], out);
        out.Add("\n");
    }
}

void WriteLoadLog(const Settings& loaded, int32_t gameLanguage, LogReason reason) {
    // On the stack for this call only: as statics they would sit in the library's file.
    LoadReport report;
    char text[4096];
    char host[kReportPathBytes];
    BuildLoadReport(loaded, report, &gameLanguage);
    TextOut out{text, sizeof text};
    FormatLoadLog(report, platform::HostPath(host, sizeof host) ? host : nullptr, out, reason);
    WriteLogText(out);
}

void WriteSecondCopyLog(const char* holder) {
    char text[kReportPathBytes + 256];
    TextOut out{text, sizeof text};
    out.Add("Orv " ORV_VERSION "\n");
    out.Add("another copy of Orv already runs in this game: ");
    out.Add(holder);
    out.Add("\nthis copy does nothing; keep one of the two\n");
    WriteLogText(out);
}

} // namespace orv
