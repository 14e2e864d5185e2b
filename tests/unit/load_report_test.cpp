// The load report that Orv.log and `orv-sim check` both print: one game folder per case, read the way
// the plug-in reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/languages.h"
#include "config/load_report.h"
#include "config/log_text.h"
#include "config/settings.h"
#include "labels/label_listing.h"
#include "number_words.h"
#include "plugin/library.h"
#include "setting_texts.h"
#include "sim_fixture.h"
#include "utf16.h"

namespace {

namespace fs = std::filesystem;

// Put compares contents, not pointers, so a string equal to this one byte removes the file. The
// empty string could not do this job: a case below writes "" to get a file that exists and holds
// nothing.
const char* const kNoFile = "\x01"; // stands for a file that is not there

// The labels, as many as the prompt table names, and the texts that tell them.
const int kLabels = static_cast<int>(orv::kPromptLabelCount);
// Also the number of the last label's line, since lines count from 1. The key on that line counts
// from 0, so it is Key(kLabels - 1).
const std::string kLast = std::to_string(kLabels);

// Pads to two digits: Key(5) is ORV_LABEL_05 and Key(12) is ORV_LABEL_12. The range is not
// checked, and cases below use that: Key(kLabels) is the first key that names no label.
std::string Key(int n) { return (n < 10 ? "ORV_LABEL_0" : "ORV_LABEL_") + std::to_string(n); }

// The first `lines` labels, keyed in order as shipped.
std::string Labels(int lines, const char* end = "\n") {
    std::string s;
    // Keys count from 0 and texts from 1, so the first line is ORV_LABEL_00=label 1 and
    // ORV_LABEL_08 holds "label 9". Every line gets `end`, the last one too; the case without a
    // final line feed cuts it off itself.
    for (int i = 1; i <= lines; ++i) s += Key(i - 1) + "=label " + std::to_string(i) + end;
    return s;
}

// One scratch game folder per test. Put lays out the files, Warnings reads them and leaves the
// settings in orv::library and the report in `report`, where a test can look further. It relies on
// the scratch folder being the current folder: settings are read by a relative path, and paths are
// cut by fs::current_path().
struct GameFolder : ::testing::Test {
    orvtest::ScratchFolder scratch{"orv-report-"};
    // Refers into `scratch`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const fs::path& dir = scratch.dir;

    // Warnings writes the settings into the one library object of the process. Without this reset
    // the next test would start with the hotkey or language of the last case here.
    void TearDown() override { orv::library.settings = orv::Settings{}; }
    // Replaces the whole file, or removes it for kNoFile, which is no error when there is none.
    // Binary mode keeps "\r\n", NUL bytes and UTF-16 as the case spells them. Folders are not made
    // here, so the parent of `path` has to exist already.
    void Put(const std::string& path, const std::string& bytes) {
        if (bytes == kNoFile)
            fs::remove(dir / path);
        else
            std::ofstream(dir / path, std::ios::binary) << bytes;
    }
    // The warnings of the folder, each as "FILE[:LINE]: text" with the folder's path left out.
    std::vector<std::string> Warnings() {
        // Stored before the report is built, because the report is made from the library's
        // settings. The tests also read the applied values from there after this call, so a check
        // of orv::library.settings belongs after Warnings, not before it.
        orv::library.settings = orv::ReadSettings(".\\Orv.ini");
        // A new report per call, so nothing of an earlier case is left in it. It outlives the
        // call: tests read its labels and places afterwards, until the next call replaces it.
        report = std::make_unique<orv::LoadReport>();
        orv::BuildLoadReport(orv::library.settings, *report);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < report->warnings.count; ++i) {
            char text[1024];
            // TextOut cuts what does not fit, so a warning of 1024 bytes or more, full path
            // included, would come back short and fail its comparison. A longer message needs a
            // larger buffer here.
            orv::TextOut t{text, sizeof text};
            orv::FormatWarning(*report, report->warnings.list[i], t);
            std::string s = text;
            // The path is searched for rather than expected at the start, because a note has
            // "note: " before it: "note: DIR/Orv.ini:2: ..." becomes "note: Orv.ini:2: ...". Only
            // the first occurrence is cut out.
            const std::string prefix = fs::current_path().string() + "/";
            if (const auto at = s.find(prefix); at != std::string::npos)
                s.erase(at, prefix.size()); // a note's too
            out.push_back(s);
        }
        return out;
    }

    // Null until Warnings has run or the test has made a report of its own.
    std::unique_ptr<orv::LoadReport> report;
};

// Compares the complete list in its order, so a warning too many fails a case just as a missing
// one does. Cases with an empty list pin down what must stay silent, such as Windows line ends or
// hotkey 254, the last valid code.
TEST_F(GameFolder, EachSurpriseForAPlayerGetsOneWarning) {
    // 89 is Y, the default hotkey, so this file is valid and gives no warning. The cases that use
    // it test the label file alone.
    const std::string ini = "[SETTINGS]\nPROMPTS_HOTKEY=89\n";
    struct Case {
        const char* name;
        std::string settings, labels;
        std::vector<std::string> warnings;
    };
    // Missing labels are told as a range or singly. Labels(5) gives ORV_LABEL_00 to ORV_LABEL_04,
    // so the gap is told from ORV_LABEL_05 to the last key. With kLabels - 1 lines just one label
    // is missing, and the warning quotes its built-in text instead.
    const std::vector<Case> cases = {
        {"the shipped pair", ini, Labels(kLabels), {}},
        {"every line, the last without a line feed",
         ini,
         Labels(kLabels).substr(0, Labels(kLabels).size() - 1),
         {}},
        {"Windows line ends", ini, Labels(kLabels, "\r\n"), {}},
        {"no settings file",
         kNoFile,
         Labels(kLabels),
         {"Orv.ini: not found; the defaults are used: PROMPTS_HOTKEY=89, CLEANER_HORSES=0, "
          "DISABLE_COMBAT_MUSIC=0, LANGUAGE=auto" +
          orvtest::SettingsPastWrittenOut(", ", "=", orvtest::DefaultWritten)}},
        {"hotkey 300",
         "[SETTINGS]\nPROMPTS_HOTKEY=300\n",
         Labels(kLabels),
         {"Orv.ini:2: PROMPTS_HOTKEY is 300, but key codes are 1 to 254, so the keyboard never opens a menu: "
          "give a key's name (Y, F5) or its code (89 for Y)"}},
        {"hotkey 254 still matches a key", "[SETTINGS]\nPROMPTS_HOTKEY=254\n", Labels(kLabels), {}},
        {"a hotkey given by its key's name", "[SETTINGS]\nPROMPTS_HOTKEY=Y\n", Labels(kLabels), {}},
        {"options outside 0 and 1",
         "[settings]\nCLEANER_HORSES=2\ndisable_combat_music=-1\n",
         Labels(kLabels),
         {"Orv.ini:2: CLEANER_HORSES is 2, not 0 or 1; it counts as on",
          "Orv.ini:3: DISABLE_COMBAT_MUSIC is -1, not 0 or 1; it counts as on"}},
        {"no label file",
         ini,
         kNoFile,
         {"lml/Orv/prompts.gxt2: not found; every prompt shows its built-in English label"}},
        {"five lines",
         ini,
         Labels(5),
         {"lml/Orv/prompts.gxt2: no line gives ORV_LABEL_05 to " + Key(kLabels - 1) +
          "; they show the built-in English labels"}},
        {"every line but the last",
         ini,
         Labels(kLabels - 1),
         {"lml/Orv/prompts.gxt2: no line gives " + Key(kLabels - 1) + "; it shows the built-in \"" +
          std::string(orv::BuiltInPromptLabel(kLabels - 1)) + "\""}},
        {"an empty file",
         ini,
         "",
         {"lml/Orv/prompts.gxt2: no line gives ORV_LABEL_00 to " + Key(kLabels - 1) +
          "; they show the built-in English labels"}},
    };
    for (const Case& c : cases) {
        // Both files are put anew for each case, so the folder holds nothing of the case before;
        // kNoFile takes away the file an earlier case wrote.
        Put("Orv.ini", c.settings);
        Put("lml/Orv/prompts.gxt2", c.labels);
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

// The setting applied and what the report says of it come from one reading of the value: the same text,
// cut at the same place; numbers Windows wraps or cuts are applied as it reads them, and said; a value
// is quoted in the letters it was written in, whatever the file's encoding.
TEST_F(GameFolder, AValueIsAppliedAsTheReportTellsIt) {
    const std::string head = "[SETTINGS]\r\n";
    // U+00A0 in UTF-8. It looks like a blank but is not skipped as one: it stays part of the
    // value, so "G" after it is no longer a key name, and the report spells it out because a
    // player could not see it.
    const std::string nbsp = "\xC2\xA0";
    // The common end of the warnings for an option that is neither a known word nor a number. Such
    // a value is applied as 0, which is why it says "counts as off".
    const std::string notAWord = " is not on or off, yes or no, true or false, 1 or 0; it counts as off";
    const std::string noKeyName =
        " is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt lists them) nor key code, "
        "so the keyboard never opens a menu";
    struct Case {
        const char* name;
        std::string settings;
        // A pointer to the member the case is about, so one loop can check a hotkey, an option or
        // the language. The loop reads it with `.*` from the settings that Warnings applied.
        int32_t orv::Settings::*field;
        // The number the plug-in works with, not the text: 71 for the key G, 0 for a hotkey that
        // names no key, and the position in the language table for LANGUAGE.
        int32_t applied;
        std::vector<std::string> warnings;
    };
    // Numbers wrap at 32 bits: 4294967367 - 4294967296 is 71, the key G, and 0x100000000 leaves 0.
    // Only 29 characters of a number are read: 28 zeros and "71" make 30, so the final 1 is lost
    // and 7 remains. A long value is quoted in part: "yes" and 33 blanks, 36 characters, then
    // "...". Past 250 bytes it is not quoted at all, as with G, 300 blanks and H, which make 302.
    const std::vector<Case> cases = {
        {"a word, blanks, then a note",
         head + "DISABLE_COMBAT_MUSIC=on              ; music off in fights\r\n",
         &orv::Settings::disableCombatMusic,
         1,
         {}},
        {"a word and a note after one blank",
         head + "DISABLE_COMBAT_MUSIC=on # x\r\n",
         &orv::Settings::disableCombatMusic,
         1,
         {}},
        {"a key name and a note",
         head + "PROMPTS_HOTKEY=G ; my key\r\n",
         &orv::Settings::promptsHotkey,
         71,
         {}},
        {"a key name, blanks, then a note",
         head + "PROMPTS_HOTKEY=G              ; my key\r\n",
         &orv::Settings::promptsHotkey,
         71,
         {}},
        {"a language code and a note",
         head + "LANGUAGE=fr-FR ; French\r\n",
         &orv::Settings::language,
         orv::LanguageOfSetting("fr-FR"),
         // fr-FR is read: its own label file is looked for, and this folder has none.
         {"lml/Orv/prompts.fr-FR.gxt2: not found; the fr-FR prompts show prompts.gxt2's labels (English as "
          "shipped); copy prompts.fr-FR.gxt2 from the package here"}},
        {"a note alone is no value",
         head + "PROMPTS_HOTKEY= ; none yet\r\n",
         &orv::Settings::promptsHotkey,
         89,
         {"note: Orv.ini:2: PROMPTS_HOTKEY has no value, so the default is used: 89 (Y)"}},
        {"a ';' inside a word is no note",
         head + "PROMPTS_HOTKEY=G;H\r\n",
         &orv::Settings::promptsHotkey,
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY=G;H" + noKeyName}},
        {"two words far apart are one value",
         head + "CLEANER_HORSES=yes" + std::string(70, ' ') + "no\r\n",
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=yes" + std::string(33, ' ') + "..." + notAWord}},
        {"a key name and more past the first 15 characters",
         head + "PROMPTS_HOTKEY=G" + std::string(20, ' ') + "H\r\n",
         &orv::Settings::promptsHotkey,
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY=G" + std::string(20, ' ') + "H" + noKeyName}},
        {"a value too long to read whole",
         head + "PROMPTS_HOTKEY=G" + std::string(300, ' ') + "H\r\n",
         &orv::Settings::promptsHotkey,
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY's value is longer than 250 bytes, too long to read whole, so it counts "
          "as 0 "
          "(no key); shorten it (a note after a value begins with ; or #)"}},
        {"a hotkey past 32 bits",
         head + "PROMPTS_HOTKEY=4294967367\r\n",
         &orv::Settings::promptsHotkey,
         71,
         {"Orv.ini:2: PROMPTS_HOTKEY=4294967367 is past 4294967295, the largest number Windows reads: it "
          "reads as 71 "
          "(G); write 71"}},
        {"an option past 32 bits, in hexadecimal",
         head + "CLEANER_HORSES=0x100000000\r\n",
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=0x100000000 is past 4294967295, the largest number Windows reads: it "
          "reads as 0, "
          "so it counts as off; write 1 for on or 0 for off"}},
        {"a hotkey cut at 29 characters",
         head + std::string("PROMPTS_HOTKEY=") + std::string(28, '0') + "71\r\n",
         &orv::Settings::promptsHotkey,
         7,
         {"Orv.ini:2: PROMPTS_HOTKEY=" + std::string(28, '0') +
          "71 is longer than the 29 characters Windows reads of a number: it reads as 7; write 71"}},
        {"an option cut at 29 characters",
         head + "CLEANER_HORSES=" + std::string(29, '0') + "1\r\n",
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=" + std::string(29, '0') +
          "1 is longer than the 29 characters Windows reads of a number: it reads as 0, so it counts as off; "
          "write 1"}},
        {"a letter past ASCII, UTF-8",
         head + "CLEANER_HORSES=\xC3\xB6n\r\n",
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=\xC3\xB6n" + notAWord}},
        {"a letter past ASCII, ANSI",
         head + "CLEANER_HORSES=\xF6n\r\n",
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=\xC3\xB6n" + notAWord}},
        {"letters past ASCII, UTF-16",
         orvtest::Utf16(head + "CLEANER_HORSES=\xC3\xB6n\r\nLANGUAGE=\xE6\x97\xA5\xE6\x9C\xAC\r\n",
                        orvtest::Endian::Little),
         &orv::Settings::cleanerHorses,
         0,
         {"Orv.ini:2: CLEANER_HORSES=\xC3\xB6n" + notAWord,
          "Orv.ini:3: LANGUAGE=\xE6\x97\xA5\xE6\x9C\xAC is not auto or a language code such as fr-FR "
          "(Orv.ini lists the " +
              orvtest::NumberWord(orv::kLanguageCount) + "); it counts as auto"}},
        {"a no-break space before a value",
         head + "PROMPTS_HOTKEY=" + nbsp + "G\r\n",
         &orv::Settings::promptsHotkey,
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY=<a no-break space (U+00A0)>G" + noKeyName}},
        {"a control byte inside a value",
         head + "PROMPTS_HOTKEY=G\x07H\r\n",
         &orv::Settings::promptsHotkey,
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY=G<a control byte (0x07)>H" + noKeyName}},
    };
    for (const Case& c : cases) {
        Put("Orv.ini", c.settings);
        Put("lml/Orv/prompts.gxt2", Labels(kLabels));
        // Has to come before the check of the applied value, since this call is what reads Orv.ini
        // into the library's settings.
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
        EXPECT_EQ(orv::library.settings.*c.field, c.applied) << c.name;
    }
}

// What stands where a file is looked for, when no file does: the warning and the places' lines say it.
TEST_F(GameFolder, AFolderOrAHiddenExtensionWhereAFileShouldBe) {
    // What a case puts into the folder by name only. The contents are filled in by the loop,
    // because the warnings here depend on which names exist and whether each is a file or a
    // folder.
    struct Case {
        const char* name;
        // A path goes into one of the two lists, never both: Put cannot write a file where a
        // folder of that name stands.
        std::vector<std::string> files, folders; // made in the game folder
        // Warnings about the label file are left out by the loop, so the case with a folder in the
        // label file's place expects an empty list here although the report may warn of it.
        std::vector<std::string> warnings;       // about Orv.ini
        // Empty means the places are not compared for this case.
        std::string places;                      // FormatPlaces, with the folder's path left out
    };
    const std::string labels = "lml/Orv/prompts.gxt2";
    const std::vector<Case> cases = {
        {"Notepad's Orv.ini.txt",
         {"Orv.ini.txt", labels},
         {},
         {"Orv.ini: not found, but Orv.ini.txt is there: Windows shows Orv.ini.txt as Orv.ini when it hides "
          "extensions; rename it to Orv.ini"},
         "settings file: Orv.ini (not found)\nlabel file: lml/Orv/prompts.gxt2 (found)\n"},
        {"Orv.ini.txt beside Orv.ini: which one the game reads",
         {"Orv.ini", "Orv.ini.txt", labels},
         {},
         {"Orv.ini: Orv.ini.txt stands beside it too, which Windows shows by the same name; the game "
          "reads only this one: keep one, with your edits"},
         ""},
        {"a folder named Orv.ini",
         {labels},
         {"Orv.ini"},
         {"Orv.ini: is a folder, not a file, so the defaults are used; put the file Orv.ini in its place"},
         "settings file: Orv.ini (a folder)\nlabel file: lml/Orv/prompts.gxt2 (found)\n"},
        {"a folder named as the label file",
         {"Orv.ini"},
         {labels},
         {},
         "settings file: Orv.ini (found)\nlabel file: lml/Orv/prompts.gxt2 (a folder)\nlabel file: "
         "prompts.gxt2 "
         "(not found)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all, because an earlier case may have left a folder under this name, or a file.
        // It does nothing when the name is absent. Only these three names are cleared, so lml/Orv
        // itself stays for Put to write into.
        fs::remove_all(dir / "Orv.ini");
        fs::remove_all(dir / "Orv.ini.txt");
        fs::remove_all(dir / labels);
        for (const std::string& f : c.folders) fs::create_directories(dir / f);
        // Only Orv.ini gets settings. Orv.ini.txt is filled with label lines like the label file,
        // which does no harm: the report is expected to judge it by its name.
        for (const std::string& f : c.files) Put(f, f == "Orv.ini" ? "[SETTINGS]\n" : Labels(kLabels));
        std::vector<std::string> warnings;
        // Keeps the warnings that begin with "Orv.ini"; rfind with position 0 looks nowhere but at
        // the start. The call also builds the report that FormatPlaces prints further down.
        for (const std::string& w : Warnings())
            if (w.rfind("Orv.ini", 0) == 0) warnings.push_back(w);
        EXPECT_EQ(warnings, c.warnings);
        if (c.places.empty()) continue;
        char text[4096];
        orv::TextOut out{text, sizeof text};
        orv::FormatPlaces(*report, out);
        std::string places = text;
        // Repeats until no path is left, where Warnings cuts out just one: this text has a line
        // for each place, each with the full path. The slash goes too, hence the extra 1 in the
        // length erased.
        for (std::size_t at; (at = places.find(dir.string() + "/")) != std::string::npos;)
            places.erase(at, dir.string().size() + 1);
        EXPECT_EQ(places, c.places);
    }
}

// A player's own labels (translated), and their file as they save it: keyed lines in `order`.
std::string Theirs(int n) { return "\xC3\x89tiquette " + std::to_string(n + 1); }
// `to` is not included. Order(0, 5) + Order(6) is the full order without label 5, and Order(10) +
// Order(0, 10) moves the first ten lines to the end.
std::vector<int> Order(int from = 0, int to = kLabels) {
    std::vector<int> v;
    for (int n = from; n < to; ++n) v.push_back(n);
    return v;
}
// Key and text come from the same number, so a line that is moved takes its own label along, and a
// reader that went by place would show wrong texts. `text` can be swapped, as the Chinese cases
// do.
std::string Keyed(const std::vector<int>& order, const char* end = "\n", std::string (*text)(int) = Theirs) {
    std::string s;
    for (int n : order) s += Key(n) + "=" + text(n) + end;
    return s;
}
// The same, each line under a note for translators.
std::string KeyedWithNotes(const std::vector<int>& order) {
    std::string s;
    for (int n : order)
        s += "; the prompt of " + Key(n) + "; keep it short\n" + Key(n) + "=" + Theirs(n) + "\n";
    return s;
}
// Labels in Chinese, of letters that have no NUL byte in UTF-16.
std::string Chinese(int n) {
    // The first letter, U+6591, is the bytes 65 and 91 in UTF-16. Only the blank, the digits, the
    // keys and the line ends bring NUL bytes, so an unmarked file has much less to be told by than
    // one in Latin letters.
    return "\xE6\x96\x91\xE9\xB3\xA9\xE7\x90\xB4 " + std::to_string(n + 1);
} // 斑鳩琴
// Joins two orders, left first, and keeps duplicates. `a` is a copy, so the caller's vector is
// unchanged.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the prompts show: the player's labels but for `changed`.
std::vector<std::string> Shown(const std::vector<std::pair<int, std::string>>& changed = {}) {
    std::vector<std::string> v;
    for (int n = 0; n < kLabels; ++n) v.push_back(Theirs(n));
    for (const auto& [n, text] : changed) v.at(static_cast<size_t>(n)) = text;
    return v;
}

// `given`, then the built-in labels from label `from` on.
std::vector<std::string> BuiltInFrom(int from, std::vector<std::string> given) {
    // `given` has to hold exactly `from` texts, or the built-in ones land on the wrong labels.
    // BuiltInFrom(2, ...) with two texts adds labels 2 to kLabels - 1.
    for (int n = from; n < kLabels; ++n) given.emplace_back(orv::BuiltInPromptLabel(n));
    return given;
}

// The label file as players get it wrong: what each label shows and what the report says.
TEST_F(GameFolder, LabelFilesAsPlayersGetThemWrong) {
    using orvtest::Endian;
    using orvtest::Utf16;
    const std::string file = "lml/Orv/prompts.gxt2";
    const std::string notAKey =
        "not a label key (ORV_LABEL_00 to " + Key(kLabels - 1) + ", in capitals, nothing around it)";
    const std::string pastTheLabels = "; past line " + kLast + " only a key counts, so the line is ignored";
    // The first line past the labels. Up to line kLabels a line without a key can still count by
    // its place; from this one on it has no place to fall back on.
    const std::string afterTheLabels = file + ":" + std::to_string(kLabels + 1) + ": ";
    // Label 5 is the one most cases here damage. When no line gives it, this warning comes with
    // the text "Music" shown for it.
    const std::string music = file + ": no line gives ORV_LABEL_05; it shows the built-in \"Music\"";
    const std::string unmarkedLe =
        "note: " + file + ": read as UTF-16 (little endian) without a byte-order mark";
    const std::string unmarkedBe =
        "note: " + file + ": read as UTF-16 (big endian) without a byte-order mark";
    // Expected for files in which no line has a valid key. One valid key is enough to make the
    // file a keyed one, where this note does not appear and ';' lines are notes.
    const std::string keyless =
        "note: " + file +
        ": no line has a label key, so each line is the label of its place (line 1 is "
        "ORV_LABEL_00); with a key before each text (ORV_LABEL_00=Play guitar) a line "
        "added or lost moves no label";
    std::string plain; // an old file: every label's line without a key, in order
    std::vector<std::string> plainShown;
    for (int n = 0; n < kLabels; ++n) {
        plain += Theirs(n) + "\n";
        plainShown.push_back(Theirs(n));
    }
    std::string chinesePlain;
    std::vector<std::string> chineseShown;
    for (int n = 0; n < kLabels; ++n) {
        chinesePlain += Chinese(n) + "\n";
        chineseShown.push_back(Chinese(n));
    }
    std::vector<std::string> added = plainShown; // a line on top moves each down, the last off the end
    // The file of this case has one line more than there are labels: "Tanzen" becomes label 0,
    // Theirs(0) label 1, and Theirs(kLabels - 1) stands on line kLabels + 1, the line its warning
    // names. Dropping the last text keeps the list at kLabels entries.
    added.insert(added.begin(), "Tanzen");
    added.pop_back();
    // Takes the list by value, so plainShown stays whole for the cases after it.
    const auto with = [](std::vector<std::string> v, size_t n, const std::string& text) {
        v.at(n) = text;
        return v;
    };
    // Passes false to leave out the byte-order mark, so the reader has to work out the encoding
    // from the bytes. The cases that use Utf16 instead expect no such note.
    const auto unmarked = [](const std::string& utf8, Endian endian) {
        return orvtest::Utf16Bytes(orvtest::Utf16Units(utf8), endian, false);
    };
    struct Case {
        const char* name;
        // The raw bytes of the file. A NUL needs std::string(1, '\0') or an explicit length, since
        // a plain literal would end there. "\xFC" and "ck" are separate literals because the c is
        // a hex digit and would be taken into the escape.
        std::string labels;
        std::vector<std::string> shown, warnings;
    };
    const std::string dropped =
        "the text before its first '=' is dropped, as a key would be; by its place the rest is ";
    const std::vector<Case> cases = {
        {"their own labels, keyed as shipped", Keyed(Order()), Shown(), {}},
        {"saved as UTF-16 LE (Notepad's Unicode)",
         Utf16(Keyed(Order(), "\r\n"), Endian::Little),
         Shown(),
         {}},
        {"saved as UTF-16 BE", Utf16(Keyed(Order(), "\r\n"), Endian::Big), Shown(), {}},
        {"saved as UTF-8 with a byte order mark", "\xEF\xBB\xBF" + Keyed(Order()), Shown(), {}},
        {"Windows line ends", Keyed(Order(), "\r\n"), Shown(), {}},
        {"lines moved", Keyed(Order(10) + Order(0, 10)), Shown(), {}},
        {"a middle line deleted", Keyed(Order(0, 5) + Order(6)), Shown({{5, "Music"}}), {music}},
        {"a line copied and its key left as it was",
         Keyed(Order(0, 5)) + Key(4) + "=" + Theirs(5) + "\n" + Keyed(Order(6)),
         Shown({{5, "Music"}}),
         {file + ":6: ORV_LABEL_04 again; line 5 gave it first and counts, so this line is ignored", music}},
        {"a label more than the prompts show",
         Keyed(Order()) + Key(kLabels) + "=more\n",
         Shown(),
         {afterTheLabels + notAKey + pastTheLabels}},
        {"a key out of range in the place of the last",
         Keyed(Order(0, kLabels - 1)) + Key(kLabels) + "=" + Theirs(kLabels - 1) + "\n",
         Shown(),
         {file + ":" + kLast + ": " + notAKey + "; by its place it is " + Key(kLabels - 1)}},
        {"a key in small letters, moved",
         "orv_label_05=" + Theirs(5) + "\n" + Keyed(Order(0, 5) + Order(6)),
         Shown({{5, "Music"}}),
         {file + ":1: " + notAKey + "; the line is ignored", music}},
        {"spaces around the '='",
         Keyed(Order(0, 5)) + Key(5) + " = " + Theirs(5) + "\n" + Keyed(Order(6)),
         Shown({{5, " " + Theirs(5)}}),
         {file + ":6: " + notAKey + "; by its place it is ORV_LABEL_05"}},
        {"the key of a line deleted",
         Keyed(Order(0, 5)) + Theirs(5) + "\n" + Keyed(Order(6)),
         Shown(),
         {file + ":6: no '=' in this line, so no label key; by its place the whole line is ORV_LABEL_05"}},
        {"another key",
         Keyed(Order(0, 5)) + "MUSIC=" + Theirs(5) + "\n" + Keyed(Order(6)),
         Shown(),
         {file + ":6: no label key in this line; by its place it is ORV_LABEL_05"}},
        {"an empty text",
         Keyed(Order(0, 5)) + Key(5) + "=\n" + Keyed(Order(6)),
         Shown({{5, ""}}),
         {file +
          ":6: ORV_LABEL_05 is empty, so its prompt shows no text; write one after its '=', or delete the "
          "line for the built-in \"Music\""}},
        {"a line emptied",
         Keyed(Order(0, 5)) + "\r\n" + Keyed(Order(6)),
         Shown({{5, ""}}),
         {file + ":6: this line is empty; by its place it is ORV_LABEL_05, which shows nothing"}},
        {"blank lines among keyed ones", Keyed(Order(0, 10)) + "\n" + Keyed(Order(10)) + "\n\n", Shown(), {}},
        {"a comment on top",
         "# Deutsch\n" + Keyed(Order()),
         Shown(),
         {file + ":1: no '=' in this line, so no label key; the line is ignored"}},
        {"notes for translators above each line", KeyedWithNotes(Order()), Shown(), {}},
        {"a note for translators in the place of a label no key gives",
         "; Deutsch\n" + Keyed(Order(1)),
         Shown({{0, std::string(orv::BuiltInPromptLabel(0))}}),
         {file + ": no line gives ORV_LABEL_00; it shows the built-in \"Play guitar\""}},
        {"comments below",
         Keyed(Order()) + "# end\n# really\n",
         Shown(),
         {afterTheLabels + "no label key in this line" + pastTheLabels + " (and 1 more line like it)"}},
        // Old files without keys: each line is whole and the label of its place.
        {"an old file without keys", plain, plainShown, {keyless}},
        {"an old file with a line of 'key=text': the text after the '='",
         "Eins=" + plain,
         plainShown,
         {keyless,
          file + ":1: " + dropped + "ORV_LABEL_00: to show the whole line, write ORV_LABEL_00= before it"}},
        {"an old file's ';' line is the label of its place",
         "; " + plain,
         with(plainShown, 0, "; " + Theirs(0)),
         {keyless, file +
                       ":1: a ';' line is a note only in a file with label keys: here by its place it is "
                       "ORV_LABEL_00 and each label below comes a prompt late; delete the line, or key each "
                       "text (ORV_LABEL_00=...)"}},
        {"an old file, a line emptied",
         "\n" + plain.substr(plain.find('\n') + 1),
         with(plainShown, 0, ""),
         {keyless, file + ":1: this line is empty; by its place it is ORV_LABEL_00, which shows nothing"}},
        {"an old file, a line added",
         "Tanzen\n" + plain + "\n",
         added,
         {keyless, afterTheLabels + "no label key in this line" + pastTheLabels}},
        {"a short file without keys",
         "a=" + Theirs(0) + "\nb=" + Theirs(1) + "\n",
         BuiltInFrom(2, {Theirs(0), Theirs(1)}),
         {keyless,
          file + ":1: " + dropped + "ORV_LABEL_00: to show the whole line, write ORV_LABEL_00= before it",
          file + ":2: " + dropped + "ORV_LABEL_01: to show the whole line, write ORV_LABEL_01= before it",
          file + ": no line gives ORV_LABEL_02 to " + Key(kLabels - 1) +
              "; they show the built-in English labels"}},
        // UTF-16 without a byte order mark, told by the NUL beside each key letter, '=' and line end.
        {"UTF-16 LE without a mark", unmarked(Keyed(Order(), "\r\n"), Endian::Little), Shown(), {unmarkedLe}},
        {"UTF-16 BE without a mark", unmarked(Keyed(Order(), "\r\n"), Endian::Big), Shown(), {unmarkedBe}},
        {"UTF-16 LE without a mark, in Chinese",
         unmarked(Keyed(Order(), "\r\n", Chinese), Endian::Little),
         chineseShown,
         {unmarkedLe}},
        {"UTF-16 BE without a mark, in Chinese, an old file without keys",
         unmarked(chinesePlain, Endian::Big),
         chineseShown,
         {unmarkedBe, keyless}},
        {"UTF-8 in Chinese stays UTF-8", Keyed(Order(), "\n", Chinese), chineseShown, {}},
        {"a stray NUL in a UTF-8 file is a byte",
         Keyed(Order(0, 5)) + Key(5) + "=Mu" + std::string(1, '\0') + "sik\n" + Keyed(Order(6)),
         Shown({{5, std::string("Mu\0sik", 6)}}),
         {file + ":6: ORV_LABEL_05 holds a NUL byte, where the game's text ends: its prompt shows only what "
                 "stands before it; delete the NUL"}},
        {"saved as Windows-1252",
         Keyed(Order(0, 8)) + Key(8) +
             "=Zur\xFC"
             "ck\n" +
             Keyed(Order(9)),
         Shown({{8, "Zur\xFC"
                    "ck"}}),
         {file +
          ":9: ORV_LABEL_08 is not valid UTF-8, the text the game shows, so letters past ASCII may show "
          "wrong; save the file as UTF-8"}},
    };
    // Settings without a value give no warning, and LANGUAGE stays auto with no game language
    // known, so prompts.gxt2 is the file read. The lists in the cases therefore hold label
    // warnings alone. The loop never touches this file.
    Put("Orv.ini", "[SETTINGS]\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put(file, c.labels);
        EXPECT_EQ(Warnings(), c.warnings);
        std::vector<std::string> shown;
        // Reads the report that Warnings has just built, so it has to follow that call. The NUL
        // case expects all six bytes of its text, so the strings must not be cut at the NUL.
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) shown.emplace_back(report->labels.Text(n));
        EXPECT_EQ(shown, c.shown);
    }
    // Notepad's "Save as" adds .txt to a new file's name, and Windows hides it.
    Put(file, kNoFile);
    // The real file was removed first, so the .txt is the only one there. Further down the real
    // file comes back beside it, and the warning changes from a missing file to two files that
    // look alike.
    Put(file + ".txt", Keyed(Order()));
    EXPECT_EQ(Warnings(),
              std::vector<std::string>{file + ": not found, but prompts.gxt2.txt is there (Windows hides "
                                              "the .txt): take the .txt off its name; every prompt "
                                              "shows its built-in English label"});
    // The same beside the file the game reads: the player may be editing the other.
    Put(file, Keyed(Order()));
    EXPECT_EQ(Warnings(), std::vector<std::string>{file + ": prompts.gxt2.txt stands beside it too, which "
                                                          "Windows shows by the same name; the game reads "
                                                          "only this one: keep one, with your edits"});
    // In lml itself, outside the folder Orv, where the game never looks.
    Put(file + ".txt", kNoFile);
    // Both names in lml/Orv have to be gone, so that the only label file left is the one in lml
    // and the hint about the wrong folder is what remains to be said.
    Put(file, kNoFile);
    Put("lml/prompts.gxt2", Keyed(Order()));
    EXPECT_EQ(Warnings(), std::vector<std::string>{
                              file + ": not found, but lml/prompts.gxt2 is there, outside the folder "
                                     "Orv: move it into lml/Orv/; every prompt shows its built-in "
                                     "English label"});
    Put("lml/prompts.gxt2", kNoFile);
}

// Compares the whole log as one text, so a change to any line, its wording or its place in the log
// has to be made here too. Settings beyond the four written out come from the table and need no
// edit.
TEST_F(GameFolder, TheReportNamesTheFullPathsTheSettingsAndTheLabels) {
    Put("Orv.ini", "[SETTINGS]\nPROMPTS_HOTKEY=114\nCLEANER_HORSES=1\n");
    Put("lml/Orv/prompts.gxt2", Labels(kLabels));
    // Fills the library's settings and the report that the next lines use, and shows that these
    // files alone give no warning. The one warning expected in the log therefore comes from the
    // game's language.
    ASSERT_TRUE(Warnings().empty());
    const int32_t french = 1; // a game in French, with no French label file in the folder: told
    // Builds the same report again, now with the game's language, which Warnings does not pass.
    // With LANGUAGE at auto, language 1 makes fr-FR the wanted file: its two places are tried
    // first and not found, then lml/Orv/prompts.gxt2 serves.
    orv::BuildLoadReport(orv::library.settings, *report, &french);
    char text[8192];
    orv::TextOut out{text, sizeof text};
    orv::FormatLoadLog(*report, "C:\\game\\ScriptHookRDR2.dll", out);
    const std::string here = fs::current_path().string();
    // The settings after those written out, at their defaults, from the table.
    const std::string moreSettings = orvtest::SettingsPastWrittenOut(
        "  ", " = ", [](const orv::SettingRow& row) { return orvtest::DefaultTold(row) + "\n"; });
    EXPECT_EQ(std::string(text), "Orv " ORV_VERSION "\n"
                                 "written: 2026-12-18 21:40:05, at the script's start\n"
                                 "plug-in: built into orv-sim (no Orv.asi file), its folder " +
                                     here +
                                     "\n"
                                     "host: found, C:\\game\\ScriptHookRDR2.dll\n"
                                     "settings file: " +
                                     here + "/Orv.ini (found)\n" + "label file: " + here +
                                     "/lml/Orv/prompts.fr-FR.gxt2 (not found)\n" + "label file: " + here +
                                     "/prompts.fr-FR.gxt2 (not found)\n" + "label file: " + here +
                                     "/lml/Orv/prompts.gxt2 (found)\n"
                                     "settings:\n"
                                     "  PROMPTS_HOTKEY = 114 (F3)\n"
                                     "  CLEANER_HORSES = 1 (on)\n"
                                     "  DISABLE_COMBAT_MUSIC = 0 (off)\n"
                                     "  LANGUAGE = auto (the game's language)\n" +
                                     moreSettings +
                                     "game language: 1 (fr-FR)\n"
                                     "labels: fr-FR, no file of its own, so from " +
                                     here + "/lml/Orv/prompts.gxt2\n" + "warnings:\n  " + here +
                                     "/lml/Orv/prompts.fr-FR.gxt2: not found; the fr-FR prompts show "
                                     "prompts.gxt2's labels (English as shipped); copy prompts.fr-FR.gxt2 "
                                     "from the package here\n");
    // A new TextOut starts again at the beginning of `text`. With the old one the labels would be
    // added after the log and share the room that is left.
    out = orv::TextOut{text, sizeof text};
    sim::FormatLabels(*report, out);
    const std::string labels = text;
    EXPECT_NE(labels.find("  ORV_LABEL_08  \"label 9\"\n                close the menu"), std::string::npos)
        << labels;
    EXPECT_NE(labels.find("  " + Key(kLabels - 1) + "  \"label " + kLast + "\"\n"), std::string::npos)
        << labels;
    EXPECT_EQ(labels.find("Prompt"), std::string::npos) << "the code's names stay out: " << labels;
}

// Which log it is and what the game said: when and why it was written (the simulator's clock stands
// still), and the game's language by its code, or what an answer that is none counts as.
TEST_F(GameFolder, TheLogTellsWhenAndWhyItWasWrittenAndTheGamesLanguageByItsCode) {
    using orv::LogReason;
    const char* const start = "at the script's start";
    const char* const saved = "after Orv.ini was saved";
    const std::string none =
        " (not one of the " + orvtest::NumberWord(orv::kLanguageCount) + " languages; counts as en-US)";
    // Languages count from 0, so `last` is the highest valid number and `past` the first that is
    // none. Together with -1 the cases cover both edges of the range.
    const int32_t last = static_cast<int32_t>(orv::kLanguageCount) - 1, past = last + 1;
    struct Case {
        LogReason reason;
        int32_t game;
        const char* written;
        std::string language;
    };
    // SettingsReloaded and SettingsUnread share one wording, so the log does not tell them apart
    // in this line. An invalid language keeps its number in the text, "-1" for instance, and
    // counts as en-US.
    const std::vector<Case> cases = {
        {LogReason::Start, 0, start, "0 (en-US)"},
        {LogReason::SettingsReloaded, 1, saved, "1 (fr-FR)"},
        {LogReason::SettingsUnread, last, saved,
         std::to_string(last) + " (" + orv::kLanguageCodes[last] + ")"},
        {LogReason::Start, past, start, std::to_string(past) + none},
        {LogReason::Start, -1, start, "-1" + none},
    };
    Put("Orv.ini", "[SETTINGS]\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        report = std::make_unique<orv::LoadReport>();
        // Uses default settings instead of reading the folder's, so LANGUAGE is auto in each case
        // and only the game's answer and the reason vary.
        orv::BuildLoadReport(orv::Settings{}, *report, &c.game);
        char text[8192];
        orv::TextOut out{text, sizeof text};
        orv::FormatLoadLog(*report, nullptr, out, c.reason);
        const std::string log = text;
        // rfind with position 0 tests the start of the log only. The rest is left open, since the
        // places and warnings that follow change with the language.
        EXPECT_EQ(log.rfind("Orv " ORV_VERSION "\nwritten: 2026-12-18 21:40:05, " + std::string(c.written) +
                                "\nplug-in: built into orv-sim (no Orv.asi file), its folder " +
                                fs::current_path().string() + "\n",
                            0),
                  0u)
            << log;
        // The line feeds on both sides make this match a whole line, so "1 (fr-FR)" cannot be
        // found inside a longer number or before further text.
        EXPECT_NE(log.find("\ngame language: " + c.language + "\n"), std::string::npos) << log;
    }
}

// A copy that stands down says so in its own Orv.log, under the same head.
TEST_F(GameFolder, TheLogOfACopyThatStandsDownNamesTheCopyThatRuns) {
    orv::WriteSecondCopyLog("C:\\Games\\RDR2\\Orv.asi");
    std::ifstream in(dir / "Orv.log", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The complete log: no settings, places or labels follow, because a copy that stands down has
    // loaded none to report.
    EXPECT_EQ(log, "Orv " ORV_VERSION "\n"
                   "written: 2026-12-18 21:40:05, when the game loaded this copy\n"
                   "plug-in: built into orv-sim (no Orv.asi file), its folder " +
                       fs::current_path().string() +
                       "\n"
                       "another copy of Orv already runs in this game: C:\\Games\\RDR2\\Orv.asi\n"
                       "this copy does nothing; keep one of the two\n");
}

// The shipped game folder with LANGUAGE set to each language, in any letter case: `orv-sim check` reads
// that language's shipped file and finds nothing to warn about.
TEST_F(GameFolder, EveryShippedLanguagePassesCheckWithoutAWarning) {
    // The scratch folder already has lml/Orv, so the copy has to merge into it: `recursive` goes
    // down into the folders and `overwrite_existing` replaces files of the same name instead of
    // failing.
    fs::copy(ORV_SOURCE_DIR "/dist", dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (size_t i = 0; i < orv::kLanguageCount; ++i) {
        std::string code = orv::kLanguageCodes[i];
        SCOPED_TRACE(code);
        // Language 0 has the file without a code in its name. The name is put together before the
        // code's letters are changed below, so the test expects the shipped spelling whatever
        // Orv.ini says.
        const std::string file = i == 0 ? "lml/Orv/prompts.gxt2" : "lml/Orv/prompts." + code + ".gxt2";
        // Every second language gets a capital first letter: fr-FR, number 1, is written Fr-FR.
        // The sum works only for codes that begin with a small letter from a to z.
        if (i % 2 == 1) code[0] = static_cast<char>(code[0] - 'a' + 'A');
        Put("Orv.ini", "[SETTINGS]\nLANGUAGE=" + code + "\n");
        EXPECT_EQ(Warnings(), std::vector<std::string>{});
        EXPECT_EQ(report->settings.language, static_cast<int>(i));
        EXPECT_EQ(report->labelPlaces.Used(), (dir / file).string());
    }
}

// Six bytes hold five characters and the closing NUL. "abc" leaves room for two, so of "-12345"
// only "-1" goes in, and "more" finds no room. `size` counts the characters without the NUL, hence
// 5.
TEST(TextOut, CutsWhatDoesNotFitAndStaysTerminated) {
    char small[6];
    orv::TextOut out{small, sizeof small};
    out.Add("abc");
    out.AddInt(-12345);
    EXPECT_STREQ(small, "abc-1");
    out.Add("more");
    EXPECT_STREQ(small, "abc-1");
    EXPECT_EQ(out.size, 5u);
}

// Orv.log at script start, through the substitute host.
struct LoadLog : orvtest::SimTest {
    orvtest::ScratchFolder scratch{"orv-log-"};
    const fs::path& dir = scratch.dir;

    // Runs the plug-in from load to unload in a fresh world and returns what the game was asked to
    // do. Starting fresh makes two records comparable, and unloading lets the next call load the
    // plug-in again. Orv.log stays in the folder for the test to read.
    std::string FirstFrame() {
        Fresh();
        sim::LoadPlugin(world, nullptr);
        Run(2);
        sim::UnloadPlugin();
        return world.record.text;
    }
};

// Runs the plug-in three times over the same Orv.ini: with a log that can be written, with the log
// deleted while the frames run, and with a folder in the log's place. The order matters, as each
// part starts from what the last one left in the folder.
TEST_F(LoadLog, TheScriptStartWritesTheLogOnceAndTheRecordIsTheSameWhetherOrNotItCanBeWritten) {
    // 300 is past the last key code, 254, so the log gets a warnings section to check as well as
    // the setting's own line.
    std::ofstream(dir / "Orv.ini") << "[SETTINGS]\nPROMPTS_HOTKEY=300\n";
    // Kept until the end, where it is compared with the record of a run that cannot write its log.
    const std::string written = FirstFrame();
    std::ifstream in(dir / "Orv.log", std::ios::binary);
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.rfind("Orv " ORV_VERSION "\n", 0), 0u) << log;
    EXPECT_NE(log.find("settings file: " + (dir / "Orv.ini").string() + " (found)\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("label file: " + (dir / "lml/Orv/prompts.gxt2").string() + " (not found)\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("  PROMPTS_HOTKEY = 300 (no key can match it)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("warnings:\n  " + (dir / "Orv.ini").string() + ":2: PROMPTS_HOTKEY is 300"),
              std::string::npos)
        << log;

    // The frame loop never rewrites it.
    fs::remove(dir / "Orv.log");
    // Loads again without Fresh. The first frame gives the script its start, at which it writes
    // the log; that file is then deleted, so one found after the next frames could only come from
    // the loop.
    sim::LoadPlugin(world, nullptr);
    Run(1);
    fs::remove(dir / "Orv.log");
    Run(3);
    EXPECT_FALSE(fs::exists(dir / "Orv.log"));
    sim::UnloadPlugin();

    // A log that cannot be written changes nothing the game sees.
    fs::create_directory(dir / "Orv.log");
    // A folder named Orv.log cannot be opened as a file, so writing fails. The deletion above has
    // to come first, as the folder could not be made while a file of that name stood there.
    // Settings and labels are the same as in the first run, so the records have to be equal.
    EXPECT_EQ(FirstFrame(), written);
}

} // namespace
