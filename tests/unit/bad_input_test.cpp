// Bad input on every door the plug-in has to the outside: the two files, the keyboard, the host.
// Each row says what the player sees; docs/contributing.md ("Fuzzing, soak and bad input") keeps the
// same table for people.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "config/prompt_labels.h"
#include "config/settings.h"
#include "host/keyboard.h"
#include "plugin/entry.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using orvtest::Native;
using orvtest::SimTest;
using Slot = orv::Prompt orv::PromptSet::*;

constexpr const char* chair = "PROP_HUMAN_SEAT_CHAIR";
constexpr uint32_t kY = 89;

// A game folder of its own as the current directory, the way the game runs the plug-in.
struct BadInput : SimTest {
    orvtest::ScratchFolder scratch{"orv-bad-input-"};
    const fs::path& dir = scratch.dir;

    bool Shows(Slot slot) {
        const sim::PromptState* p = sim::FindPrompt(world.model, orv::library.prompts.*slot);
        return p != nullptr && p->visible && p->enabled;
    }
    void Sit(const char* scenario) { world.model.scenario = scenario ? sim::Joaat(scenario) : 0; }
    void Press(const char* control) { world.model.pressed.push_back(sim::Joaat(control)); }
    void Tap(uint32_t key) {
        sim::DeliverKey(world, key, false, false);
        sim::DeliverKey(world, key, true, true);
    }
    void OpenSeatMenuAndPickTheBanjo();
    void LieDownAndSleep();
};

// How a row puts its file in place.
enum class Place { Absent, Directory, Loop, Bytes };

void Put(const fs::path& path, Place place, const std::string& bytes) {
    switch (place) {
    case Place::Absent:
        break;
    case Place::Directory:
        fs::create_directories(path);
        break;
    case Place::Loop: // a link to itself: no one, root included, can open it
        fs::create_symlink(path.filename(), path);
        break;
    case Place::Bytes:
        std::ofstream(path, std::ios::binary) << bytes;
        break;
    }
}

std::string Utf16Le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

std::string Binary() { // every byte value, sixteen times over
    std::string s;
    for (int round = 0; round < 16; ++round)
        for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

const std::string kLongLine(100u << 20, 'x'); // a single line of 100 MiB

// Both files of the game folder broken the same way: the plug-in loads, creates its prompts and
// plays on; the player sees the settings and labels of each row.
TEST_F(BadInput, BrokenFilesGiveDefaultsOrWhatCanBeReadAndThePlugInRunsOn) {
    struct Row {
        const char* name;
        Place place;
        std::string settingsFile, labelFile;
        orv::Settings settings;
        std::vector<std::string> labels; // what labels 0.. show; the rest show their built-in texts
    };
    const std::string both = "[SETTINGS]\r\nPROMPTS_HOTKEY=70\r\n";
    const std::vector<Row> rows = {
        {"missing", Place::Absent, "", "", {89, 0, 0}, {}},
        {"empty", Place::Bytes, "", "", {89, 0, 0}, {}},
        {"a directory", Place::Directory, "", "", {89, 0, 0}, {}},
        {"cannot be opened", Place::Loop, "", "", {89, 0, 0}, {}},
        {"NUL bytes end a value and a shown label",
         Place::Bytes,
         "[SETTINGS]\nPROMPTS_HOTKEY=7\0"s
         "5\nCLEANER_HORSES=1\n",
         "a=ab\0cd\nb=two\n"s,
         {7, 1, 0},
         {"ab", "two"}},
        {"CR-only line ends: lines to the settings, one long line to the labels",
         Place::Bytes,
         "[SETTINGS]\rPROMPTS_HOTKEY=70\rCLEANER_HORSES=1\r",
         "a=one\rb=two\r",
         {70, 1, 0},
         {"one\rb=two\r"}},
        {"UTF-8 byte order mark",
         Place::Bytes,
         "\xEF\xBB\xBF" + both,
         "\xEF\xBB\xBF"
         "a=one\nb=two\n",
         {70, 0, 0},
         {"one", "two"}},
        {"UTF-16 byte order mark",
         Place::Bytes,
         Utf16Le(both),
         Utf16Le("a=one\nb=two\n"),
         {70, 0, 0},
         {"one", "two"}},
        {"a single 100 MiB line between good ones",
         Place::Bytes,
         "[SETTINGS]\nCLEANER_HORSES=1\n" + kLongLine + "\nPROMPTS_HOTKEY=70\n",
         "a=one\nk=" + kLongLine + "\nthird\n",
         {70, 1, 0},
         {"one", std::string(orv::kPromptLabelBytes, 'x'), "third"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        fs::remove_all("Orv.ini");
        fs::remove_all("lml/Orv/prompts.gxt2");
        Put("Orv.ini", row.place, row.settingsFile);
        Put("lml/Orv/prompts.gxt2", row.place, row.labelFile);
        orv::library.settings = {-100, -100, -100};
        sim::LoadPlugin(world, nullptr);
        EXPECT_EQ(orv::library.settings.promptsHotkey, row.settings.promptsHotkey);
        EXPECT_EQ(orv::library.settings.cleanerHorses, row.settings.cleanerHorses);
        EXPECT_EQ(orv::library.settings.disableCombatMusic, row.settings.disableCombatMusic);
        Run(3);
        ASSERT_EQ(world.model.prompts.size(), orv::kPromptCount);
        for (size_t i = 0; i < orv::kPromptCount; ++i) {
            const sim::PromptState* p =
                sim::FindPrompt(world.model, orv::library.prompts.*orv::kPromptSlots[i]);
            ASSERT_NE(p, nullptr);
            const size_t label = static_cast<size_t>(orv::kPromptLabelOf[i]);
            EXPECT_EQ(p->label,
                      label < row.labels.size() ? row.labels[label] : orv::BuiltInPromptLabel(label))
                << orv::kPromptNames[i] << " shows label " << label;
        }
        sim::UnloadPlugin();
    }
}

// Bytes of every value: whatever the readers make of them, labels stay within their bound and the
// start-up and the frames go on.
TEST_F(BadInput, BinaryFilesAreReadWithoutHarm) {
    Put("Orv.ini", Place::Bytes, Binary());
    Put("lml/Orv/prompts.gxt2", Place::Bytes, Binary());
    sim::LoadPlugin(world, nullptr);
    EXPECT_EQ(orv::library.settings.promptsHotkey, 89); // no section header survives the bytes
    Run(3);
    ASSERT_EQ(world.model.prompts.size(), orv::kPromptCount);
    for (const sim::PromptState& p : world.model.prompts) {
        EXPECT_LE(p.label.size(), orv::kPromptLabelBytes);
        EXPECT_EQ(p.label.find('\n'), std::string::npos);
    }
    EXPECT_EQ(world.host.frameAllocations, 0u);
}

// The one file the plug-in writes: when Orv.log cannot be written, the player only goes without it.
TEST_F(BadInput, ALogThatCannotBeWrittenIsGoneWithout) {
    fs::create_directories("Orv.log");
    Sit(chair);
    sim::LoadPlugin(world, nullptr);
    Tap(kY);
    Run(1);
    EXPECT_EQ(world.model.prompts.size(), orv::kPromptCount);
    EXPECT_TRUE(Shows(&orv::PromptSet::PromptMusicMenu));
    EXPECT_TRUE(fs::is_directory("Orv.log"));
}

// The keyboard door: when the handler is called and with what. The player sits on a chair and taps;
// the seat menu shows only for a tap of the hotkey that the frame loop tests within 100 ms.
TEST_F(BadInput, KeyEventsAtAnyMomentAndOfAnyCode) {
    struct Row {
        const char* name;
        void (*play)(BadInput& t);
        bool seatMenu; // what the player sees afterwards
    };
    const Row rows[] = {
        {"a tap before the script's first frame opens the menu in that frame",
         [](BadInput& t) {
             t.Tap(kY);
             t.Run(1);
         },
         true},
        {"a tap while the script is held in the bed's 15000 ms wait is stale when it ends",
         [](BadInput& t) {
             t.Sit("PROP_HUMAN_SLEEP_BED_PILLOW");
             t.Run(2); // the bed wait begins
             t.Run(200);
             t.Tap(kY);
             t.Sit(chair);
             t.Run(300); // past the wait: the pass goes on, the tap long gone
         },
         false},
        {"codes of 255 and above, and ones that wrap onto the hotkey, are ignored",
         [](BadInput& t) {
             t.Run(1);
             for (uint32_t key : {255u, 256u + kY, 0x80000000u + kY, 0xFFFFFFFFu}) t.Tap(key);
             t.Run(1);
         },
         false},
        {"a tap after detach is recorded by a handler the host should no longer call, and the next load "
         "starts with an empty table",
         [](BadInput& t) {
             t.Run(1);
             sim::UnloadPlugin();
             orv::KeyboardHandler(kY, 1, 0, 0, 0, 1, 1);
             t.Fresh();
             t.Sit(chair);
             sim::LoadPlugin(t.world, nullptr);
             t.Run(1);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fresh();
        Sit(chair);
        sim::LoadPlugin(world, nullptr);
        row.play(*this);
        EXPECT_EQ(Shows(&orv::PromptSet::PromptMusicMenu), row.seatMenu);
        sim::UnloadPlugin();
    }
}

// The host door: a host that never runs the script, and one that restarts it at a bad moment.
TEST_F(BadInput, AHostThatNeverRunsTheScriptGetsNoNativeCall) {
    sim::LoadPlugin(world, nullptr);
    Tap(kY);
    sim::ThreadNotify(2);
    sim::UnloadPlugin();
    Run(3);
    EXPECT_TRUE(world.host.calls.empty());
    EXPECT_EQ(world.host.script, nullptr);
    EXPECT_EQ(world.host.keyboard, nullptr);
}

// The player sits, opens the seat menu, the instrument submenu, and picks the banjo; the host
// restarts the script at `restartAfter` frames into the launch's 1300 ms fade.
void BadInput::OpenSeatMenuAndPickTheBanjo() {
    Sit(chair);
    world.model.x = 5000; // far from every spot
    sim::LoadPlugin(world, nullptr);
    Tap(kY);
    Run(1);
    ASSERT_TRUE(Shows(&orv::PromptSet::PromptMusicMenu));
    Press("INPUT_INTERACT_OPTION1");
    Run(1);
    ASSERT_TRUE(Shows(&orv::PromptSet::PromptBanjo));
    Press("INPUT_SWITCH_SHOULDER");
    Run(1);
    ASSERT_TRUE(world.model.fadedOut); // the launch holds the script in its fade
}

TEST_F(BadInput, ARestartInTheMiddleOfALaunchLeavesTheScreenLitAndTheMenuClosed) {
    OpenSeatMenuAndPickTheBanjo();
    sim::RestartScript(world);
    Run(3);
    EXPECT_FALSE(world.model.fadedOut);
    for (const sim::PromptState& p : world.model.prompts) {
        if (&p - world.model.prompts.data() + sim::firstPrompt == orv::library.prompts.PromptHolsterItem)
            continue;
        EXPECT_FALSE(p.visible) << "prompt " << &p - world.model.prompts.data() + sim::firstPrompt;
    }
    // The player can go on: a new tap opens the seat menu of the new run.
    Sit(chair);
    Tap(kY);
    Run(1);
    EXPECT_TRUE(Shows(&orv::PromptSet::PromptMusicMenu));
}

// The player lies in bed, waits out the bed's 15000 ms, opens the bed menu and sleeps two hours.
void BadInput::LieDownAndSleep() {
    Sit("PROP_HUMAN_SLEEP_BED_PILLOW");
    sim::LoadPlugin(world, nullptr);
    Run(460);
    Tap(kY);
    Run(1);
    ASSERT_TRUE(Shows(&orv::PromptSet::PromptSleepTwoHours));
    Press("INPUT_CONTEXT_Y");
    Run(5);
    ASSERT_TRUE(world.model.postFx); // the sleep runs, under its filter
}

TEST_F(BadInput, ATapWhileTheScriptSleepsIsStaleWhenTheSleepEnds) {
    LieDownAndSleep();
    Tap(kY);
    Run(250); // two hours of clock steps, and the frames after
    ASSERT_FALSE(world.model.postFx);
    EXPECT_FALSE(Shows(&orv::PromptSet::PromptSleepTwoHours));
}

TEST_F(BadInput, ARestartInTheMiddleOfASleepTurnsTheFilterOffAndTheClockStops) {
    LieDownAndSleep();
    sim::RestartScript(world);
    Run(3);
    EXPECT_FALSE(world.model.postFx);
    const int32_t clock = world.model.clockSeconds;
    Run(460); // the new run makes the bed's wait again
    EXPECT_EQ(world.model.clockSeconds, clock);
    Tap(kY);
    Run(1);
    EXPECT_TRUE(Shows(&orv::PromptSet::PromptSleepTwoHours));
}

} // namespace
