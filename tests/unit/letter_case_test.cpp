// File names in any letter case, as Windows finds them: a player's `orv.ini` or `LML/orv/` serves the
// plug-in over both bindings of the machine door, real files on Linux and the files in memory, and
// the report names the file found in its own letters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "config/load_report.h"
#include "config/settings.h"
#include "driver/letter_case.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/memory_files.h"
#include "driver/plugin.h"
#include "plugin/library.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

struct LetterCase : orvtest::SimTest {
    void TearDown() override {
        sim::UnloadPlugin();
        orv::library.settings = orv::Settings{};
        orvtest::SimTest::TearDown();
    }
};

// The two bindings, each with the files written in the letters a player might give them.
struct Binding {
    const char* name;
    bool memory;
};
constexpr Binding kBindings[] = {{"real files", false}, {"files in memory", true}};

struct Folder {
    std::unique_ptr<orvtest::ScratchFolder> scratch; // real files only
    std::string root;                                // the game folder's full path
};

// Puts `files` (path, bytes) into the game folder of the binding, and opens its door.
Folder Make(sim::World& world, const Binding& b,
            const std::vector<std::pair<std::string, std::string>>& files) {
    Folder f;
    if (b.memory) {
        sim::SetMachine(world, sim::MemoryFilesDoor());
        for (const auto& [path, bytes] : files) sim::WriteMemoryFile(world.files.memory, path, bytes);
        f.root = "/game";
        return f;
    }
    sim::SetMachine(world, sim::RealFilesDoor());
    f.scratch = std::make_unique<orvtest::ScratchFolder>("orv-case-");
    fs::remove_all(f.scratch->dir / "lml");
    for (const auto& [path, bytes] : files) {
        fs::create_directories((f.scratch->dir / path).parent_path());
        std::ofstream(f.scratch->dir / path, std::ios::binary) << bytes;
    }
    f.root = f.scratch->dir.string();
    return f;
}

TEST_F(LetterCase, FilesInOtherLettersServeThePlugInAndTheReportNamesThemAsFound) {
    for (const Binding& b : kBindings) {
        SCOPED_TRACE(b.name);
        Fresh();
        orv::host::OpenDoor(sim::SubstituteDoor());
        Folder f = Make(world, b,
                        {{"orv.ini", "[SETTINGS]\nPROMPTS_HOTKEY=114\nLANGUAGE=fr-FR\n"},
                         {"LML/orv/Prompts.FR-fr.gxt2", "ORV_LABEL_00=Jouer de la guitare\n"},
                         {"ORV.LOG", "an old log\n"}});
        ASSERT_TRUE(sim::LoadPlugin(world, nullptr));
        Run(1);
        EXPECT_EQ(orv::library.settings.promptsHotkey, 114);

        auto report = std::make_unique<orv::LoadReport>();
        orv::BuildLoadReport(orv::library.settings, *report);
        EXPECT_EQ(std::string(report->settingsPlaces.Used()), f.root + "/orv.ini");
        EXPECT_EQ(std::string(report->labelPlaces.Used()), f.root + "/LML/orv/Prompts.FR-fr.gxt2");
        EXPECT_EQ(report->labels.Text(0), "Jouer de la guitare");
        char text[4096];
        orv::TextOut out{text, sizeof text};
        orv::FormatPlaces(*report, out);
        EXPECT_NE(std::string(text).find("settings file: " + f.root + "/orv.ini (found)\n"),
                  std::string::npos)
            << text;

        // The log is written over the one that stands, in its letters, not beside it.
        std::string log;
        if (b.memory) {
            const sim::MemoryNode* node = sim::FindMemoryFile(world.files.memory, "Orv.log");
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->name, "/game/ORV.LOG");
            log = node->bytes;
        } else {
            EXPECT_FALSE(fs::exists(f.scratch->dir / "Orv.log"));
            std::ifstream in(f.scratch->dir / "ORV.LOG");
            log.assign(std::istreambuf_iterator<char>(in), {});
        }
        EXPECT_NE(log.find("settings file: " + f.root + "/orv.ini (found)"), std::string::npos) << log;
        sim::UnloadPlugin();
    }
}

// On Linux two names can differ in letter case alone: the exact one serves, the other is a twin for
// check to warn about; a name missing in every case keeps its own letters from there on.
TEST_F(LetterCase, TheExactNameWinsAndTheOtherIsATwin) {
    orvtest::ScratchFolder scratch("orv-case-");
    const std::string root = scratch.dir.string();
    std::ofstream(scratch.dir / "Orv.ini") << "[SETTINGS]\nPROMPTS_HOTKEY=114\n";
    std::ofstream(scratch.dir / "orv.ini") << "[SETTINGS]\nPROMPTS_HOTKEY=115\n";
    EXPECT_EQ(sim::FindInAnyCase(root + "/Orv.ini"), root + "/Orv.ini");
    EXPECT_EQ(sim::FindInAnyCase(root + "/ORV.INI"), root + "/Orv.ini"); // of two, the first by name
    EXPECT_EQ(sim::FindInAnyCase(root + "/LML/Orv/x.gxt2"), root + "/lml/Orv/x.gxt2");
    EXPECT_EQ(sim::FindInAnyCase(root + "/Nowhere/Orv.ini"), root + "/Nowhere/Orv.ini");
    EXPECT_EQ(sim::LetterCaseTwins(root + "/Orv.ini", root.size()),
              std::vector<std::string>{root + "/orv.ini"});
    EXPECT_EQ(sim::LetterCaseTwins(root + "/lml/Orv", root.size()), std::vector<std::string>{});
    EXPECT_EQ(orv::ReadSettings(".\\Orv.ini").promptsHotkey, 114);
    EXPECT_EQ(orv::ReadSettings(".\\orv.ini").promptsHotkey, 115);
}

// A file not there is named in the letters of the folders that are.
TEST_F(LetterCase, AMissingFileInMemoryTakesItsFoldersLetters) {
    sim::MemoryFiles& files = world.files.memory;
    sim::WriteMemoryFile(files, "LML/Orv/prompts.gxt2", "");
    EXPECT_EQ(sim::MemoryName(files, "lml\\orv\\prompts.fr-FR.gxt2"), "/game/LML/Orv/prompts.fr-FR.gxt2");
    EXPECT_EQ(sim::MemoryName(files, "lmlx/Orv.ini"), "/game/lmlx/Orv.ini");
    EXPECT_EQ(sim::MemoryName(files, "/Game/lml"), "/game/LML");
}

} // namespace
