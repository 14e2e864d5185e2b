/*
 * Gathers what one load found into a LoadReport and turns the finished report into text. Building
 * settles the language first, since the label file is searched for by it, then reads that file and
 * derives the warnings from the places and facts collected. The formatters change nothing in the
 * report and append to the caller's TextOut, so they can run in any order once it is built.
 */
#include "config/load_report.h"

#include "config/label_warnings.h"
#include "config/languages.h"
#include "config/settings.h"
#include "config/settings_warnings.h"
#include "text/key_names.h"

namespace orv {

namespace {

// Zero is told as unmatched whatever KeyCanMatch says of it. `name` is filled by NameOfKey and
// used only in the cases that report a name; any other code is told by its number.
void AddKeyName(int32_t code, TextOut& out) {
    if (!KeyCanMatch(code) || code == 0) return out.Add("no key can match it");
    char name[kKeyNameBytes];
    switch (NameOfKey(code, name)) {
    case KeyNameKind::Accepted:
        return out.Add(name);
    case KeyNameKind::Shown: // a key Orv.ini takes by its code only: a digit of the top row, Shift...
        return out.Format("the %s key", name);
    case KeyNameKind::None:
        break;
    }
    out.Format("virtual-key code %d", code);
}

void AddOnOff(int32_t value, TextOut& out) { out.Add(value != 0 ? "on" : "off"); }

// A language other than English without a label file of its own: which file was looked for, what
// stands near it, and which labels its prompts show instead.
bool OwnMissing(const LoadReport& report) { return report.language > 0 && report.labelPlaces.OwnMissing(); }

// Row 0, en-US, and -1 never get this warning, so the code looked up below is always a real row.
// With fr-FR and only the plain file found, the text ends in "the fr-FR prompts show
// prompts.gxt2's labels (English as shipped)".
void AddOwnLabelsWarning(LoadReport& report) {
    if (!OwnMissing(report)) return;
    const char* code = kLanguageCodes[report.language];
    char near[kNearNameBytes];
    const NearMiss miss = FindNearMiss(report.labelPlaces.Own(), near);
    TextOut t = Warn(report.warnings, ReportFile::OwnLabels);
    t.Add("not found");
    AddNearMiss(miss, near, t);
    if (miss == NearMiss::ShortCode) t.Format(" prompts.%s.gxt2", code);
    t.Format("; the %s prompts show %s", code,
             report.labelPlaces.used < 0 ? "the built-in English labels"
                                         : "prompts.gxt2's labels (English as shipped)");
    // With a near miss the player already has a file to rename or move, so the advice to copy one
    // is left out.
    if (miss != NearMiss::None) return;
    t.Format("; copy prompts.%s.gxt2 from the package here", code);
}

} // namespace

void BuildLoadReport(const Settings& loaded, LoadReport& report, const int32_t* gameLanguage) {
    // Resetting the counts is enough to empty the list: slots past `count` are not read, and each
    // is written anew when a warning takes it.
    report.warnings.count = report.warnings.notes = 0;
    report.settings = loaded;
    report.gameAsked = gameLanguage != nullptr;
    report.gameLanguage = gameLanguage != nullptr ? *gameLanguage : 0;
    report.language = static_cast<int8_t>(LabelLanguage(loaded.language, gameLanguage));
    FindSettingsFile(report.settingsPlaces);
    FindLabelFile(report.labelPlaces, report.language);
    // Used() names a path even when no file was found, so the reader always has one to try.
    ReadPromptLabelsFrom(report.labelPlaces.Used(), report.labels, &report.labelFacts);

    // Warnings are sorted by file and line as they are put, so the order of these calls decides
    // only two things: which comes first at the same place (the twin before the label file's other
    // whole-file warnings), and which are dropped once all slots are full.
    AddSettingsWarnings(loaded, report.settingsPlaces, report.warnings);
    AddOwnLabelsWarning(report);
    if (report.labelFacts.txtTwin)
        AddTxtTwin(report.labelPlaces.Used(), Warn(report.warnings, ReportFile::Labels));
    AddLabelWarnings(report.labelFacts, report.warnings);
}

void FormatSettings(const LoadReport& report, TextOut& out) {
    for (const SettingRow& row : kSettingRows) {
        const int32_t value = report.settings.*row.field;
        out.Format("  %s = ", row.key);
        if (row.kind == SettingKind::Language) {
            // A code stands alone, as in "fr-FR"; a negative value reads "auto (the game's
            // language)".
            out.Format("%s%s", LanguageName(value), value >= 0 ? "\n" : " (the game's language)\n");
            continue;
        }
        out.Format("%d (", value);
        if (row.kind == SettingKind::Hotkey)
            AddKeyName(value, out);
        else
            AddOnOff(value, out);
        out.Add(")\n");
    }
}

// When a language's own file is missing, the parts join up as "fr-FR, no file of its own, so from
// PATH". Without a language the code is left out.
void FormatLabelSource(const LoadReport& report, TextOut& out) {
    if (report.language >= 0) out.Format("%s, ", kLanguageCodes[report.language]);
    const FilePlaces& places = report.labelPlaces;
    if (OwnMissing(report)) out.Add("no file of its own, so ");
    if (places.used < 0) return out.Add("built-in English");
    out.Format("from %s", places.Used());
}

void FormatWarning(const LoadReport& report, const LoadWarning& warning, TextOut& out) {
    if (warning.note) out.Add("note: ");
    out.Format("%s:", warning.file == ReportFile::Settings ? report.settingsPlaces.Used()
                      : warning.file == ReportFile::Labels ? report.labelPlaces.Used()
                                                           : report.labelPlaces.Own());
    // Both whole-file places, 0 and kAfterLines, print no number; the second would otherwise show
    // as 4294967295.
    if (warning.line != 0 && warning.line != kAfterLines) out.Format("%u:", warning.line);
    out.Format(" %s", warning.text);
}

void FormatPlaces(const LoadReport& report, ReportFile file, TextOut& out) {
    const FilePlaces& places = file == ReportFile::Settings ? report.settingsPlaces : report.labelPlaces;
    // The list stops at the file found, so "(found)" can stand only on its last line: with `used`
    // at 2, three places are listed. With `used` at -1 all are listed and none equals it.
    for (uint8_t i = 0; i < places.Looked(); ++i) {
        // A folder bearing the file's name is told apart from nothing being there; this is asked
        // while formatting, not taken from the report.
        out.Format("%s%s%s",
                   file == ReportFile::Settings ? "settings file: " : "label file: ", places.paths[i],
                   i == places.used            ? " (found)\n"
                   : FolderAt(places.paths[i]) ? " (a folder)\n"
                                               : " (not found)\n");
    }
}

void FormatPlaces(const LoadReport& report, TextOut& out) {
    FormatPlaces(report, ReportFile::Settings, out);
    FormatPlaces(report, ReportFile::Labels, out);
}

} // namespace orv
