/*
 * Checks when orv::KeyJustUp reports a key as just released, given the events that
 * orv::KeyboardHandler has stored. Deliver and TestAt set the world's tick before calling either
 * one, so a case is a list of events followed by tests at chosen milliseconds. A release answers
 * true once, while it is less than 100 ms old, and a later press replaces it. Both functions share
 * the global orv::library.keys, so the table has to be rebuilt between cases. The race test uses a
 * hook inside KeyJustUp to deliver an event halfway through a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "driver/world.h"
#include "host/keyboard.h"
#include "host/keyboard_test_seam.h"
#include "plugin/entry.h"
#include "plugin/library.h"

namespace {

constexpr uint32_t kY = 89; // the default hotkey

// A release has isUpNow set to 1 and a press has 0; a press with wasDownBefore set is an
// auto-repeat.
struct Event {
    uint32_t key;
    uint32_t tick;
    int32_t isUpNow;
    int32_t wasDownBefore = 0;
    int32_t alt = 0;
};

// The handler and the hotkey test read the tick of the world through the machine door.
void Deliver(sim::World& world, const Event& e) {
    world.tickMs = e.tick;
    orv::KeyboardHandler(e.key, 1, 0, 0, e.alt, e.wasDownBefore, e.isUpNow);
}

// Asking is not a neutral look: a true answer uses up the release, so the order of successive
// calls matters.
bool TestAt(sim::World& world, uint32_t key, uint32_t tick) {
    world.tickMs = tick;
    return orv::KeyJustUp(orv::library.keys, key);
}

// Ends the table's lifetime and builds a new one in the same place, which returns each key to its
// initial state without needing an assignment operator.
void ResetKeys() {
    std::destroy_at(&orv::library.keys);
    std::construct_at(&orv::library.keys);
}

class KeyboardTest : public ::testing::Test {
  protected:
    sim::World world;
    // Declared after world because it is bound to it: members are built in this order and
    // destroyed in reverse.
    sim::WorldScope current{world};

    void SetUp() override {
        ResetKeys();
        orv::keyTestHookBetweenReadAndClear = nullptr;
    }
    // The hook is global, so one left set would also run in the tests that follow.
    void TearDown() override { orv::keyTestHookBetweenReadAndClear = nullptr; }
};

struct Check {
    uint32_t tick;
    bool expected;
};

struct TimingCase {
    std::string name;
    std::vector<Event> events;
    uint32_t key;
    std::vector<Check> checks; // successive tests of `key`, in order
};

// Far from both ends of the counter, so offsets such as T - 1 and T + 150 do not wrap.
constexpr uint32_t T = 500000;
constexpr uint32_t kNearWrap = 0xFFFFFFF0u; // 16 ms before the counter wraps

TEST_F(KeyboardTest, ReleaseWindowAndConsumption) {
    const std::vector<TimingCase> cases = {
        {"release answers true at +99, once", {{kY, T, 1}}, kY, {{T + 99, true}, {T + 99, false}}},
        {"release is stale at +100", {{kY, T, 1}}, kY, {{T + 100, false}, {T + 150, false}}},
        {"release counts in its own millisecond", {{kY, T, 1}}, kY, {{T, true}, {T, false}}},
        {"press answers false", {{kY, T, 0}}, kY, {{T + 1, false}}},
        {"auto-repeat answers false", {{kY, T, 0, 1}}, kY, {{T + 1, false}}},
        {"a press overwrites a release", {{kY, T, 1, 1}, {kY, T + 10, 0}}, kY, {{T + 20, false}}},
        {"a release after a press counts", {{kY, T, 0}, {kY, T + 10, 1, 1}}, kY, {{T + 20, true}}},
        {"alt and was-down flags do not matter", {{kY, T, 1, 1, 1}}, kY, {{T + 5, true}}},
        {"a false answer leaves the release for a later test",
         {{kY, T, 1}},
         kY,
         {{T - 1, false}, {T + 1, true}, {T + 2, false}}},
        {"never-touched key answers false", {}, kY, {{0, false}, {50, false}}},
        {"last key of the table", {{254, T, 1}}, 254, {{T + 1, true}, {T + 1, false}}},
        {"key 0", {{0, T, 1}}, 0, {{T + 1, true}}},
        {"release before the wrap, test before it", {{kY, kNearWrap, 1}}, kY, {{0xFFFFFFFFu, true}}},
        // 0xFFFFFFF0 + 99 wraps to 83.
        {"release before the wrap counts its full window",
         {{kY, kNearWrap, 1}},
         kY,
         {{83, true}, {83, false}}},
        {"release before the wrap is stale at +100", {{kY, kNearWrap, 1}}, kY, {{84, false}}},
        {"other keys are untouched", {{kY, T, 1}}, kY + 1, {{T + 1, false}}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeys();
        for (const Event& e : c.events) Deliver(world, e);
        for (const Check& check : c.checks) {
            SCOPED_TRACE("test at " + std::to_string(check.tick));
            EXPECT_EQ(TestAt(world, c.key, check.tick), check.expected);
        }
    }
}

TEST_F(KeyboardTest, OutOfRangeKeysAreIgnored) {
    // Releases on the keys an out-of-range code could land on if it were wrapped or clamped.
    const std::vector<uint32_t> watched = {0, 45, 254};
    // For a table of keys 0 to 254, wrapping would take 255 to 0 and 300 to 45, and clamping would
    // take all three to 254.
    const std::vector<uint32_t> outOfRange = {255, 300, 0xFFFFFFFFu /* a setting of -1 */};
    for (uint32_t key : watched) Deliver(world, {key, T, 1});
    for (uint32_t key : outOfRange) {
        Deliver(world, {key, T + 1, 0}); // a press would overwrite a release
        Deliver(world, {key, T + 2, 1});
        EXPECT_FALSE(TestAt(world, key, T + 3)) << key;
    }
    for (uint32_t key : watched) EXPECT_TRUE(TestAt(world, key, T + 4)) << key;
}

TEST_F(KeyboardTest, ResetEmptiesTheTable) {
    Deliver(world, {kY, T, 1});
    ResetKeys();
    EXPECT_FALSE(TestAt(world, kY, T + 1));
}

// An event that arrives while the test is between its read and its clear must survive.
struct RaceCase {
    std::string name;
    Event newer;
    bool newerAnswers; // what the following test answers for the surviving event
};

// InjectOnce receives only a key, so the event to deliver and the call count reach it through
// globals.
Event injected;
int hookCalls = 0;

void InjectOnce(uint32_t key) {
    ++hookCalls;
    // Only the first call delivers, so the later tests of the same case do not store the event
    // again. Deliver also moves the world's tick back to the event's own, which does no harm to
    // the next TestAt, as it sets the tick anew.
    if (hookCalls == 1 && key == injected.key) Deliver(*sim::CurrentWorld(), injected);
}

TEST_F(KeyboardTest, NewerEventSurvivesTheClear) {
    // The identical release has the same tick and flags as the one being tested, so a clear that
    // compared only those would wrongly remove it.
    const std::vector<RaceCase> cases = {
        {"newer release", {kY, T + 1, 1, 1}, true},
        {"identical release in the same millisecond", {kY, T, 1}, true},
        {"newer press", {kY, T + 1, 0}, false},
        {"newer auto-repeat in the same millisecond", {kY, T, 0, 1}, false},
    };
    for (const RaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetKeys();
        injected = c.newer;
        hookCalls = 0;
        Deliver(world, {kY, T, 1});
        orv::keyTestHookBetweenReadAndClear = InjectOnce;
        EXPECT_TRUE(TestAt(world, kY, T + 2)); // the tested release is answered
        EXPECT_EQ(hookCalls, 1);
        EXPECT_EQ(TestAt(world, kY, T + 3), c.newerAnswers);
        // A surviving release was used up by the test just before, and a surviving press does not
        // answer, so both kinds end in false.
        EXPECT_FALSE(TestAt(world, kY, T + 4));
        orv::keyTestHookBetweenReadAndClear = nullptr;
    }
}

} // namespace
