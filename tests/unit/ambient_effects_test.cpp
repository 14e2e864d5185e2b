// Leaning refills stamina, washing cleans the character, cleaning a gun restores the weapon.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <string>
#include <vector>

#include "context/ambient_effects.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

int Count(const std::vector<sim::CallRecord>& calls, const char* name) {
    int n = 0;
    for (const sim::CallRecord& c : calls) n += c.call.hash == Native(name);
    return n;
}

std::vector<sim::CallRecord> Since(const sim::World& world, size_t mark) {
    return {world.host.calls.begin() + static_cast<long>(mark), world.host.calls.end()};
}

struct LeanRefill : SimTest {
    orv::AmbientState state{};
    orv::FrameContext context{};
    void SetUp() override {
        SimTest::SetUp();
        context.player = world.model.player;
        context.leaning = true;
    }
};

TEST_F(LeanRefill, TheFirstLeanWaitsMoreThan5000MsThenRefillsEveryMoreThan2000Ms) {
    struct Step {
        int32_t timer;
        bool leaning;
        int calls;   // natives asked in the step
        bool refill; // the core is written
    };
    const Step steps[] = {
        {100000, true, 2, false},  // first sight: the timer is armed
        {105000, true, 1, false},  // 5000 ms are not enough
        {105001, true, 5, true},   // the first refill
        {107001, true, 3, false},  // paced: the time must pass 107001
        {107002, true, 5, true},   //
        {108000, false, 0, false}, // not leaning: nothing asked, nothing kept
        {150000, true, 5, true},   // a later lean refills from its first frame
        {150001, true, 3, false},  //
    };
    sim::Model& m = world.model;
    m.cores[1] = 40;
    int32_t core = 40;
    for (const Step& s : steps) {
        m.gameTimer = s.timer;
        context.leaning = s.leaning;
        size_t mark = world.host.calls.size();
        orv::UpdateLeanRefill(context, state);
        std::vector<sim::CallRecord> calls = Since(world, mark);
        EXPECT_EQ(static_cast<int>(calls.size()), s.calls) << s.timer;
        if (s.refill) ++core;
        EXPECT_EQ(m.cores[1], core) << s.timer;
        EXPECT_EQ(Count(calls, "SetCoreValue"), s.refill ? 1 : 0) << s.timer;
    }
    EXPECT_EQ(state.leanSeenAt, 100000);
    EXPECT_EQ(state.nextRefillAt, 152000);
    // Every question of a refill, in order, and the stamina core on both sides.
    m.gameTimer = 160000;
    size_t mark = world.host.calls.size();
    orv::UpdateLeanRefill(context, state);
    std::vector<std::string> names;
    for (const sim::CallRecord& c : Since(world, mark))
        names.push_back(orv::native::FindNative(c.call.hash)->name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"GameTimer", "CoreValue", "GameTimer", "SetCoreValue", "GameTimer"}));
    EXPECT_EQ(Since(world, mark)[1].call.words[1], 1u);
    EXPECT_EQ(Since(world, mark)[3].call.words[1], 1u);
}

TEST_F(LeanRefill, TheValueWrittenIsOneMoreHeldAtTheLargest32BitValue) {
    const int32_t cases[][2] = {
        {0, 1},
        {100, 101}, // the top of the game's own range is still written with one more
        {16777216, 16777217},
        {16777217, 16777218},
        {2147483646, INT_MAX},
        {INT_MAX, INT_MAX},
        {-1, 0},
        {-16777217, -16777216},
        {INT_MIN, INT_MIN + 1},
    };
    for (const auto& c : cases) {
        state = orv::AmbientState{0, true, 0, false, false};
        world.model.gameTimer = 100000; // long past the first sight at 0
        world.model.cores[1] = c[0];
        orv::UpdateLeanRefill(context, state);
        EXPECT_EQ(world.model.cores[1], c[1]) << c[0];
    }
}

// Washing and gun cleaning through the running script: the wait holds the rest of the frame.
struct FirstUseEffect : SimTest {
    void SetUp() override {
        SimTest::SetUp();
        world.model.x = world.model.y = world.model.z = 5000.0f;
        sim::LoadPlugin(world, nullptr);
        Run(1);
    }
    bool Waited(int frame, const char* wait) const {
        for (const std::string& l : Lines(frame))
            if (l == std::to_string(frame) + " " + wait) return true;
        return false;
    }
};

TEST_F(FirstUseEffect, EachUseWaits10000MsOnceThenActsInEveryFrameAndLeavingDuringTheWaitStillActsOnce) {
    struct Effect {
        const char* scenario;
        std::vector<const char*> effect; // the calls made in every frame of the use
    };
    const Effect effects[] = {
        {"WORLD_HUMAN_WASH_FACE_BUCKET_GROUND", {"WipeDamageDecals", "WipeDecorations", "WipeDirt"}},
        {"PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN", {"SetWeaponWear"}},
    };
    const int waitFrames = (10000 + sim::frameMs - 1) / sim::frameMs;
    for (const Effect& e : effects) {
        Fresh();
        SetUp();
        sim::Model& m = world.model;
        auto acts = [&](int frame) {
            std::vector<sim::CallRecord> calls = CallsOf(frame);
            int times = Count(calls, e.effect[0]);
            for (const char* name : e.effect)
                EXPECT_EQ(Count(calls, name), times) << e.scenario << " " << name;
            return times;
        };

        // A use of several frames: one wait in the first, the effect in every frame.
        m.scenario = sim::Joaat(e.scenario);
        const int start = world.host.frame + 1;
        Run(1);
        EXPECT_TRUE(Waited(start, "wait 10000")) << e.scenario;
        EXPECT_EQ(acts(start), 0) << e.scenario;
        EXPECT_FALSE(Waited(start, "wait 0")) << "the pass went on during the wait: " << e.scenario;
        Run(waitFrames + 2);
        for (int f = start + 1; f < start + waitFrames; ++f) EXPECT_TRUE(Lines(f).empty()) << e.scenario << f;
        for (int f = start + waitFrames; f <= start + waitFrames + 2; ++f) {
            EXPECT_EQ(acts(f), 1) << e.scenario << " frame " << f;
            EXPECT_FALSE(Waited(f, "wait 10000")) << e.scenario << " frame " << f;
        }

        // Leaving, then a new use that is left during its wait: it still acts once when the wait
        // ends, and the use after it waits again.
        m.scenario = 0;
        Run(2);
        m.scenario = sim::Joaat(e.scenario);
        const int again = world.host.frame + 1;
        Run(1);
        EXPECT_TRUE(Waited(again, "wait 10000")) << e.scenario;
        Run(10);
        m.scenario = 0;
        Run(waitFrames);
        EXPECT_EQ(acts(again + waitFrames), 1) << e.scenario;
        EXPECT_EQ(acts(again + waitFrames + 1), 0) << e.scenario;
        m.scenario = sim::Joaat(e.scenario);
        Run(1);
        EXPECT_TRUE(Waited(world.host.frame, "wait 10000")) << e.scenario;
    }
}

TEST_F(FirstUseEffect, GunCleaningRestoresTheWeaponSampledBeforeItsWait) {
    sim::Model& m = world.model;
    m.weaponEntity = 40;
    m.scenario = sim::Joaat("PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN");
    Run(1);
    m.weaponEntity = 41; // another weapon in hand during the wait
    Run(400);
    std::vector<uint64_t> worn;
    for (const sim::CallRecord& c : world.host.calls)
        if (c.call.hash == Native("SetWeaponWear")) {
            EXPECT_EQ(c.call.words[1], std::bit_cast<uint32_t>(0.0f));
            if (worn.empty() || worn.back() != c.call.words[0]) worn.push_back(c.call.words[0]);
        }
    EXPECT_EQ(worn, (std::vector<uint64_t>{1040, 1041})); // the model's objects of entities 40 and 41
    EXPECT_EQ(m.weaponWear, 0.0f);
}

} // namespace
