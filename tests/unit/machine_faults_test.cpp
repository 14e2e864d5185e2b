// The disk says no: the plug-in over the in-memory file system, each fault a player's machine shows
// made on demand. Whatever happens the frame loop runs and the menus answer; settings are taken only
// from a read that succeeded whole and saw the same stamp before and after it, else the ones in force
// stay and the next look reads again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/prompt_labels.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/memory_files.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "prompts/prompt_table.h"
#include "sim_fixture.h"

namespace {

using sim::MemoryCall;
using sim::MemoryTrigger;

struct MachineFaults : orvtest::SimTest {
    sim::MemoryFiles& files = world.files.memory;

    void SetUp() override {
        orvtest::SimTest::SetUp();
        sim::SetMachine(world, sim::MemoryFilesDoor());
    }
    void TearDown() override {
        sim::UnloadPlugin();
        orvtest::SimTest::TearDown();
    }
    // A new world over new memory files, for the next row of a table.
    void Again() {
        sim::UnloadPlugin();
        Fresh();
        orv::host::OpenDoor(sim::SubstituteDoor());
        sim::SetMachine(world, sim::MemoryFilesDoor());
    }

    sim::MemoryNode& Ini(const std::string& hotkey) {
        return sim::WriteMemoryFile(files, "Orv.ini", "[SETTINGS]\r\nPROMPTS_HOTKEY=" + hotkey + "\r\n");
    }
    void Trigger(MemoryCall on, MemoryTrigger::Action action, uint32_t skip = 0, std::string bytes = "") {
        files.triggers.push_back({on, "Orv.ini", skip, action, std::move(bytes)});
    }
    static int32_t Hotkey() { return orv::library.settings.promptsHotkey; }

    // The plug-in plays on: seated, a tap of the hotkey in force opens the seat menu.
    bool MenuOpensWith(uint32_t key) {
        world.model.scenario = sim::Joaat("PROP_HUMAN_SEAT_CHAIR");
        Run(20);
        sim::DeliverKey(world, key, false, false);
        sim::DeliverKey(world, key, true, true);
        Run(2);
        const sim::PromptState* p = sim::FindPrompt(world.model, orv::library.prompts.PromptMusicMenu);
        return p != nullptr && p->visible && p->enabled;
    }
};

// Faults met by the load step's read: the defaults stay, and once the fault is gone the first look
// reads the file, though its stamp never changed.
TEST_F(MachineFaults, AReadThatFailsAtLoadIsTriedAgainAtTheNextLook) {
    struct Row {
        const char* name;
        std::function<void(MachineFaults&)> make, mend;
    };
    const std::vector<Row> rows = {
        {"held by another program", [](MachineFaults& t) { t.Ini("71").held = true; },
         [](MachineFaults& t) { sim::FindMemoryFile(t.files, "Orv.ini")->held = false; }},
        {"the read fails halfway", [](MachineFaults& t) { t.Ini("71").failAfter = 12; },
         [](MachineFaults& t) { sim::FindMemoryFile(t.files, "Orv.ini")->failAfter = -1; }},
        {"the read ends short", [](MachineFaults& t) { t.Ini("71").shortAfter = 12; },
         [](MachineFaults& t) { sim::FindMemoryFile(t.files, "Orv.ini")->shortAfter = -1; }},
        {"edited while read",
         [](MachineFaults& t) {
             t.Ini("72");
             t.Trigger(MemoryCall::ProfileInt, MemoryTrigger::Rewrite, 0,
                       "[SETTINGS]\r\nPROMPTS_HOTKEY=71\r\n");
         },
         [](MachineFaults&) {}},
        {"gone between the look at its stamp and the read",
         [](MachineFaults& t) {
             t.Ini("71");
             t.Trigger(MemoryCall::OpenRead, MemoryTrigger::Delete);
         },
         [](MachineFaults& t) { t.Ini("71"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Again();
        row.make(*this);
        sim::LoadPlugin(world, nullptr);
        EXPECT_EQ(Hotkey(), 89) << "the defaults, until a read succeeds";
        row.mend(*this);
        Run(31);
        EXPECT_EQ(Hotkey(), 71);
        EXPECT_TRUE(MenuOpensWith(71));
    }
}

// Faults met while the game runs, after an edit: the settings in force stay until a read succeeds.
TEST_F(MachineFaults, AReadThatFailsWhileTheGameRunsKeepsTheSettingsInForce) {
    struct Row {
        const char* name;
        std::function<void(MachineFaults&)> make, mend;
        int32_t mended; // the hotkey once mended
    };
    const std::vector<Row> rows = {
        {"held by another program", [](MachineFaults& t) { t.Ini("72").held = true; },
         [](MachineFaults& t) { sim::FindMemoryFile(t.files, "Orv.ini")->held = false; }, 72},
        {"the read fails halfway", [](MachineFaults& t) { t.Ini("72").failAfter = 20; },
         [](MachineFaults& t) { sim::FindMemoryFile(t.files, "Orv.ini")->failAfter = -1; }, 72},
        {"gone between the look and the read",
         [](MachineFaults& t) {
             t.Ini("72");
             t.Trigger(MemoryCall::OpenRead, MemoryTrigger::Delete);
         },
         [](MachineFaults& t) { t.Ini("73"); }, 73},
        {"replaced by a folder at the read",
         [](MachineFaults& t) {
             t.Ini("72");
             t.Trigger(MemoryCall::OpenRead, MemoryTrigger::Folder);
         },
         [](MachineFaults& t) { t.Ini("73"); }, 73},
        {"edited again while read",
         [](MachineFaults& t) {
             t.Ini("72");
             t.Trigger(MemoryCall::ProfileText, MemoryTrigger::Rewrite, 0,
                       "[SETTINGS]\r\nPROMPTS_HOTKEY=73\r\n");
         },
         [](MachineFaults&) {}, 73},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Again();
        Ini("71");
        sim::LoadPlugin(world, nullptr);
        Run(5);
        row.make(*this);
        Run(26); // the look of the 30th pass
        EXPECT_EQ(Hotkey(), 71) << "the settings in force, not the defaults";
        EXPECT_TRUE(MenuOpensWith(71));
        row.mend(*this);
        Run(30);
        EXPECT_EQ(Hotkey(), row.mended);
    }
}

// A held Orv.ini in the game folder is still the player's: the one beside Orv.asi, a place further
// down, does not stand in for it while it is held.
TEST_F(MachineFaults, AHeldFileIsNotPassedOverForAnotherPlace) {
    files.pluginFolder = "/game/scripts";
    sim::WriteMemoryFile(files, "/game/scripts/Orv.ini", "[SETTINGS]\r\nPROMPTS_HOTKEY=80\r\n");
    Ini("71");
    sim::LoadPlugin(world, nullptr);
    Ini("72").held = true;
    Run(31);
    EXPECT_EQ(Hotkey(), 71);
    sim::FindMemoryFile(files, "Orv.ini")->held = false;
    Run(30);
    EXPECT_EQ(Hotkey(), 72);
}

// A stamp is compared, not ordered: one set back is a change, and so is one that moves while the bytes
// stay (read again, to the same settings).
TEST_F(MachineFaults, AStampThatMovesEitherWayIsAChange) {
    sim::MemoryNode& ini = Ini("71");
    sim::LoadPlugin(world, nullptr);
    ini.bytes = "[SETTINGS]\r\nPROMPTS_HOTKEY=72\r\n";
    ini.stamp -= 30000000; // an editor that keeps the old time, a copy from a backup
    Run(31);
    EXPECT_EQ(Hotkey(), 72);
    const uint64_t opens = files.calls[static_cast<int>(MemoryCall::OpenRead)];
    ini.stamp += 90000000; // touched, the same bytes
    Run(30);
    EXPECT_EQ(Hotkey(), 72);
    EXPECT_GT(files.calls[static_cast<int>(MemoryCall::OpenRead)], opens + 1) << "read again";

    // Edited while held, then given back the stamp of the last good read: the failed read is still
    // owed, whatever the stamp says.
    const uint64_t good = ini.stamp;
    ini.bytes = "[SETTINGS]\r\nPROMPTS_HOTKEY=73\r\n";
    ini.stamp += 10000000;
    ini.held = true;
    Run(30);
    EXPECT_EQ(Hotkey(), 72);
    ini.held = false;
    ini.stamp = good;
    Run(30);
    EXPECT_EQ(Hotkey(), 73);
}

// Nothing else of the machine stops the plug-in: no claim on the process can be made (it runs, as a
// lone copy would), a log that cannot be written anywhere.
TEST_F(MachineFaults, TheRestOfTheMachineSayingNoStopsNothing) {
    files.claimUnavailable = true;
    sim::MemoryFolder(files, "/game").roomLeft = 0;
    sim::MemoryFolder(files, "/temp").denied = true;
    Ini("71");
    sim::LoadPlugin(world, nullptr);
    EXPECT_NE(world.host.script, nullptr);
    EXPECT_NE(world.host.keyboard, nullptr);
    EXPECT_TRUE(MenuOpensWith(71));
}

} // namespace

namespace {

// Orv.log where it cannot be written beside Orv.asi: in the user's folder for temporary files, its
// first line saying why and where it should have been.
TEST_F(MachineFaults, ALogThatCannotBeWrittenBesideTheLibraryGoesToTheTemporaryFolder) {
    struct Row {
        const char* name;
        std::function<void(MachineFaults&)> make;
        const char* why;
    };
    const std::vector<Row> rows = {
        {"a folder in its place", [](MachineFaults& t) { sim::MemoryFolder(t.files, "Orv.log"); },
         "a folder stands in its place"},
        {"a folder the player may not write to",
         [](MachineFaults& t) { sim::MemoryFolder(t.files, "/game").denied = true; },
         "this user may not write there"},
        {"a disk that fills up halfway",
         [](MachineFaults& t) { sim::MemoryFolder(t.files, "/game").roomLeft = 40; }, "the disk is full"},
        {"held by another program",
         [](MachineFaults& t) { sim::WriteMemoryFile(t.files, "Orv.log", "old").held = true; },
         "another program holds it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Again();
        row.make(*this);
        sim::LoadPlugin(world, nullptr);
        Run(1);
        const sim::MemoryNode* log = sim::FindMemoryFile(files, "/temp/Orv.log");
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->bytes.substr(0, log->bytes.find('\n')),
                  std::string("Orv.log could not be written as /game/Orv.log (") + row.why +
                      "), so it is here");
        EXPECT_NE(log->bytes.find("\nOrv " ORV_VERSION "\n"), std::string::npos) << log->bytes;
        EXPECT_TRUE(MenuOpensWith(89));
    }
}

// Orv.log, where it can be written, says what went wrong with Orv.ini, once.
TEST_F(MachineFaults, TheLogTellsASettingsFileThatCouldNotBeRead) {
    Ini("71").held = true;
    sim::LoadPlugin(world, nullptr);
    Run(1);
    const std::string& log = sim::FindMemoryFile(files, "Orv.log")->bytes;
    // The run's clock: its start, then 33 ms a frame (a look every 30th pass: frames 30 and 60).
    const std::string head = "Orv " ORV_VERSION "\nwritten: 2026-12-18 21:40:05, ";
    const std::string later = "Orv " ORV_VERSION "\nwritten: 2026-12-18 21:40:06, ";
    EXPECT_EQ(log.rfind(head + "at the script's start\nplug-in: /game/Orv.asi\n", 0), 0u) << log;
    EXPECT_NE(
        log.find(
            "/game/Orv.ini: could not be read (another program holds it); the settings in force stay; it is "
            "read again shortly"),
        std::string::npos)
        << log;

    sim::FindMemoryFile(files, "Orv.ini")->held = false;
    Run(30);
    const std::string& reloaded = sim::FindMemoryFile(files, "Orv.log")->bytes;
    EXPECT_EQ(reloaded.rfind(head + "after Orv.ini was saved\nplug-in: /game/Orv.asi\nsettings reloaded", 0),
              0u)
        << reloaded;
    Ini("72").failAfter = 3;
    Run(30);
    const std::string told = sim::FindMemoryFile(files, "Orv.log")->bytes;
    EXPECT_EQ(told.rfind(later + "after Orv.ini was saved\n", 0), 0u) << told;
    EXPECT_NE(told.find("/game/Orv.ini: could not be read (the disk failed halfway); the settings in "
                        "force stay; it is read again shortly"),
              std::string::npos)
        << told;
    const uint64_t writes = files.calls[static_cast<int>(MemoryCall::WriteText)];
    Run(90);
    EXPECT_EQ(files.calls[static_cast<int>(MemoryCall::WriteText)], writes) << "told once, not at every look";
}

} // namespace

namespace {

// A label file that cannot be read whole at the script's start: every prompt shows its built-in
// English label, none half a file's, and Orv.log says why.
TEST_F(MachineFaults, ALabelFileThatCannotBeReadWholeGivesTheBuiltInLabels) {
    std::string keyed;
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "ORV_LABEL_%02zu=", i);
        keyed += key + std::string("label ") + std::to_string(i) + "\r\n";
    }
    struct Row {
        const char* name;
        std::function<void(sim::MemoryNode&)> make;
        const char* why;
    };
    const std::vector<Row> rows = {
        {"held by another program", [](sim::MemoryNode& n) { n.held = true; }, "another program holds it"},
        {"the read fails halfway", [](sim::MemoryNode& n) { n.failAfter = 100; }, "the disk failed halfway"},
        {"the read ends short", [](sim::MemoryNode& n) { n.shortAfter = 100; }, "the disk failed halfway"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Again();
        row.make(sim::WriteMemoryFile(files, "lml/Orv/prompts.gxt2", keyed));
        sim::LoadPlugin(world, nullptr);
        Run(1);
        for (std::size_t i = 0; i < orv::kPromptCount; ++i) {
            const sim::PromptState* p =
                sim::FindPrompt(world.model, orv::library.prompts.*orv::kPromptSlots[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->label, orv::BuiltInPromptLabel(static_cast<size_t>(orv::kPromptLabelOf[i])));
        }
        const std::string& log = sim::FindMemoryFile(files, "Orv.log")->bytes;
        EXPECT_NE(log.find("/game/lml/Orv/prompts.gxt2: could not be read (" + std::string(row.why) +
                           "); the prompts show built-in English labels until the next start"),
                  std::string::npos)
            << log;
        EXPECT_TRUE(MenuOpensWith(89));
    }
}

} // namespace
