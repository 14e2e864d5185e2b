// The load report that Orv.log and `orv-sim check` both print: one game folder per case, read the way
// the plug-in reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cli/label_listing.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "plugin/library.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kNoFile = "\x01"; // stands for a file that is not there

std::string Labels(int lines, const char* end = "\n") {
    std::string s;
    for (int i = 1; i <= lines; ++i) s += "K" + std::to_string(i) + "=label " + std::to_string(i) + end;
    return s;
}

struct GameFolder : ::testing::Test {
    orvtest::ScratchFolder scratch{"orv-report-"};
    const fs::path& dir = scratch.dir;

    void TearDown() override { orv::library.settings = orv::Settings{}; }
    void Put(const std::string& path, const std::string& bytes) {
        if (bytes == kNoFile)
            fs::remove(dir / path);
        else
            std::ofstream(dir / path, std::ios::binary) << bytes;
    }
    // The warnings of the folder, each as "FILE[:LINE]: text" with the folder's path left out.
    std::vector<std::string> Warnings() {
        orv::library.settings = orv::ReadSettings();
        report = std::make_unique<orv::LoadReport>();
        orv::BuildLoadReport(orv::library.settings, *report);
        std::vector<std::string> out;
        for (std::size_t i = 0; i < report->warningCount; ++i) {
            char text[1024];
            orv::TextOut t{text, sizeof text};
            orv::FormatWarning(*report, report->warnings[i], t);
            std::string s = text;
            std::string prefix = fs::current_path().string() + "/";
            if (s.rfind(prefix, 0) == 0) s.erase(0, prefix.size());
            out.push_back(s);
        }
        return out;
    }

    std::unique_ptr<orv::LoadReport> report;
};

TEST_F(GameFolder, EachSurpriseForAPlayerGetsOneWarning) {
    const std::string ini = "[SETTINGS]\nPROMPTS_HOTKEY=89\n";
    struct Case {
        const char* name;
        std::string settings, labels;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {"the shipped pair", ini, Labels(20), {}},
        {"twenty lines, the last without a line feed", ini, Labels(20).substr(0, Labels(20).size() - 1), {}},
        {"Windows line ends", ini, Labels(20, "\r\n"), {}},
        {"no settings file",
         kNoFile,
         Labels(20),
         {"Orv.ini: not found; the defaults are used: PROMPTS_HOTKEY=89, CLEANER_HORSES=0, "
          "DISABLE_COMBAT_MUSIC=0"}},
        {"hotkey 300",
         "[SETTINGS]\nPROMPTS_HOTKEY=300\n",
         Labels(20),
         {"Orv.ini: PROMPTS_HOTKEY is 300, which no key can match (keys are 0 to 254); the keyboard never "
          "opens a "
          "menu"}},
        {"hotkey -1",
         "[SETTINGS]\nPROMPTS_HOTKEY=-1\n",
         Labels(20),
         {"Orv.ini: PROMPTS_HOTKEY is -1, which no key can match (keys are 0 to 254); the keyboard never "
          "opens a "
          "menu"}},
        {"hotkey 254 still matches a key", "[SETTINGS]\nPROMPTS_HOTKEY=254\n", Labels(20), {}},
        {"a hotkey given by its key's name", "[SETTINGS]\nPROMPTS_HOTKEY=Y\n", Labels(20), {}},
        {"options outside 0 and 1",
         "[settings]\nCLEANER_HORSES=2\ndisable_combat_music=-1\n",
         Labels(20),
         {"Orv.ini: CLEANER_HORSES is 2, not 0 or 1; it counts as on",
          "Orv.ini: DISABLE_COMBAT_MUSIC is -1, not 0 or 1; it counts as on"}},
        {"no label file",
         ini,
         kNoFile,
         {"lml/Orv/prompts.gxt2: not found; every prompt shows an empty label"}},
        {"five lines",
         ini,
         Labels(5),
         {"lml/Orv/prompts.gxt2: has 5 lines, not 20; labels 6 to 20 are empty"}},
        {"nineteen lines",
         ini,
         Labels(19),
         {"lml/Orv/prompts.gxt2: has 19 lines, not 20; label 20 is empty"}},
        {"an empty file", ini, "", {"lml/Orv/prompts.gxt2: has 0 lines, not 20; labels 1 to 20 are empty"}},
        {"lines without '=', an empty one among them",
         ini,
         "K1=a\nno sign here\n\n" + Labels(20).substr(Labels(3).size()),
         {"lml/Orv/prompts.gxt2:2: no '=' in this line; the whole line is label 2",
          "lml/Orv/prompts.gxt2:3: no '=' in this line; the whole line is label 3"}},
        {"lines after the twentieth are never read", ini, Labels(20) + "junk without a sign\n", {}},
    };
    for (const Case& c : cases) {
        Put("Orv.ini", c.settings);
        Put("lml/Orv/prompts.gxt2", c.labels);
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(GameFolder, TheReportNamesTheFullPathsTheSettingsAndTheLabels) {
    Put("Orv.ini", "[SETTINGS]\nPROMPTS_HOTKEY=114\nCLEANER_HORSES=1\n");
    Put("lml/Orv/prompts.gxt2", Labels(20));
    ASSERT_TRUE(Warnings().empty());
    char text[8192];
    orv::TextOut out{text, sizeof text};
    orv::FormatLoadLog(*report, "C:\\game\\ScriptHookRDR2.dll", out);
    const std::string here = fs::current_path().string();
    EXPECT_EQ(std::string(text), "Orv " ORV_VERSION "\n"
                                 "host: found, C:\\game\\ScriptHookRDR2.dll\n"
                                 "settings file: " +
                                     here + "/Orv.ini (found)\n" + "label file: " + here +
                                     "/lml/Orv/prompts.gxt2 (found)\n"
                                     "settings:\n"
                                     "  PROMPTS_HOTKEY = 114 (the F3 key)\n"
                                     "  CLEANER_HORSES = 1 (on)\n"
                                     "  DISABLE_COMBAT_MUSIC = 0 (off)\n"
                                     "no warnings\n");
    out = orv::TextOut{text, sizeof text};
    sim::cli::FormatLabels(*report, out);
    const std::string labels = text;
    EXPECT_NE(
        labels.find("   9 \"label 9\" on PromptClose, PromptMusicBack, PromptSmokeBack, PromptPastimeBack\n"),
        std::string::npos)
        << labels;
    EXPECT_NE(labels.find("  20 \"label 20\" on PromptGroundGuitar\n"), std::string::npos) << labels;
}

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

    std::string FirstFrame() {
        sim::ResetHost();
        sim::LoadPlugin(nullptr);
        Run(2);
        sim::UnloadPlugin();
        return sim::RecordText();
    }
};

TEST_F(LoadLog, TheScriptStartWritesTheLogOnceAndTheRecordIsTheSameWhetherOrNotItCanBeWritten) {
    std::ofstream(dir / "Orv.ini") << "[SETTINGS]\nPROMPTS_HOTKEY=300\n";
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
    EXPECT_NE(log.find("warnings:\n  " + (dir / "Orv.ini").string() + ": PROMPTS_HOTKEY is 300"),
              std::string::npos)
        << log;

    // The frame loop never rewrites it.
    fs::remove(dir / "Orv.log");
    sim::LoadPlugin(nullptr);
    Run(1);
    fs::remove(dir / "Orv.log");
    Run(3);
    EXPECT_FALSE(fs::exists(dir / "Orv.log"));
    sim::UnloadPlugin();

    // A log that cannot be written changes nothing the game sees.
    fs::create_directory(dir / "Orv.log");
    EXPECT_EQ(FirstFrame(), written);
}

} // namespace
