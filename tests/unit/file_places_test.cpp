// Where the two files may be: the game folder first, then the folder of Orv.asi (a loader's scripts
// folder), and for the labels the file of the prompts' language before the plain one; the log and
// check name every place looked at and the file used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/file_places.h"
#include "config/languages.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "driver/plugin.h"
#include "number_words.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

// The world's plug-in folder is where the reports look beside the plug-in, also outside a load.
struct FilePlacesTest : orvtest::SimTest {
    orvtest::ScratchFolder game{"orv-places-game-"};
    orvtest::ScratchFolder scripts{"orv-places-scripts-"};

    void SetUp() override {
        SimTest::SetUp();
        fs::current_path(game.dir);
    }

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
    world.files.pluginFolder = scripts.dir.string();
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
    orv::ReadPromptLabels(labels, -1);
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

TEST_F(FilePlacesTest, ALanguagesOwnFileInEveryPlaceBeforeThePlainOne) {
    world.files.pluginFolder = scripts.dir.string();
    Put(game.dir / "Orv.ini", "[SETTINGS]\nLANGUAGE=fr-FR\n");
    Put(game.dir / "lml/Orv/prompts.gxt2", "ORV_LABEL_00=Guitar\n");
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (found)\n"
                        "label file: GAME/lml/Orv/prompts.fr-FR.gxt2 (not found)\n"
                        "label file: SCRIPTS/lml/Orv/prompts.fr-FR.gxt2 (not found)\n"
                        "label file: SCRIPTS/prompts.fr-FR.gxt2 (not found)\n"
                        "label file: GAME/lml/Orv/prompts.gxt2 (found)\n");
    Put(scripts.dir / "prompts.fr-FR.gxt2", "ORV_LABEL_00=Guitare\n");
    EXPECT_EQ(Places(), "settings file: GAME/Orv.ini (found)\n"
                        "label file: GAME/lml/Orv/prompts.fr-FR.gxt2 (not found)\n"
                        "label file: SCRIPTS/lml/Orv/prompts.fr-FR.gxt2 (not found)\n"
                        "label file: SCRIPTS/prompts.fr-FR.gxt2 (found)\n");
}

// The labels a started script shows: the file of its language, else the plain one, else the built-in
// English texts; what the chosen file does not give is built in, never taken from the other file.
struct LabelLanguage : FilePlacesTest {
    // Label 0 (the chair's guitar) and label 5 ("Music") as the prompts show them.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (orv::Prompt p : {orv::library.prompts.PromptChairGuitar, orv::library.prompts.PromptMusicMenu})
            out.push_back(sim::FindPrompt(world.model, p) ? sim::FindPrompt(world.model, p)->label : "?");
        return out;
    }
    std::string Log() const { // beside the plug-in
        std::ifstream in(scripts.dir / "Orv.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(LabelLanguage, TheGamesOrTheSettingsFileThenThePlainOneThenTheBuiltInTexts) {
    const std::string fr = "lml/Orv/prompts.fr-FR.gxt2", de = "lml/Orv/prompts.de-DE.gxt2",
                      en = "lml/Orv/prompts.en-US.gxt2", plain = "lml/Orv/prompts.gxt2",
                      pl = "lml/Orv/prompts.pl-PL.gxt2";
    struct Case {
        const char* name;
        int32_t game;                   // what the game answers
        const char* setting;            // LANGUAGE, or null for no Orv.ini
        std::vector<std::string> files; // each file gives label 0 its own name
        std::string used;               // the file read; empty: none
        std::string labels;             // Orv.log's line
        std::string told = {};          // Orv.log's warning of the language's own file or the plain one
    };
    const std::string instead = ": not found; the fr-FR prompts show prompts.gxt2's labels (English as "
                                "shipped); copy prompts.fr-FR.gxt2 from the package here";
    const std::string polish = "; the pl-PL prompts show prompts.gxt2's labels (English as shipped)";
    const std::string nothing =
        "GAME/" + plain + ": not found; every prompt shows its built-in English label";
    const std::vector<Case> cases = {
        {"the game's language has its file", 1, nullptr, {fr, plain}, fr, "fr-FR, from GAME/" + fr},
        {"the game's language has none: the plain file",
         1,
         nullptr,
         {de, plain},
         plain,
         "fr-FR, no file of its own, so from GAME/" + plain,
         "GAME/" + fr + instead},
        {"no file at all: the built-in texts",
         1,
         nullptr,
         {de},
         "",
         "fr-FR, no file of its own, so built-in English",
         "GAME/" + fr +
             ": not found; the fr-FR prompts show the built-in English labels; copy prompts.fr-FR.gxt2 "
             "from the package here\n  " +
             nothing},
        {"beside the plug-in, the language's own file still comes first",
         1,
         nullptr,
         {"SCRIPTS/prompts.fr-FR.gxt2", plain},
         "SCRIPTS/prompts.fr-FR.gxt2",
         "fr-FR, from SCRIPTS/prompts.fr-FR.gxt2"},
        {"the language's own file is named beside the plain one read",
         1,
         nullptr,
         {"SCRIPTS/prompts.gxt2"},
         "SCRIPTS/prompts.gxt2",
         "fr-FR, no file of its own, so from SCRIPTS/prompts.gxt2",
         "SCRIPTS/prompts.fr-FR.gxt2" + instead},
        {"LANGUAGE names another language than the game's",
         1,
         "de-DE",
         {fr, de, plain},
         de,
         "de-DE, from GAME/" + de},
        {"LANGUAGE names a language without a file",
         0,
         "pl-PL",
         {plain},
         plain,
         "pl-PL, no file of its own, so from GAME/" + plain,
         "GAME/" + pl +
             ": not found; the pl-PL prompts show prompts.gxt2's labels (English as shipped); copy "
             "prompts.pl-PL.gxt2 from the package here"},
        {"a language's file saved by Notepad",
         0,
         "pl-PL",
         {pl + ".txt", plain},
         plain,
         "pl-PL, no file of its own, so from GAME/" + plain,
         "GAME/" + pl +
             ": not found, but prompts.pl-PL.gxt2.txt is there (Windows hides the .txt): take "
             "the .txt off its name" +
             polish},
        {"LANGUAGE=auto", 1, "auto", {fr, de, plain}, fr, "fr-FR, from GAME/" + fr},
        {"a LANGUAGE that is no code counts as auto", 1, "french", {fr, plain}, fr, "fr-FR, from GAME/" + fr},
        {"en-US looks for its own file too", 0, nullptr, {en, plain}, en, "en-US, from GAME/" + en},
        {"en-US without its own file", 0, nullptr, {fr, plain}, plain, "en-US, from GAME/" + plain},
        // English has prompts.gxt2 for its own: the one named when there is none.
        {"en-US without any file", 0, nullptr, {fr}, "", "en-US, built-in English", nothing},
        {"the English file outside the folder Orv",
         0,
         nullptr,
         {"lml/prompts.gxt2"},
         "",
         "en-US, built-in English",
         "GAME/" + plain +
             ": not found, but lml/prompts.gxt2 is there, outside the folder Orv: move it into "
             "lml/Orv/; every prompt shows its built-in English label"},
        {"an answer that is no language counts as en-US",
         static_cast<int32_t>(orv::kLanguageCount), // one past the last code
         nullptr,
         {fr, en, plain},
         en,
         "en-US, from GAME/" + en},
        {"a negative answer likewise", -1, nullptr, {fr, plain}, plain, "en-US, from GAME/" + plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const fs::path& dir : {game.dir, scripts.dir}) // emptied, and still the current directory
            for (const fs::directory_entry& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        Fresh();
        world.files.pluginFolder = scripts.dir.string();
        if (c.setting) Put(game.dir / "Orv.ini", "[SETTINGS]\nLANGUAGE=" + std::string(c.setting) + "\n");
        for (const std::string& f : c.files) {
            const bool beside = f.rfind("SCRIPTS/", 0) == 0;
            Put(beside ? scripts.dir / f.substr(8) : game.dir / f, "ORV_LABEL_00=" + f + "\n");
        }
        world.model.language = c.game;
        sim::LoadPlugin(world, nullptr);
        sim::StepFrame(world);
        sim::UnloadPlugin();
        const std::string guitar = c.used.empty() ? std::string(orv::BuiltInPromptLabel(0)) : c.used;
        EXPECT_EQ(Shown(), (std::vector<std::string>{guitar, "Music"}));
        std::string log = Log();
        for (const auto& [dir, name] :
             {std::pair{game.dir.string(), "GAME"}, {scripts.dir.string(), "SCRIPTS"}})
            for (size_t at; (at = log.find(dir)) != std::string::npos;) log.replace(at, dir.size(), name);
        // The plug-in built in, with the folder it counts as its own; the game's answer with its code,
        // or what it counts as.
        EXPECT_NE(log.find("\nplug-in: built into orv-sim (no Orv.asi file), its folder SCRIPTS\n"),
                  std::string::npos)
            << log;
        const std::string code = c.game == 0 ? "en-US"
                                 : c.game == 1
                                     ? "fr-FR"
                                     : "not one of the " + orvtest::NumberWord(orv::kLanguageCount) +
                                           " languages; counts as en-US";
        EXPECT_NE(log.find("game language: " + std::to_string(c.game) + " (" + code + ")\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("\nlabels: " + c.labels + "\n"), std::string::npos) << log;
        if (c.told.empty())
            EXPECT_EQ(log.find("prompts show"), std::string::npos) << log;
        else
            EXPECT_NE(log.find("\n  " + c.told + "\n"), std::string::npos) << log;
    }
}

} // namespace
