// The two settings-driven options: music off in combat, horses kept below the dirt cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings.h"
#include "options/combat_music.h"
#include "options/horse_cleaning.h"
#include "plugin/library.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

// Calls the two option functions directly, without running a whole frame, and compares both the
// values left in the model and the exact calls made. The fixture fills in the frame context, as no
// earlier stage runs to sample the character, and restores the global settings the tests change.
// Made renders the recorded calls as text, so one comparison covers natives, arguments, order and
// count. Each table row starts from Fresh, so that nothing from the row before counts.
struct WorldOption : SimTest {
    orv::Settings saved = orv::library.settings;
    orv::FrameContext context{};
    void SetUp() override {
        SimTest::SetUp();
        context.player = world.model.player;
        ASSERT_NE(world.model.playerId, world.model.player); // the two must not be confused
    }
    void TearDown() override {
        orv::library.settings = saved;
        SimTest::TearDown();
    }
    // Each call as its name and its argument words.
    std::vector<std::string> Made() {
        std::vector<std::string> out;
        for (const sim::CallRecord& c : world.host.calls) {
            std::string s = orv::native::FindNative(c.call.hash)->name;
            // The first word of SetAudioFlag is a pointer to the flag's name, so it is read as
            // text. Other words are printed as signed 32-bit numbers.
            for (int i = 0; i < c.call.count; ++i)
                s += " " + (c.call.hash == Native("SetAudioFlag") && i == 0
                                ? std::string(reinterpret_cast<const char*>(c.call.words[0]))
                                : std::to_string(static_cast<int32_t>(c.call.words[i])));
            out.push_back(s);
        }
        return out;
    }
};

TEST_F(WorldOption, CombatMusicIsOffWhileEitherCombatQuestionSaysSoAndUntouchedWithTheSettingAt0) {
    struct Case {
        const char* what;
        int32_t setting, signal;
        bool inCombat;
        int32_t flag; // -1: never written
    };
    // The signal counts only above zero, while the setting counts whenever it is not zero: a
    // signal of -3 gives flag 0, and a setting of -7 turns the option on.
    const Case cases[] = {
        {"setting 0, in combat", 0, 5, true, -1},
        {"out of combat", 1, 0, false, 0},
        {"the signal alone", 1, 1, false, 1},
        {"a negative signal is no combat", 1, -3, false, 0},
        {"the character in combat alone", 1, 0, true, 1},
        {"any non-zero setting", -7, 2, true, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        sim::Model& m = world.model;
        m.combatSignal = c.signal;
        m.inCombat = c.inCombat;
        orv::library.settings.disableCombatMusic = c.setting;
        // Two passes with nothing changed between them: writing the flag only on a change would
        // make 7 calls, writing it each time makes 8.
        for (int frame = 0; frame < 2; ++frame)
            orv::SuppressCombatMusic(orv::library.music, orv::library.settings, context);
        EXPECT_EQ(m.musicDisabled, c.flag) << c.what;
        if (c.flag < 0) {
            // With the setting at 0 not even the questions are asked.
            EXPECT_TRUE(world.host.calls.empty()) << c.what;
            continue;
        }
        // Written in every frame, not only on a change; the signal is asked of the player.
        const std::string once[] = {"PlayerId", "CombatSignal 0", "PedInCombat 2 0",
                                    "SetAudioFlag OpenWorldMusicDisabled " + std::to_string(c.flag)};
        std::vector<std::string> expected;
        for (int frame = 0; frame < 2; ++frame)
            expected.insert(expected.end(), std::begin(once), std::end(once));
        EXPECT_EQ(Made(), expected) << c.what;
    }
}

TEST_F(WorldOption, EachHorseAboveTheCapIsSetToItOnItsOwn) {
    const int32_t saddle = 30, other = 31;
    struct Case {
        const char* what;
        int32_t setting;
        int32_t mount; // 0: none
        int32_t saddlePoints, mountPoints;
        std::vector<std::string> sets;
        int32_t saddleAfter, mountAfter;
    };
    // The cap of 770 is itself allowed: 771 is brought down to 770, while 770 gets no write.
    const Case cases[] = {
        {"setting 0", 0, other, 900, 900, {}, 900, 900},
        {"the saddle horse dirty, the mount clean",
         1,
         other,
         771,
         100,
         {"SetAttributePoints 30 16 770"},
         770,
         100},
        {"the mount dirty, the saddle horse clean",
         1,
         other,
         100,
         771,
         {"SetAttributePoints 31 16 770"},
         100,
         770},
        {"both dirty: the mount first",
         1,
         other,
         800,
         900,
         {"SetAttributePoints 31 16 770", "SetAttributePoints 30 16 770"},
         770,
         770},
        {"both exactly at the cap", 2, other, 770, 770, {}, 770, 770},
        {"riding the dirty saddle horse: set twice",
         1,
         saddle,
         900,
         900,
         {"SetAttributePoints 30 16 770", "SetAttributePoints 30 16 770"},
         770,
         770},
        {"riding the clean saddle horse", 1, saddle, 500, 500, {}, 500, 500},
        {"no mount: handle 0 read as it comes", 1, 0, 900, 0, {"SetAttributePoints 30 16 770"}, 770, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        sim::Model& m = world.model;
        m.saddleHorse = saddle;
        m.mount = c.mount;
        sim::SetAttribute(world.model, saddle, c.saddlePoints);
        // When the mount is the saddle horse, both handles name one horse, so it keeps
        // saddlePoints and mountPoints goes unused. With no mount the points are stored under
        // handle 0, which the function still reads.
        if (c.mount != saddle) sim::SetAttribute(world.model, c.mount, c.mountPoints);
        orv::library.settings.cleanerHorses = c.setting;
        orv::CleanHorses(orv::library.settings, context);
        EXPECT_EQ(sim::AttributeOf(world.model, saddle), c.saddleAfter) << c.what;
        EXPECT_EQ(sim::AttributeOf(world.model, c.mount), c.mount == saddle ? c.saddleAfter : c.mountAfter)
            << c.what;
        std::vector<std::string> expected;
        if (c.setting != 0) {
            // Both horses are read, the mount first, before either is written. Riding the dirty
            // saddle horse therefore gives 900 in both readings and two writes of 770 to horse 30;
            // a reading taken after the first write would give 770 and no second write.
            expected = {"PlayerId", "PlayerHorse 0", "PedMount 2",
                        "AttributePoints " + std::to_string(c.mount) + " 16", "AttributePoints 30 16"};
            expected.insert(expected.end(), c.sets.begin(), c.sets.end());
        }
        EXPECT_EQ(Made(), expected) << c.what;
    }
}

} // namespace
