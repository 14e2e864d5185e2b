// Where the two files may be: the game folder first, then the folder of Orv.asi (a loader's scripts
// folder); the log and check name every place looked at and the file used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "config/file_places.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "driver/plugin.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

struct FilePlacesTest : ::testing::Test {
    orvtest::ScratchFolder game{"orv-places-game-"};
    orvtest::ScratchFolder scripts{"orv-places-scripts-"};

    void SetUp() override { fs::current_path(game.dir); }
    void TearDown() override { sim::SetPluginFolder(""); }

    static void Put(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Places() {
        orv::FilePlaces settings;
        orv::FindSettingsFile(settings);
        auto report = std::make_unique<orv::LoadReport>();
        orv::BuildLoadReport(orv::ReadSettings(settings.Used()), *report);
        char text[4096];
        orv::TextOut out{text, sizeof text};
        orv::FormatPlaces(*report, out);
        std::string s = text;
        for (const auto& [dir, name] :
             {std::pair{game.dir.string(), "GAME"}, {scripts.dir.string(), "SCRIPTS"}})
            for (size_t at; (at = s.find(dir)) != std::string::npos;) s.replace(at, dir.size(), name);
        return s;
    }
};

TEST_F(FilePlacesTest, TheGameFolderFirstThenTheFolderOfThePlugIn) {
    sim::SetPluginFolder(scripts.dir.string());
    // Nothing anywhere: every place is named.
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (not found)\n"
                        "settings file: SCRIPTS/Orv.ini (not found)\n"
                        "label file: GAME/lml/Orv/prompts.gxt2 (not found)\n"
                        "label file: SCRIPTS/lml/Orv/prompts.gxt2 (not found)\n"
                        "label file: SCRIPTS/prompts.gxt2 (not found)\n");

    // Beside the plug-in only: found there, and read.
    Put(scripts.dir / "Orv.ini", "[SETTINGS]\nPROMPTS_HOTKEY=G\n");
    Put(scripts.dir / "prompts.gxt2", "ORV_LABEL_00=Gitarre\n");
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (not found)\n"
                        "settings file: SCRIPTS/Orv.ini (found)\n"
                        "label file: GAME/lml/Orv/prompts.gxt2 (not found)\n"
                        "label file: SCRIPTS/lml/Orv/prompts.gxt2 (not found)\n"
                        "label file: SCRIPTS/prompts.gxt2 (found)\n");
    orv::FilePlaces settings;
    orv::FindSettingsFile(settings);
    EXPECT_EQ(orv::ReadSettings(settings.Used()).promptsHotkey, 71);
    orv::PromptLabels labels;
    orv::ReadPromptLabels(labels);
    EXPECT_EQ(labels.Text(0), "Gitarre");

    // In the game folder as well: that one wins, and the places after it are not looked at.
    Put(game.dir / "Orv.ini", "[SETTINGS]\nPROMPTS_HOTKEY=H\n");
    Put(game.dir / "lml/Orv/prompts.gxt2", "ORV_LABEL_00=Guitar\n");
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (found)\n"
                        "label file: GAME/lml/Orv/prompts.gxt2 (found)\n");
}

TEST_F(FilePlacesTest, APlugInInTheGameFolderLooksThereOnce) {
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (not found)\n"
                        "label file: GAME/lml/Orv/prompts.gxt2 (not found)\n"
                        "label file: GAME/prompts.gxt2 (not found)\n");
}

} // namespace
