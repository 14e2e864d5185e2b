// The simulator's built-in session and the end-to-end sessions of a game in another language, played
// with the files the player installs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "prompts/prompt_table.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;
using orvtest::Native;

// The texts of a shipped label file, line by line, each after its key; notes and blank lines left out.
std::vector<std::string> ShippedLabels(const std::string& name) {
    std::ifstream shipped(ORV_SOURCE_DIR "/dist/lml/Orv/" + name, std::ios::binary);
    std::vector<std::string> labels;
    for (std::string l; labels.size() < orv::kPromptLabelCount && std::getline(shipped, l);)
        if (!l.empty() && l[0] != ';') labels.push_back(l.substr(l.find('=') + 1));
    labels.resize(orv::kPromptLabelCount);
    return labels;
}

TEST(DefaultSession, CreatesThePromptsOnceWithTheShippedLabelsAllHidden) {
    sim::World world;
    std::string error;
    ASSERT_EQ(sim::RunSessionFiles(world, nullptr, ORV_SOURCE_DIR "/sim/sessions/default.session",
                                   ORV_SOURCE_DIR "/dist", nullptr, error),
              0)
        << error;
    int registrations = 0;
    for (const sim::CallRecord& c : world.host.calls) {
        registrations += c.call.hash == Native("PromptRegisterBegin");
        bool shows = c.call.hash == Native("PromptSetEnabled") || c.call.hash == Native("PromptSetVisible");
        if (c.frame == 1 && shows) {
            EXPECT_EQ(c.call.words[1], 0u) << "a prompt shown at start-up";
        }
    }
    EXPECT_EQ(registrations, static_cast<int>(orv::kPromptCount));

    const std::vector<std::string> labels = ShippedLabels("prompts.gxt2");
    const sim::Model& m = world.model;
    ASSERT_EQ(m.prompts.size(), orv::kPromptCount);
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        EXPECT_EQ(m.prompts[i].label, labels[orv::kPromptLabelOf[i]]) << orv::kPromptNames[i];
        EXPECT_FALSE(m.prompts[i].enabled || m.prompts[i].visible) << orv::kPromptNames[i];
    }
}

// Each session sets the game's language (the Russian one only before a restart): the prompts the script
// made last show that language's shipped labels, and Orv.log names the language and the file.
TEST(LanguageSessions, ThePromptsSpeakTheGamesLanguage) {
    struct Case {
        const char* session;
        const char* code;
        int number;
    };
    for (const Case& c : {Case{"language_fr", "fr-FR", 1}, Case{"language_ru", "ru-RU", 7},
                          Case{"language_ja", "ja-JP", 10}}) {
        SCOPED_TRACE(c.session);
        orvtest::ScratchFolder game{"orv-language-"};
        fs::copy(ORV_SOURCE_DIR "/dist", game.dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        sim::World world;
        std::string error;
        const std::string session =
            ORV_SOURCE_DIR "/tests/e2e/sessions/" + std::string(c.session) + ".session";
        ASSERT_EQ(sim::RunSessionFiles(world, nullptr, session.c_str(), game.dir.c_str(), nullptr, error), 0)
            << error;

        const std::vector<std::string> labels = ShippedLabels("prompts." + std::string(c.code) + ".gxt2");
        const sim::Model& m = world.model;
        ASSERT_GE(m.prompts.size(), orv::kPromptCount);
        const size_t first = m.prompts.size() - orv::kPromptCount; // the prompts of the last start
        for (size_t i = 0; i < orv::kPromptCount; ++i)
            EXPECT_EQ(m.prompts[first + i].label, labels[orv::kPromptLabelOf[i]]) << orv::kPromptNames[i];

        std::ifstream in(game.dir / "Orv.log", std::ios::binary);
        const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("game language: " + std::to_string(c.number) + " (" + c.code + ")\n"),
                  std::string::npos)
            << log;
        const std::string file = (game.dir / "lml/Orv/prompts.").string() + c.code + ".gxt2";
        EXPECT_NE(log.find("labels: " + std::string(c.code) + ", from " + file + "\n"), std::string::npos)
            << log;
    }
}

} // namespace
