// Orv.ini edited while the game runs: read again at the next 30th pass of the frame loop, logged, and
// kept when the file goes away.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/plugin.h"
#include "plugin/library.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;

struct SettingsReload : orvtest::SimTest {
    orvtest::ScratchFolder scratch{"orv-reload-"};

    // Written anew, its time stamp moved on even where the file system's clock has not.
    void WriteIni(const std::string& text) {
        const fs::path ini = scratch.dir / "Orv.ini";
        std::error_code ec;
        const auto before = fs::last_write_time(ini, ec);
        std::ofstream(ini, std::ios::binary) << "[SETTINGS]\r\n" << text << "\r\n";
        if (!ec && fs::last_write_time(ini) <= before)
            fs::last_write_time(ini, before + std::chrono::seconds(1));
    }
    std::string Log() const {
        std::ifstream in(scratch.dir / "Orv.log", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void TearDown() override {
        sim::UnloadPlugin();
        orvtest::SimTest::TearDown();
    }
};

TEST_F(SettingsReload, AnEditAppliesFromTheNextLookAndRewritesTheLog) {
    WriteIni("PROMPTS_HOTKEY=89");
    sim::LoadPlugin(world, nullptr);
    Run(10);
    EXPECT_EQ(Log().find("settings reloaded"), std::string::npos);
    WriteIni("PROMPTS_HOTKEY=G\r\nCLEANER_HORSES=yes");
    Run(15); // 25 passes: not yet looked at
    EXPECT_EQ(orv::library.settings.promptsHotkey, 89);
    Run(10); // past the 30th
    EXPECT_EQ(orv::library.settings.promptsHotkey, 71);
    EXPECT_EQ(orv::library.settings.cleanerHorses, 1);
    const std::string log = Log();
    EXPECT_NE(log.find("settings reloaded"), std::string::npos) << log;
    EXPECT_NE(log.find("PROMPTS_HOTKEY = 71"), std::string::npos) << log;

    // Gone: what is in force stays, and the log is left alone.
    fs::remove(scratch.dir / "Orv.ini");
    Run(65);
    EXPECT_EQ(orv::library.settings.promptsHotkey, 71);
    EXPECT_EQ(Log(), log);
    // Back, with the same text: read again all the same, since it was written.
    WriteIni("PROMPTS_HOTKEY=72");
    Run(30);
    EXPECT_EQ(orv::library.settings.promptsHotkey, 72);
}

TEST_F(SettingsReload, TurningTheMusicOptionOffWritesTheFlagOffOnce) {
    WriteIni("DISABLE_COMBAT_MUSIC=1");
    sim::LoadPlugin(world, nullptr);
    Run(5);
    WriteIni("DISABLE_COMBAT_MUSIC=0");
    Run(60);
    // Written in every frame while the option is on; after the look of the 30th pass, once more, off.
    std::vector<int> frames;
    for (const sim::CallRecord& c : world.host.calls)
        if (c.call.hash == orvtest::Native("SetAudioFlag") && c.frame > 28)
            frames.push_back(c.frame * 10 + int(c.call.words[1]));
    EXPECT_EQ(frames, (std::vector<int>{290, 300, 310}))
        << "frames 29 and 30 with the option on, 31 turning it off";
}

} // namespace
