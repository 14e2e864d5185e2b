// The bed menu's sleeps, played through the loaded plug-in: lie down, wait out the first moments in
// bed, tap the hotkey, press a sleep prompt's control, and watch the clock run.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <iterator>
#include <string>
#include <vector>

#include "context/scenario_catalogue.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

constexpr const char* bed = "PROP_HUMAN_SLEEP_BED_PILLOW";
constexpr const char* two = "INPUT_CONTEXT_Y";
constexpr const char* four = "INPUT_CONTEXT_X";
constexpr const char* six = "INPUT_CONTEXT_A";
constexpr int hour = 3600;

std::string NameOf(uint64_t hash) {
    const orv::native::Row* row = orv::native::FindNative(hash);
    return row ? row->name : "?";
}

// The frame's record as tokens: a native's name, or the line itself for anything else.
std::vector<std::string> Tokens(const SimTest& t, int frame) {
    std::vector<std::string> out;
    for (const std::string& line : t.Lines(frame)) {
        std::string what = line.substr(line.find(' ') + 1);
        bool call = what.size() > 17 && what[16] == ' ';
        out.push_back(call ? what.substr(17, what.find(' ', 17) - 17) : what);
    }
    return out;
}

// Calls of one native in one frame; the record is in frame order, so it is read from its end.
int Count(const sim::World& world, int frame, const char* native) {
    const uint64_t hash = Native(native);
    const std::vector<sim::CallRecord>& calls = world.host.calls;
    int n = 0;
    for (size_t i = calls.size(); i-- > 0 && calls[i].frame >= frame;)
        n += calls[i].frame == frame && calls[i].call.hash == hash;
    return n;
}

// A core action as the record shows it: the native and its words.
struct CoreCall {
    std::string native;
    std::vector<uint64_t> words;
    bool operator==(const CoreCall&) const = default;
};

uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

std::vector<CoreCall> CoreActionsOf(int hours) {
    const std::vector<CoreCall> refill = {
        {"SetCoreValue", {2, 0, 100}}, {"SetCoreValue", {2, 1, 100}}, {"SetCoreValue", {2, 2, 100}}};
    if (hours == 2) return refill;
    if (hours == 4) {
        std::vector<CoreCall> c = refill;
        c.push_back({"CoreOverpower", {2, 1, Bits(500.0f), 1}});
        return c;
    }
    return {{"CoreOverpower", {2, 0, Bits(1000.0f), 1}}, {"CoreOverpower", {2, 1, Bits(1000.0f), 1}},
            {"CoreOverpower", {2, 2, Bits(500.0f), 1}},  {"SetCoreValue", {2, 2, 100}},
            {"RestoreStamina", {2, Bits(100.0f)}},       {"ClearTasks", {2, 1, 1}}};
}

bool IsCoreAction(uint64_t hash) {
    for (const char* n : {"SetCoreValue", "CoreOverpower", "RestoreStamina", "ClearTasks"})
        if (hash == Native(n)) return true;
    return false;
}

struct Sleep : SimTest {
    void Tap() {
        sim::DeliverKey(world, 89, false, false);
        sim::DeliverKey(world, 89, true, true);
    }
    void Press(const char* control) { world.model.pressed.push_back(sim::Joaat(control)); }
    bool BedMenuShown() {
        return sim::FindPrompt(world.model, orv::library.prompts.PromptSleepTwoHours)->visible;
    }

    // Loads the plug-in with the character in bed and waits out the first moments there.
    void LieDown() {
        sim::LoadPlugin(world, nullptr);
        world.model.scenario = sim::Joaat(bed);
        Run(1 + 15000 / sim::frameMs + 1);
    }
    void OpenBedMenu() {
        Tap();
        Run(1);
        ASSERT_TRUE(BedMenuShown());
    }

    // Presses the controls at `seconds` into the day and runs until `sleeps` sleeps have ended;
    // answers the frame of the press.
    int SleepFrom(int seconds, std::vector<const char*> controls, int sleeps = 1) {
        world.model.clockSeconds = seconds;
        for (const char* c : controls) Press(c);
        const int pressed = world.host.frame + 1;
        for (int ended = 0, guard = 0; ended < sleeps && guard < 6000; ++guard) {
            sim::StepFrame(world);
            ended += Count(world, world.host.frame, "PostFxStop");
        }
        return pressed;
    }

    int Steps(int from, int to) {
        int n = 0;
        for (const sim::CallRecord& c : world.host.calls)
            n += c.frame >= from && c.frame <= to && c.call.hash == Native("AddClockTime");
        return n;
    }

    // The core actions of the run, each with its frame, as the record shows them.
    std::vector<CoreCall> CoreActions(int from, std::vector<int>* frames = nullptr) {
        std::vector<CoreCall> out;
        for (const sim::CallRecord& c : world.host.calls)
            if (c.frame >= from && IsCoreAction(c.call.hash)) {
                out.push_back({NameOf(c.call.hash), {c.call.words, c.call.words + c.call.count}});
                if (frames) frames->push_back(c.frame);
            }
        return out;
    }
};

TEST_F(Sleep, EachSleepRunsTheClockToItsTargetHourThenActsOnTheCoresOnce) {
    struct Case {
        int hours;
        int start;
        int steps; // 30 in-game seconds each
    } cases[] = {
        {2, 10 * hour, 240},           {4, 10 * hour, 480},
        {6, 10 * hour, 720},           {2, 23 * hour, 240}, // target 1, across midnight
        {4, 22 * hour, 480},                                // target 2
        {6, 20 * hour, 720},                                // target 2
        {2, 10 * hour + 59 * 60, 122},                      // ends as soon as the hour reads 12
    };
    const char* control[7] = {nullptr, nullptr, two, nullptr, four, nullptr, six};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " hours from " + std::to_string(c.start / hour) + ":" +
                     std::to_string(c.start % hour / 60));
        Fresh();
        LieDown();
        OpenBedMenu();
        const int pressed = SleepFrom(c.start, {control[c.hours]});
        const int ended = world.host.frame;
        EXPECT_EQ(Steps(pressed, ended), c.steps);
        EXPECT_EQ(ended - pressed, c.steps);
        EXPECT_EQ(world.model.clockSeconds / hour, (c.start / hour + c.hours) % 24);

        // Every core action comes in the last pass: nothing gets the character up while the clock runs.
        std::vector<int> frames;
        EXPECT_EQ(CoreActions(pressed, &frames), CoreActionsOf(c.hours));
        EXPECT_EQ(std::count(frames.begin(), frames.end(), ended), static_cast<long>(frames.size()));

        // A middle pass: one clock step, the navigation locked, every prompt but the holster hidden.
        std::vector<std::string> pass = {"PostFxPlay", "AddClockTime"};
        for (size_t i = 0; i < std::size(orv::kNavControlsNames); ++i)
            pass.insert(pass.end(), {"HashOf", "DisableControl"});
        for (size_t i = 0; i + 1 < orv::kPromptCount; ++i)
            pass.insert(pass.end(), {"PromptSetEnabled", "PromptSetVisible"});
        pass.insert(pass.end(), {"ClockHours", "wait 0"});
        EXPECT_EQ(Tokens(*this, pressed + c.steps / 2), pass);

        // The last pass ends the sleep: cores, the filter off, the budget step, no navigation lock.
        std::vector<std::string> tail(pass.begin(), pass.end() - 1);
        for (const CoreCall& core : CoreActionsOf(c.hours)) tail.push_back(core.native);
        tail.push_back("PostFxStop");
        if (c.hours == 6) tail.insert(tail.end(), {"GameTimer", "GameTimer"}); // the budget stamps its window
        tail.push_back("wait 0");
        EXPECT_EQ(Tokens(*this, ended), tail);
        EXPECT_FALSE(world.model.postFx);

        // The bed menu is closed: no lock in the following frame.
        Run(1);
        EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), 0);
    }
}

TEST_F(Sleep, TwoSleepPromptsOfOneFrameSleepBackToBackTheShorterFirst) {
    LieDown();
    OpenBedMenu();
    const int pressed = SleepFrom(10 * hour, {four, two}, 2);
    // Two hours to 12, then four hours from 12 to 16: each target from its own start.
    EXPECT_EQ(Steps(pressed, world.host.frame), 240 + 480);
    EXPECT_EQ(world.model.clockSeconds, 16 * hour);
    std::vector<CoreCall> both = CoreActionsOf(2);
    for (const CoreCall& c : CoreActionsOf(4)) both.push_back(c);
    std::vector<int> frames;
    EXPECT_EQ(CoreActions(pressed, &frames), both);
    EXPECT_EQ(frames.front(), pressed + 240);
    EXPECT_EQ(frames.back(), world.host.frame);
    // Neither request is left over to sleep again.
    Run(3);
    EXPECT_EQ(Count(world, world.host.frame, "AddClockTime"), 0);
}

TEST_F(Sleep, ASleepWhoseClockIsHeldEndsAfterOneDayOfStepsAsAnyOtherSleepEnds) {
    LieDown();
    OpenBedMenu();
    world.model.clockHeld = true;
    const int pressed = SleepFrom(10 * hour, {six});
    ASSERT_EQ(Count(world, world.host.frame, "PostFxStop"), 1) << "the sleep never ended";
    EXPECT_EQ(Steps(pressed, world.host.frame), 2880);
    EXPECT_EQ(CoreActions(pressed), CoreActionsOf(6));
    EXPECT_FALSE(world.model.postFx);
    EXPECT_EQ(Count(world, world.host.frame, "GameTimer"),
              2); // six hours counted: the budget's window is stamped
    Run(1);
    EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), 0);
    EXPECT_EQ(Count(world, world.host.frame, "AddClockTime"), 0);
}

TEST_F(Sleep, SixHoursSleptRefuseTheBedMenuUntilTheWindowHasPassed) {
    LieDown();
    OpenBedMenu();
    SleepFrom(10 * hour, {six});
    int32_t stamp = 0;
    for (const sim::CallRecord& c : CallsOf(world.host.frame))
        if (c.call.hash == Native("GameTimer")) stamp = static_cast<int32_t>(c.result[0]);
    ASSERT_NE(stamp, 0);
    world.model.scenario = sim::Joaat(bed); // back to bed after the sleep got the character up
    Run(2);
    Tap();
    Run(1);
    EXPECT_FALSE(BedMenuShown());

    // Exactly the window has passed: still refused.
    world.model.gameTimer = stamp + 600000;
    Tap();
    Run(1);
    EXPECT_FALSE(BedMenuShown());
    // The next frame lies past it and opens the window again; the menu follows from then on.
    Run(1);
    OpenBedMenu();
}

TEST_F(Sleep, TheNavigationStaysLockedWhileTheBedMenuIsOpenAndEndsWithTheBed) {
    const char* nav[] = {"INPUT_FRONTEND_NAV_RIGHT", "INPUT_FRONTEND_NAV_LEFT", "INPUT_FRONTEND_NAV_UP",
                         "INPUT_FRONTEND_NAV_DOWN"};
    LieDown();
    EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), 0); // in bed, the menu not yet open
    OpenBedMenu();
    const size_t n = std::size(nav); // the frame ends with a name and a lock for each
    for (int i = 0; i < 3; ++i) {
        std::vector<sim::CallRecord> calls = CallsOf(world.host.frame);
        ASSERT_GE(calls.size(), 2 * n);
        for (size_t k = 0; k < n; ++k) {
            const sim::CallRecord& name = calls[calls.size() - 2 * n + 2 * k];
            const sim::CallRecord& disable = calls[calls.size() - 2 * n + 1 + 2 * k];
            EXPECT_STREQ(reinterpret_cast<const char*>(name.call.words[0]), nav[k]);
            EXPECT_EQ(disable.call.hash, Native("DisableControl"));
            EXPECT_EQ(std::vector<uint64_t>(disable.call.words, disable.call.words + 3),
                      (std::vector<uint64_t>{0, sim::Joaat(nav[k]), 1}));
        }
        EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), static_cast<int>(n));
        Run(1);
    }
    // The character gets out of bed without closing the menu: the lock ends with the bed.
    world.model.scenario = 0;
    Run(1);
    EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), 0);
    Run(1);
    EXPECT_EQ(Count(world, world.host.frame, "DisableControl"), 0);
}

} // namespace
