#include "config/settings_warnings.h"

#include "config/file_places.h"
#include "config/languages.h"
#include "config/setting_value.h"
#include "config/settings.h"
#include "config/settings_scan.h"
#include "host/platform.h"
#include "text/edit_distance.h"
#include "text/integer.h"
#include "text/key_names.h"
#include "text/letters.h"
#include "text/player_text.h"
#include "text/utf8.h"

namespace orv {

namespace {

// The settings file the warnings are about, and where they go.
struct Target {
    const char* path;
    LoadWarnings& warnings;
};

TextOut Warn(Target& report, uint32_t line = 0) { return Warn(report.warnings, ReportFile::Settings, line); }

// The value as the setting is read from it (config/setting_value.h), which a warning quotes; the
// integer read of its text; and the line of the key it is read from (0: not known).
struct ValueText {
    SettingValue read;
    ProfileInteger integer; // `end` 0: the text holds no number
    uint32_t line;
};

// "KEY=TEXT": the value in its writer's letters; past 40 bytes its head and "...", so the warning's
// words still fit.
void AddKeyValue(TextOut& t, const char* key, const ValueText& v) {
    t.Format("%s=", key);
    const auto* text = reinterpret_cast<const unsigned char*>(v.read.text);
    std::size_t n = v.read.size;
    if (n > 40) {
        n = 0;
        while (n < 36) {
            const std::size_t bytes = Utf8LetterBytes(text + n, v.read.size - n);
            n += bytes != 0 ? bytes : 1;
        }
    }
    AddPlayerText(t, v.read.text, n);
    if (n < v.read.size) t.Add("...");
}

// "KEY=TEXT " at the head of a warning about a value's text, at the line of its key.
TextOut WarnValue(Target& report, const char* key, const ValueText& v) {
    TextOut t = Warn(report, v.line);
    AddKeyValue(t, key, v);
    t.Add(" ");
    return t;
}

// Said of a setting's key where the game does not read it, before what to do.
constexpr const char* kNotRead = ", so the game does not read it; ";
// What to write for a hotkey.
constexpr const char* kGiveKey = "give a key's name (Y, F5) or its code (89 for Y)";

// A number followed by text the integer read ignores. True for a hexadecimal prefix in capitals (0X47),
// which reads as 0: the warning says how to write it.
bool AddTrailingTextWarning(Target& report, const char* key, const ValueText& v, int32_t value) {
    const std::size_t end = v.integer.end;
    if (end == 0 || end == v.read.size) return false;
    TextOut t = WarnValue(report, key, v);
    if (end == 1 && v.read.text[0] == '0' && v.read.text[1] == 'X') {
        t.Format("reads as %d; write 0x%s", value, v.read.text + 2);
        return true;
    }
    t.Format("reads as %d; the text after the number is ignored", value);
    return false;
}

void AddOptionWarning(Target& report, const char* key, int32_t value, const ValueText& v) {
    if (OptionWord(v.read.text) >= 0) return;
    if (v.read.size != 0 && v.integer.end == 0) {
        WarnValue(report, key, v).Add("is not on or off, yes or no, true or false, 1 or 0; it counts as off");
        return;
    }
    AddTrailingTextWarning(report, key, v, value);
    if (value == 0 || value == 1) return;
    Warn(report, v.line).Format("%s is %d, not 0 or 1; it counts as on", key, value);
}

// A key that is no setting, in the section read.
void AddUnknownKeyWarning(Target& report, const ScannedName& key) {
    const char* nearest = nullptr;
    // Past 8 it is no slip: more than a word of the name left out (HOTKEY for PROMPTS_HOTKEY),
    // four letters mistyped or three too many.
    std::size_t best = 9;
    for (const SettingRow& row : kSettingRows) {
        const std::size_t d = EditDistance(key.text, row.key);
        if (d < best) {
            best = d;
            nearest = row.key;
        }
    }
    TextOut t = Warn(report, key.line);
    if (nearest != nullptr) return t.Format("%s is not a setting; did you mean %s?", key.text, nearest);
    t.Format("%s is not a setting (the settings are ", key.text);
    for (std::size_t i = 0; i < kSettingCount; ++i)
        t.Format("%s%s", i == 0 ? "" : i + 1 < kSettingCount ? ", " : " and ", kSettingRows[i].key);
    t.Add(")");
}

// A header meant as [SETTINGS] that the game does not take for it, in a file without one: what to
// mend on its line.
void AddSlipWarning(Target& report, const SettingsFileScan& scan) {
    TextOut t = Warn(report, scan.slipName.line);
    const char* name = scan.slipName.text;
    switch (scan.slip) {
    case HeaderSlip::None:
        break;
    case HeaderSlip::Typo:
        t.Format("[%s] is not [SETTINGS], so the game reads none of the keys under it; rename it [SETTINGS]",
                 name);
        break;
    case HeaderSlip::RunOn:
        t.Format("a section's name runs to the last ] of its line, so this one is %s and the game reads none "
                 "of the keys under it; leave no ] after [SETTINGS] on this line",
                 name);
        break;
    case HeaderSlip::Unclosed:
        t.Format("[%s lacks its closing ], so it is no header and the game reads none of the keys below it; "
                 "write [%s]",
                 name, name);
        break;
    }
}

// What the lines of the file say: a missing section, a key that is no setting, a key given twice, a
// setting's key where the game does not read it, a NUL byte in a name, and the lines past those the
// scan could keep.
void AddFileWarnings(Target& report, const SettingsFileScan& scan) {
    // The header a player meant as [SETTINGS], in a file without one: its keys are told with it.
    const bool slip = scan.settingsLine == 0 && scan.slip != HeaderSlip::None;
    if (slip) {
        AddSlipWarning(report, scan);
    } else if (scan.settingsLine == 0) {
        TextOut t = Warn(report, scan.sectionCount == 0 ? 0 : scan.sections[0].line);
        if (scan.sectionCount == 0) {
            t.Add("has no [SETTINGS] line");
        } else {
            t.Add("has no [SETTINGS] section (it has ");
            for (uint8_t i = 0; i < scan.sectionCount && i < kScanSections; ++i)
                t.Format(i == 0 ? "[%s]" : ", [%s]", scan.sections[i].text);
            t.Add(scan.sectionCount > kScanSections ? ", ...)" : ")");
        }
        t.Add(", so the game reads none of its keys; put the line [SETTINGS] above them");
    }
    if (scan.nulLine != 0)
        Warn(report, scan.nulLine)
            .Add("this line holds a NUL byte, where the game's reading of a name stops; delete it (an "
                 "editor may show it as a blank or not at all)");
    if (scan.uncheckedFrom != 0)
        Warn(report, kAfterLines)
            .Format("lines past %u were not checked for more such keys; mend those above and check again",
                    scan.uncheckedFrom - 1);
    for (uint8_t k = 0; k < scan.keyCount; ++k) {
        const ScannedKey& key = scan.keys[k];
        if (key.row == kSettingCount) {
            AddUnknownKeyWarning(report, key.name);
            continue;
        }
        const SettingRow* row = &kSettingRows[key.row];
        const uint32_t first = scan.firstLines[key.row]; // the key line read; 0: none
        TextOut t = Warn(report, key.name.line);
        if (slip && key.name.line > scan.slipName.line && key.section.line <= scan.slipName.line) {
            // Under the slip, or below it with no header between.
            t.Format(scan.slip == HeaderSlip::Unclosed ? "%s is under the line [%s" : "%s is under [%s]",
                     row->key, scan.slipName.text);
            t.Format("%smend the header on line %u", kNotRead, scan.slipName.line);
            continue;
        }
        switch (key.place) {
        case KeyPlace::Settings:
            t.Format("%s is given again; the first, on line %u, counts", row->key, first);
            break;
        case KeyPlace::Above:
            t.Format("%s stands above [SETTINGS]%smove it below the [SETTINGS] line", row->key, kNotRead);
            break;
        case KeyPlace::Again:
            if (first != 0)
                t.Format("%s is in a second [SETTINGS] section%sthe one on line %u counts", row->key,
                         kNotRead, first);
            else
                t.Format("%s is in a second [SETTINGS] section%smove it to the first, on line %u", row->key,
                         kNotRead, scan.settingsLine);
            break;
        case KeyPlace::Other:
            t.Format("%s is under [%s]%smove it to [SETTINGS]", row->key, key.section.text, kNotRead);
            break;
        }
    }
}

void AddHotkeyWarnings(Target& report, const char* key, int32_t hotkey, const ValueText& v) {
    const bool number = v.integer.end != 0;
    if (number && AddTrailingTextWarning(report, key, v, hotkey)) return;
    const char* text = v.read.text;
    if (v.read.size == 1 && text[0] >= '1' && text[0] <= '9')
        WarnValue(report, key, v)
            .Format("is the key code %s, not the %s key, which is %d", text, text, text[0]);
    if (hotkey != 0 && KeyCanMatch(hotkey)) return;
    TextOut t = Warn(report, v.line);
    if (!number && v.read.size != 0) {
        AddKeyValue(t, key, v);
        t.Add(" is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt lists them) nor key code, so "
              "the keyboard never opens a menu");
    } else { // Windows has no key of code 0
        t.Format("%s is %d, but key codes are 1 to 254, so the keyboard never opens a menu%s%s", key, hotkey,
                 number ? ": " : "", number ? kGiveKey : "");
    }
}

// A value that is neither auto nor a language code.
void AddLanguageWarning(Target& report, const char* key, const ValueText& v) {
    if (LanguageOfSetting(v.read.text) != kNoLanguage) return;
    WarnValue(report, key, v)
        .Add("is not auto or a language code such as fr-FR (Orv.ini lists the thirteen); it counts as auto");
}

// A setting's default as the warnings name it: "89", "auto".
void AddDefault(TextOut& t, const SettingRow& row) {
    if (row.kind == SettingKind::Language)
        t.Add(LanguageName(row.fallback));
    else
        t.AddInt(row.fallback);
}

// What a setting of `row` that is `value` counts as: "on", "71 (G)", "0 (no key)", "fr-FR".
void AddCountsAs(TextOut& t, const SettingRow& row, int32_t value) {
    if (row.kind == SettingKind::Option) return t.Add(value != 0 ? "on" : "off");
    if (row.kind == SettingKind::Language) return t.Add(LanguageName(value));
    t.AddInt(value);
    char name[kKeyNameBytes];
    if (value == 0 || KeyNameOfCode(value, name)) t.Format(" (%s)", value == 0 ? "no key" : name);
}

// A value longer than the plug-in reads: said with what it counts as, never taken in part silently.
void AddTooLongWarning(Target& report, const SettingRow& row, int32_t value, const ValueText& v) {
    TextOut t = Warn(report, v.line);
    t.Format("%s's value is longer than 250 bytes, too long to read whole, so it counts as ", row.key);
    AddCountsAs(t, row, value);
    t.Add("; shorten it (a note after a value begins with ; or #)");
}

// A number the profile API reads other than it is written: past 32 bits, which it wraps, or longer
// than the 29 characters it reads. Said with the value read and the number to write.
bool AddNumberWarning(Target& report, const SettingRow& row, int32_t value, const ValueText& v) {
    const ProfileInteger& whole = v.integer;
    if (whole.end == 0 || (!whole.wide && whole.value == v.read.number)) return false;
    TextOut t = WarnValue(report, row.key, v);
    t.Add(whole.wide ? "is past 4294967295, the largest number Windows reads: it reads as "
                     : "is longer than the 29 characters Windows reads of a number: it reads as ");
    if (row.kind == SettingKind::Option) t.Format("%d, so it counts as ", v.read.number);
    AddCountsAs(t, row, value);
    // The number meant, where the cut alone changed it; else the one that gives what applies.
    const int32_t write = whole.wide ? value : whole.value;
    if (row.kind == SettingKind::Option ? !whole.wide && (write == 0 || write == 1)
                                        : write > 0 && KeyCanMatch(write))
        t.Format("; write %d", write);
    else
        t.Format("; %s", row.kind == SettingKind::Option ? "write 1 for on or 0 for off" : kGiveKey);
    return true;
}

// No file at any place: what stands there instead, or the defaults.
void AddNotFoundWarning(Target& report, const FilePlaces& places) {
    TextOut t = Warn(report);
    for (uint8_t i = 0; i < places.count; ++i) {
        const char* path = places.paths[i];
        if (FolderAt(path)) {
            if (i > 0) t.Format("not found, and %s ", path);
            return t.Add(
                "is a folder, not a file, so the defaults are used; put the file Orv.ini in its place");
        }
        // Windows hides known extensions: a file saved as Orv.ini by Notepad shows as Orv.ini.
        char txt[kNearNameBytes];
        if (FindNearMiss(path, txt) == NearMiss::Txt)
            return t.Format(
                "not found, but %s.txt is there: Windows shows Orv.ini.txt as Orv.ini when it hides "
                "extensions; rename it to Orv.ini",
                i > 0 ? path : "Orv.ini");
    }
    t.Add("not found; the defaults are used: ");
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const SettingRow& row = kSettingRows[i];
        t.Format("%s%s=", i == 0 ? "" : ", ", row.key);
        AddDefault(t, row);
    }
}

} // namespace

bool FolderAt(const char* path) {
    // It has no stamp, and yet it opens (as a folder does with fopen) or says it is a folder.
    uint64_t size = 0;
    platform::Fault why = platform::Fault::None;
    platform::File file = platform::OpenRead(path, &size, &why);
    if (file != nullptr) platform::Close(file);
    return file != nullptr || why == platform::Fault::Folder;
}

void AddSettingsWarnings(const Settings& loaded, const FilePlaces& places, LoadWarnings& warnings) {
    Target report{places.Used(), warnings};
    if (places.used < 0) return AddNotFoundWarning(report, places);
    char twin[kNearNameBytes];
    if (FindNearMiss(report.path, twin) == NearMiss::Txt) AddTxtTwin(report.path, Warn(report));
    SettingsFileScan scan;
    ScanSettingsFile(report.path, scan);
    if (scan.utf16)
        return Warn(report).Add(
            "is UTF-16 without a byte order mark, so the game reads none of it; save it as "
            "UTF-8 or ANSI (Notepad: Save As, Encoding)");
    AddFileWarnings(report, scan);
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const SettingRow& row = kSettingRows[i];
        const int32_t value = loaded.*row.field;
        ValueText v;
        ReadSettingValue(report.path, row, v.read);
        v.integer = ReadProfileInteger(v.read.text);
        v.line = scan.firstLines[i]; // the key line read; 0: none
        if (v.line != 0 && v.read.size == 0) {
            // A note: the game does what a player who cleared the value most likely wants.
            TextOut t = Note(report.warnings, ReportFile::Settings, v.line);
            t.Format("%s has no value, so the default is used: ", row.key);
            AddDefault(t, row);
            char name[kKeyNameBytes];
            if (row.kind == SettingKind::Hotkey && KeyNameOfCode(row.fallback, name)) t.Format(" (%s)", name);
            continue;
        }
        if (v.read.tooLong) {
            AddTooLongWarning(report, row, value, v);
            continue;
        }
        if (row.kind != SettingKind::Language && AddNumberWarning(report, row, value, v)) continue;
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
