// Orv.ini as players write it: a hotkey by its key's name, options as words, and what the load report
// says about a value the plug-in reads other than its writer may have meant.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/languages.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "number_words.h"
#include "setting_texts.h"
#include "sim_fixture.h"
#include "text/key_names.h"
#include "utf16.h"

namespace {

// One Orv.ini seen from both sides: the values the plug-in would use and what the report tells the
// player about them. Tests compare both, so a right value with a wrong or surplus warning still
// fails.
struct Read {
    orv::Settings settings;
    std::vector<std::string> warnings; // "Orv.ini: ..." with the folder left out
};

// Runs `file` through the same two steps in turn, ReadSettings and then BuildLoadReport on its
// result. The path .\Orv.ini is relative, so the scratch folder has to be the current directory
// while this runs.
Read ReadFile(const std::string& file) {
    orvtest::ScratchFolder scratch{"orv-words-"};
    // The unnamed stream is closed at the end of this statement, so the bytes are on disk before
    // ReadSettings opens the file. Binary mode keeps \n, \r\n, NUL and Ctrl-Z exactly as a case
    // spells them.
    std::ofstream(scratch.dir / "Orv.ini", std::ios::binary) << file;
    Read r;
    r.settings = orv::ReadSettings(".\\Orv.ini");
    auto report = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(r.settings, *report);
    for (std::size_t i = 0; i < report->warnings.count; ++i) {
        // The report can hold warnings about other files too; they are left out so that a case
        // lists just what Orv.ini causes.
        if (report->warnings.list[i].file != orv::ReportFile::Settings) continue;
        char text[1024];
        orv::TextOut t{text, sizeof text};
        orv::FormatWarning(*report, report->warnings.list[i], t);
        std::string s = text;
        // Cuts up to the last '/' in the whole text, so "/tmp/x/Orv.ini:2: ..." becomes
        // "Orv.ini:2: ...". Without a slash rfind gives npos, npos + 1 wraps to 0 and nothing is
        // erased. A case whose warning quotes a slash of its own would be cut at that one instead.
        s.erase(0, s.rfind('/') + 1);
        // The note flag is turned into a prefix, so comparing the strings also checks whether a
        // line is told as a note or as a warning.
        r.warnings.push_back(report->warnings.list[i].note ? "note: " + s : s);
    }
    return r;
}

// Joins n copies of s, for cases that need many lines; n of zero or less gives an empty string.
std::string Repeated(const std::string& s, int n) {
    std::string out;
    while (n-- > 0) out += s;
    return out;
}

Read ReadFolder(const std::string& ini) { return ReadFile("[SETTINGS]\r\n" + ini + "\r\n"); }

// Checks the number stored for PROMPTS_HOTKEY together with the complete list of warnings, for
// names, decimal and hexadecimal codes, and values that are neither.
TEST(SettingsWords, TheHotkeyByNameOrByCode) {
    struct Case {
        const char* line;
        int32_t hotkey;
        std::vector<std::string> warnings;
    };
    // Tail of the warning for a value that is neither a name nor a number. It follows the quoted
    // value, and the stored hotkey is then 0.
    const std::string neither =
        "is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt lists them) nor "
        "key code, so the keyboard never opens a menu";
    // Tail of the warning for a number outside 1 to 254. The number itself is still stored, as the
    // rows for 255 and -1 show; it is not replaced by the default.
    const std::string noKey =
        ", but key codes are 1 to 254, so the keyboard never opens a menu: give a key's "
        "name (Y, F5) or its code (89 for Y)";
    // Letters stand for their ASCII codes, so G is 71 (0x47) and Y is 89 (0x59). Function keys run
    // on from F1 at 112: F5 is 112 + 4 = 116 and F24 is 112 + 23 = 135. 254 and 255 test the upper
    // bound from both sides. 0abc earns two warnings, one for the text after the number and one
    // because the resulting 0 is no key code, whereas 0X47 also reads as 0 but gets a single one.
    const std::vector<Case> cases = {
        {"PROMPTS_HOTKEY=89", 89, {}},
        {"PROMPTS_HOTKEY=0x59", 89, {}},
        {"PROMPTS_HOTKEY=G", 71, {}},
        {"PROMPTS_HOTKEY= g ", 71, {}},
        {"PROMPTS_HOTKEY=\"G\"", 71, {}},
        {"PROMPTS_HOTKEY=F5", 116, {}},
        {"PROMPTS_HOTKEY=f24", 135, {}},
        {"PROMPTS_HOTKEY=NumPad0", 0x60, {}},
        {"PROMPTS_HOTKEY=NUMPAD9", 0x69, {}},
        {"PROMPTS_HOTKEY=Space", 0x20, {}},
        {"PROMPTS_HOTKEY=PageDown", 0x22, {}},
        {"PROMPTS_HOTKEY=backspace", 0x08, {}},
        {"PROMPTS_HOTKEY=F25", 0, {"Orv.ini:2: PROMPTS_HOTKEY=F25 " + neither}},
        {"PROMPTS_HOTKEY=F05", 0, {"Orv.ini:2: PROMPTS_HOTKEY=F05 " + neither}},
        {"PROMPTS_HOTKEY=G5", 0, {"Orv.ini:2: PROMPTS_HOTKEY=G5 " + neither}},
        {"PROMPTS_HOTKEY=Shift", 0, {"Orv.ini:2: PROMPTS_HOTKEY=Shift " + neither}},
        {"PROMPTS_HOTKEY=Ctrl+G", 0, {"Orv.ini:2: PROMPTS_HOTKEY=Ctrl+G " + neither}},
        {"PROMPTS_HOTKEY=5",
         5,
         {"Orv.ini:2: PROMPTS_HOTKEY=5 is the key code 5, not the 5 key, which is 53"}},
        {"PROMPTS_HOTKEY=7l",
         7,
         {"Orv.ini:2: PROMPTS_HOTKEY=7l reads as 7; the text after the number is ignored"}},
        {"PROMPTS_HOTKEY=0", 0, {"Orv.ini:2: PROMPTS_HOTKEY is 0" + noKey}},
        {"PROMPTS_HOTKEY=254", 254, {}},
        {"PROMPTS_HOTKEY=255", 255, {"Orv.ini:2: PROMPTS_HOTKEY is 255" + noKey}},
        {"PROMPTS_HOTKEY=-1", -1, {"Orv.ini:2: PROMPTS_HOTKEY is -1" + noKey}},
        // The profile API reads a prefix in small letters only: one warning, saying how to write it.
        {"PROMPTS_HOTKEY=0X47", 0, {"Orv.ini:2: PROMPTS_HOTKEY=0X47 reads as 0; write 0x47"}},
        {"PROMPTS_HOTKEY=10X47",
         10,
         {"Orv.ini:2: PROMPTS_HOTKEY=10X47 reads as 10; the text after the number is ignored"}},
        {"PROMPTS_HOTKEY=0abc",
         0,
         {"Orv.ini:2: PROMPTS_HOTKEY=0abc reads as 0; the text after the number is ignored",
          "Orv.ini:2: PROMPTS_HOTKEY is 0" + noKey}},
        // No value, or none but blanks or quotes, gives the default, as Wine's profile API does.
        {"PROMPTS_HOTKEY=",
         89,
         {"note: Orv.ini:2: PROMPTS_HOTKEY has no value, so the default is used: 89 (Y)"}},
        {"PROMPTS_HOTKEY",
         89,
         {"note: Orv.ini:2: PROMPTS_HOTKEY has no value, so the default is used: 89 (Y)"}},
        {"PROMPTS_HOTKEY= \"\"",
         89,
         {"note: Orv.ini:2: PROMPTS_HOTKEY has no value, so the default is used: 89 (Y)"}},
    };
    for (const Case& c : cases) {
        const Read r = ReadFolder(c.line);
        EXPECT_EQ(r.settings.promptsHotkey, c.hotkey) << c.line;
        // Whole lists are compared, so the number of warnings and their order count as well as
        // their words. An empty expected list demands silence.
        EXPECT_EQ(r.warnings, c.warnings) << c.line;
    }
}

// An empty value is told as a note: the game uses the default, as a player who cleared it most
// likely wants.
std::string NoteOrNot(const std::string& told) { return told.rfind(" has no value", 0) == 0 ? "note: " : ""; }

TEST(SettingsWords, OptionsAsWordsOrNumbers) {
    struct Case {
        const char* value;
        // The stored number, not a plain truth value: "2" is kept as 2 although the report says it
        // counts as on.
        int32_t on;
        const char* warning; // after "Orv.ini:2: CLEANER_HORSES", or null
    };
    // The words work in any letter case. A value starting with digits is read up to the first
    // character that does not fit, so 1x gives 1 and 0X1 stops at the X and gives 0. An unknown
    // word gives 0, which is off.
    const std::vector<Case> cases = {
        {"1", 1, nullptr},
        {"0", 0, nullptr},
        {"yes", 1, nullptr},
        {"ON", 1, nullptr},
        {"True", 1, nullptr},
        {"no", 0, nullptr},
        {"Off", 0, nullptr},
        {"false", 0, nullptr},
        {"maybe", 0, "=maybe is not on or off, yes or no, true or false, 1 or 0; it counts as off"},
        {"1x", 1, "=1x reads as 1; the text after the number is ignored"},
        {"2", 2, " is 2, not 0 or 1; it counts as on"},
        {"0X1", 0, "=0X1 reads as 0; write 0x1"},
        {"", 0, " has no value, so the default is used: 0"},
    };
    for (const Case& c : cases) {
        // Both options go through the same rows, so they must share their wording and the default
        // 0 that the empty value expects.
        for (const char* key : {"CLEANER_HORSES", "DISABLE_COMBAT_MUSIC"}) {
            const Read r = ReadFolder(std::string(key) + "=" + c.value);
            const orv::Settings& s = r.settings;
            // The key decides which field to look at: CLEANER_HORSES sets cleanerHorses, and the
            // other key of the loop sets disableCombatMusic.
            EXPECT_EQ(std::string(key) == "CLEANER_HORSES" ? s.cleanerHorses : s.disableCombatMusic, c.on)
                << key << "=" << c.value;
            std::vector<std::string> expected;
            // For an empty value this builds "note: Orv.ini:2: CLEANER_HORSES has no value, so the
            // default is used: 0"; for 2 there is no "note: " in front. A null warning leaves the
            // list empty.
            if (c.warning) expected.push_back(NoteOrNot(c.warning) + "Orv.ini:2: " + key + c.warning);
            EXPECT_EQ(r.warnings, expected) << key << "=" << c.value;
        }
    }
}

// LANGUAGE: auto or one of the game's codes, in any letter case; anything else is told and is auto.
TEST(SettingsWords, TheLanguageByItsCodeOrAuto) {
    struct Case {
        // A std::string rather than a pointer, because the rows added below come from strings that
        // live for a single pass of their loop.
        std::string value;
        int language;        // a row of the codes, or -1: auto
        const char* warning; // after "Orv.ini:2: LANGUAGE", or null
    };
    // The count of languages is put in as a word from the table's size, so a new language changes
    // the expected text along with it.
    const std::string badText = " is not auto or a language code such as fr-FR (Orv.ini lists the " +
                                orvtest::NumberWord(orv::kLanguageCount) + "); it counts as auto";
    // This pointer doubles as a marker: the check below compares addresses, not words. badText
    // must therefore stay unchanged and alive until the last case has run, and rows that expect
    // this text must use `bad` itself, not a copy of the words.
    const char* const bad = badText.c_str();
    // Rows of the codes count from 0, so fr-FR is 1 and ja-JP is 10. Blanks and quotes around a
    // code are dropped, but a near miss such as fr, fr_FR or "fr-FR;" is not repaired. The row's
    // number is no value either: "1" is told and counts as auto.
    std::vector<Case> cases = {
        {"auto", -1, nullptr},
        {"AUTO", -1, nullptr},
        {"", -1, " has no value, so the default is used: auto"},
        {" fr-FR ", 1, nullptr},
        {"\"ja-JP\"", 10, nullptr},
        {"fr", -1, bad},
        {"fr_FR", -1, bad},
        {"fr-FR;", -1, bad},
        {"en-GB", -1, bad},
        {"français", -1, bad},
        {"1", -1, bad},
        {"automatic", -1, bad},
    };
    // Adds four rows for each code in the table, so a new language is tested without a change
    // here.
    for (size_t i = 0; i < orv::kLanguageCount; ++i) {
        const std::string code = orv::kLanguageCodes[i];
        std::string lower = code, upper = code, swapped = code;
        for (size_t k = 0; k < code.size(); ++k) {
            // std::tolower and its kin are undefined for negative values other than EOF, which a
            // plain char can hold, hence the cast.
            const auto c = static_cast<unsigned char>(code[k]);
            lower[k] = static_cast<char>(std::tolower(c));
            upper[k] = static_cast<char>(std::toupper(c));
            swapped[k] = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c)); // FR-fr
        }
        // The expected value is the code's own row, i, whichever way its letters are written.
        for (const std::string& v : {code, lower, upper, swapped})
            cases.push_back({v, static_cast<int>(i), nullptr});
    }
    for (const Case& c : cases) {
        const Read r = ReadFolder("LANGUAGE=" + c.value);
        EXPECT_EQ(r.settings.language, c.language) << c.value;
        std::vector<std::string> expected;
        // The `bad` text quotes the value after an '=', as in "LANGUAGE=fr is not auto ...", while
        // the text for an empty value follows the key directly. The address tells the two forms
        // apart.
        if (c.warning == bad)
            expected.push_back("Orv.ini:2: LANGUAGE=" + c.value + bad);
        else if (c.warning)
            expected.push_back(NoteOrNot(c.warning) + "Orv.ini:2: LANGUAGE" + c.warning);
        EXPECT_EQ(r.warnings, expected) << c.value;
    }
}

// Covers the structure of the file rather than single values: missing, misspelled or repeated
// headers and keys, encodings, stray bytes, and very long lines or files.
TEST(SettingsWords, LinesThePlugInReadsOtherThanTheirWriterMeant) {
    using orvtest::Endian;
    struct Case {
        const char* name;
        // The complete file, headers included, so line numbers in the expected warnings count from
        // its first byte.
        std::string file;
        int32_t hotkey;
        std::vector<std::string> warnings;
    };
    // Shared middle of the warnings for a setting outside the section read; the advice that
    // follows it depends on where the key stands.
    const std::string unread = ", so the game does not read it; ";
    // The keys after the three written out, from the table, the last after "and".
    std::string lastKeys;
    // Starts at the fourth row, since the expected text spells out the first three in table order.
    // With four rows the result is " and " plus the fourth key; with five it is ", ", the fourth
    // key, " and " and the fifth.
    for (std::size_t i = 3; i < orv::kSettingCount; ++i)
        lastKeys += (i + 1 == orv::kSettingCount ? " and " : ", ") + std::string(orv::kSettingRows[i].key);
    const std::string noSection = ", so the game reads none of its keys; put the line [SETTINGS] above them";
    // It names no line, because the encoding concerns the file as a whole.
    const std::string utf16 =
        "Orv.ini: is UTF-16 without a byte order mark, so the game reads none of it; save "
        "it as UTF-8 or ANSI (Notepad: Save As, Encoding)";
    // One text for the UTF-16 cases: with a byte order mark it gives 71, without one nothing is
    // read and the hotkey stays 89.
    const std::string wide = "[SETTINGS]\r\nPROMPTS_HOTKEY=71\r\n";
    const std::vector<Case> cases = {
        {"another section's name",
         "; mine\n[CONFIG]\nPROMPTS_HOTKEY=71\n",
         89,
         {"Orv.ini:2: has no [SETTINGS] section (it has [CONFIG])" + noSection,
          "Orv.ini:3: PROMPTS_HOTKEY is under [CONFIG]" + unread + "move it to [SETTINGS]"}},
        {"no section header at all",
         "PROMPTS_HOTKEY=71\r\n",
         89,
         {"Orv.ini: has no [SETTINGS] line" + noSection, "Orv.ini:1: PROMPTS_HOTKEY stands above [SETTINGS]" +
                                                             unread + "move it below the [SETTINGS] line"}},
        {"a setting above the section",
         "prompts_hotkey=71\n[SETTINGS]\nCLEANER_HORSES=1\n",
         89,
         {"Orv.ini:1: PROMPTS_HOTKEY stands above [SETTINGS]" + unread +
          "move it below the [SETTINGS] line"}},
        {"a setting under another section, after the one read",
         "[SETTINGS]\nPROMPTS_HOTKEY=71\n[OTHER]\nLanguage=fr-FR\nFOO=1\n",
         71,
         {"Orv.ini:4: LANGUAGE is under [OTHER]" + unread + "move it to [SETTINGS]"}},
        {"a second SETTINGS section",
         "[SETTINGS]\nPROMPTS_HOTKEY=71\n[OTHER]\n[settings]\nprompts_hotkey=72\nLANGUAGE=fr-FR\nBAR=1\n",
         71,
         {"Orv.ini:5: PROMPTS_HOTKEY is in a second [SETTINGS] section" + unread + "the one on line 2 counts",
          "Orv.ini:6: LANGUAGE is in a second [SETTINGS] section" + unread +
              "move it to the first, on line 1"}},
        {"saved as UTF-16 LE without a byte order mark",
         orvtest::Utf16Bytes(orvtest::Utf16Units(wide), Endian::Little, false),
         89,
         {utf16}},
        {"saved as UTF-16 BE without a byte order mark",
         orvtest::Utf16Bytes(orvtest::Utf16Units(wide), Endian::Big, false),
         89,
         {utf16}},
        {"saved as UTF-16 with its byte order mark", orvtest::Utf16(wide, Endian::Little), 71, {}},
        {"a bad value is told at the line the game reads it from",
         "[SETTINGS]\nPROMPTS_HOTKEY=300\nLANGUAGE=fr\nPROMPTS_HOTKEY=71\n",
         300,
         {"Orv.ini:2: PROMPTS_HOTKEY is 300, but key codes are 1 to 254, so the keyboard never opens a menu: "
          "give a key's name (Y, F5) or its code (89 for Y)",
          "Orv.ini:3: LANGUAGE=fr is not auto or a language code such as fr-FR (Orv.ini lists the " +
              orvtest::NumberWord(orv::kLanguageCount) + "); it counts as auto",
          "Orv.ini:4: PROMPTS_HOTKEY is given again; the first, on line 2, counts"}},
        {"a misspelled key",
         "[SETTINGS]\r\nPROMPT_HOTKEY=71\r\n",
         89,
         {"Orv.ini:2: PROMPT_HOTKEY is not a setting; did you mean PROMPTS_HOTKEY?"}},
        {"a key far from every setting",
         "[Settings]\nVOLUME=3\n",
         89,
         {"Orv.ini:2: VOLUME is not a setting (the settings are PROMPTS_HOTKEY, CLEANER_HORSES, "
          "DISABLE_COMBAT_MUSIC" +
          lastKeys + ")"}},
        {"a word of a key left out",
         "[SETTINGS]\nHOTKEY=G\nCOMBAT_MUSIC=1\n",
         89,
         {"Orv.ini:2: HOTKEY is not a setting; did you mean PROMPTS_HOTKEY?",
          "Orv.ini:3: COMBAT_MUSIC is not a setting; did you mean DISABLE_COMBAT_MUSIC?"}},
        {"a misspelled LANGUAGE",
         "[SETTINGS]\nLANGAUGE=fr-FR\n",
         89,
         {"Orv.ini:2: LANGAUGE is not a setting; did you mean LANGUAGE?"}},
        {"a key given twice",
         "[SETTINGS]\nPROMPTS_HOTKEY=71\n\nprompts_hotkey=72\n",
         71,
         {"Orv.ini:4: PROMPTS_HOTKEY is given again; the first, on line 2, counts"}},
        // A header or key stands wherever it is in a line of any length, and every line is counted.
        {"a header whose name runs on to a ] past the 80th byte",
         "[SETTINGS] ; Orv 1.1.0: the keys and their values are in Orv-README.txt "
         "[Settings]\nPROMPTS_HOTKEY=G\n",
         89,
         {"Orv.ini:1: a section's name runs to the last ] of its line, so this one is SETTINGS] ; Orv 1.1.0: "
          "the keys and ... and the game reads none of the keys under it; leave no ] after [SETTINGS] on "
          "this "
          "line",
          "Orv.ini:2: PROMPTS_HOTKEY is under [SETTINGS] ; Orv 1.1.0: the keys and ...]" + unread +
              "mend the header on line 1"}},
        {"a header indented by 80 blanks", std::string(80, ' ') + "[SETTINGS]\nPROMPTS_HOTKEY=G\n", 71, {}},
        {"a key indented by 100 blanks",
         "[SETTINGS]\n" + std::string(100, ' ') + "PROMPTS_HOTKEY=G\nPROMPTS_HOTKEY=H\n",
         71,
         {"Orv.ini:3: PROMPTS_HOTKEY is given again; the first, on line 2, counts"}},
        {"an indented header, then a second",
         std::string(100, '\t') + "[SETTINGS]\nPROMPTS_HOTKEY=G\n[SETTINGS]\nPROMPTS_HOTKEY=H\n",
         71,
         {"Orv.ini:4: PROMPTS_HOTKEY is in a second [SETTINGS] section" + unread +
          "the one on line 2 counts"}},
        {"16 lines of = before a setting's key elsewhere",
         "[SETTINGS]\n" + Repeated("==========\n", 16) + "[OTHER]\nPROMPTS_HOTKEY=G\n",
         89,
         {"Orv.ini:19: PROMPTS_HOTKEY is under [OTHER]" + unread + "move it to [SETTINGS]"}},
        {"more lines to tell than the scan keeps, then the section read ends",
         "[SETTINGS]\n" + Repeated("PROMPTS_HOTKEY=G\n", 18) + "[OTHER]\nCLEANER_HORSES=1\n", 71,
         [] {
             std::vector<std::string> w;
             for (int line = 3; line <= 18; ++line)
                 w.push_back("Orv.ini:" + std::to_string(line) +
                             ": PROMPTS_HOTKEY is given again; the first, on line 2, counts");
             w.push_back("Orv.ini: lines past 18 were not checked for more such keys; mend those above and "
                         "check again");
             return w;
         }()},
        {"a warning past line 65,535 names its line",
         "[SETTINGS]" + Repeated("\n", 70000) + "PROMPTS_HOTKEY=nokey\n",
         0,
         {"Orv.ini:70001: PROMPTS_HOTKEY=nokey is no key name (such as Y, F5, NUMPAD1, SPACE; Orv-README.txt "
          "lists them) nor key code, so the keyboard never opens a menu"}},
        // Ctrl-Z is a blank to the profile API, around a value and alone on a line.
        {"Ctrl-Z after a value and alone at the end", "[SETTINGS]\r\nPROMPTS_HOTKEY=G\x1A\r\n\x1A", 71, {}},
        // UTF-16 told by the encoding's evidence, not by a NUL at the start.
        {"a NUL line at the start of an ASCII file",
         std::string(1, '\0') + "\n[SETTINGS]\nPROMPTS_HOTKEY=G\n",
         71,
         {"Orv.ini:1: this line holds a NUL byte, where the game's reading of a name stops; delete it (an "
          "editor may show it as a blank or not at all)"}},
        {"UTF-16 LE without a byte order mark, its first letters not ASCII",
         orvtest::Utf16Bytes(orvtest::Utf16Units("Настройки\n[SETTINGS]\nPROMPTS_HOTKEY=G\n"), Endian::Little,
                             false),
         89,
         {utf16}},
        // A header mistyped: the fix is to mend it, and the keys under it say so.
        {"a header one letter short",
         "[SETTING]\nPROMPTS_HOTKEY=G\n",
         89,
         {"Orv.ini:1: [SETTING] is not [SETTINGS], so the game reads none of the keys under it; rename it "
          "[SETTINGS]",
          "Orv.ini:2: PROMPTS_HOTKEY is under [SETTING]" + unread + "mend the header on line 1"}},
        {"a header without its ]",
         "[SETTINGS\nPROMPTS_HOTKEY=G\n",
         89,
         {"Orv.ini:1: [SETTINGS lacks its closing ], so it is no header and the game reads none of the keys "
          "below it; write [SETTINGS]",
          "Orv.ini:2: PROMPTS_HOTKEY is under the line [SETTINGS" + unread + "mend the header on line 1"}},
        {"notes and other sections are no keys",
         "; a note\n[SETTINGS]\n# PROMPTS_HOTKEY=72\n;x=1\n[OTHER]\nFOO=1\n",
         89,
         {}},
        {"other programs' keys outside the section read",
         "A=1\n[SETTINGS]\n[SETTINGS]\nBAR=1\n[X]\nB=2\n",
         89,
         {}},
    };
    for (const Case& c : cases) {
        // ReadFile rather than ReadFolder, since a header put in front would hide the header
        // faults these cases are about and shift their lines.
        const Read r = ReadFile(c.file);
        EXPECT_EQ(r.settings.promptsHotkey, c.hotkey) << c.name;
        EXPECT_EQ(r.warnings, c.warnings) << c.name;
    }
}

// Goes from code to name and back over 0 to 254. Codes without a name are skipped, so the count at
// the end is what notices a name that has gone missing.
TEST(SettingsWords, EveryKeyNameReadsBackAsItsCode) {
    int named = 0;
    for (int32_t code = 0; code < 255; ++code) {
        char name[orv::kKeyNameBytes];
        // `name` is read only when the call returns true.
        if (orv::KeyNameOfCode(code, name)) {
            ++named;
            EXPECT_EQ(orv::KeyCodeOfName(name), code) << name;
        }
    }
    // 26 + 24 + 10 + 15 = 75. Giving another key a name means raising this sum.
    EXPECT_EQ(named, 26 + 24 + 10 + 15) << "A to Z, F1 to F24, NUMPAD0 to NUMPAD9 and fifteen keys by name";
    // 0 is the answer for "no such name", which works because 0 is not a key code the hotkey
    // accepts.
    EXPECT_EQ(orv::KeyCodeOfName(""), 0);
    // If digits were names, PROMPTS_HOTKEY=5 would mean the 5 key, code 53, instead of the key
    // code 5 that the hotkey test expects.
    EXPECT_EQ(orv::KeyCodeOfName("1"), 0) << "a digit stays a number";
}

} // namespace
