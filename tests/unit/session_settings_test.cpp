// A session that brings its own settings runs in a scratch copy of the game folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "prompts/prompt_table.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;
using orvtest::Native;

// Read in binary, so a comparison of two results also catches changed line ends.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test gets its own tree under root: game is a copy of the shipped dist folder, tmp receives
// the scratch folders, and s.session is rewritten by each Run.
struct SessionSettings : orvtest::SimTest {
    // Set when the fixture is constructed, before SetUp points TMPDIR inside it. The process id
    // keeps test processes running side by side apart.
    fs::path root = fs::temp_directory_path() / ("orv-session-test-" + std::to_string(getpid()));
    void SetUp() override {
        SimTest::SetUp();
        // A process id can come round again, so leftovers of an earlier run go first.
        fs::remove_all(root);
        fs::create_directories(root / "tmp");
        fs::copy(ORV_SOURCE_DIR "/dist", root / "game", fs::copy_options::recursive);
        setenv("TMPDIR", (root / "tmp").c_str(), 1); // where the scratch folders go
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        fs::remove_all(root);
        SimTest::TearDown();
    }
    int Run(const std::string& text, const fs::path& game, std::string& error) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the run reads it.
        std::ofstream(root / "s.session", std::ios::binary) << text;
        Fresh(); // each run in a world of its own
        return sim::RunSessionFiles(world, nullptr, (root / "s.session").c_str(), game.c_str(), nullptr,
                                    error);
    }
};

TEST_F(SessionSettings, IniLinesAreTheRunsOrvIniAndTheFoldersOwnStaysAsItIs) {
    struct Case {
        const char* what;
        const char* session;
        bool musicFlagWritten;
    };
    const Case cases[] = {
        {"ini lines", "ini [SETTINGS]\nini   DISABLE_COMBAT_MUSIC=1   # on\nframes 3\n", true},
        {"no ini lines: the folder's own settings", "frames 3\n", false},
    };
    // Taken before the first run, so a write to the folder's own file by either case shows.
    const std::string shipped = Bytes(root / "game/Orv.ini");
    for (const Case& c : cases) {
        std::string error;
        ASSERT_EQ(Run(c.session, root / "game", error), 0) << c.what << ": " << error;
        bool written = false;
        for (const sim::CallRecord& r : world.host.calls) written |= r.call.hash == Native("SetAudioFlag");
        EXPECT_EQ(written, c.musicFlagWritten) << c.what;
        // Stops the test on a wrong count, before prompts[0] is read.
        ASSERT_EQ(world.model.prompts.size(), orv::kPromptCount) << c.what;
        EXPECT_EQ(world.model.prompts[0].label, "Play guitar") << "the labels came along: " << c.what;
        EXPECT_EQ(Bytes(root / "game/Orv.ini"), shipped) << c.what;
        EXPECT_TRUE(fs::is_empty(root / "tmp")) << "a scratch folder was left behind: " << c.what;
    }

    sim::Session s;
    std::string error;
    // Outer spaces go but "; note" stays, and a bare ini gives an empty line.
    ASSERT_TRUE(sim::ParseSession("ini  A=1 ; note \nini\n2 ini x\n", s, error));
    EXPECT_EQ(s.ini, (std::vector<std::string>{"A=1 ; note", ""}));
    EXPECT_EQ(s.events.size(), 1u); // a framed "ini" is an event, and fails as one
    // A run that fails over a missing game folder must leave no scratch folder either.
    EXPECT_NE(Run("ini [SETTINGS]\nframes 1\n", root / "missing", error), 0);
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

} // namespace
