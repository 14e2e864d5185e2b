// The sleep budget: six hours fill it, and it opens again more than 600000 ms after it filled.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>

#include "context/sleep_budget.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

using orvtest::SimTest;

// Checks how a sleep budget fills, stamps the game timer and opens again. The window tests add
// hours with AddHoursSlept, set the simulated timer and then call UpdateSleepBudget, which reads
// that timer through the GameTimer native, so the timer has to be set before each update.
// SleepAllowed gives the verdict, and the host's call record tells how often the timer was read.
struct SleepBudget : SimTest {
    orv::SleepBudget budget{};

    // The game timer as the game keeps it: a 32-bit count that wraps.
    void SetTimer(int64_t ms) {
        // Keeps the low 32 bits, so a sum past INT32_MAX turns negative: 2147483547 + 600000
        // becomes -2146883749.
        world.model.gameTimer = static_cast<int32_t>(static_cast<uint32_t>(ms & 0xFFFFFFFF));
    }
    // Counts over the world's whole record, so a test that expects an exact number makes just one
    // update.
    int TimerReads() {
        int n = 0;
        for (const sim::CallRecord& c : world.host.calls) n += c.call.hash == Native("GameTimer");
        return n;
    }
};

TEST_F(SleepBudget, SixHoursFillTheBudget) {
    struct Case {
        std::initializer_list<int32_t> sleeps;
        int32_t hours;
    };
    // The count is not capped at six: in {4, 4} the second sleep starts at 4, still allowed, and
    // ends at 8.
    const Case cases[] = {{{2, 4}, 6}, {{6}, 6}, {{4, 4}, 8}};
    for (const Case& c : cases) {
        orv::SleepBudget b{};
        for (int32_t h : c.sleeps) {
            EXPECT_TRUE(orv::SleepAllowed(b)) << "before " << h; // each sleep starts below 6
            orv::AddHoursSlept(b, h);
        }
        EXPECT_EQ(b.hoursSlept, c.hours);
        EXPECT_FALSE(orv::SleepAllowed(b));
    }
}

TEST_F(SleepBudget, TheWindowOpensOnlyMoreThan600000msAfterItsStamp) {
    struct Case {
        const char* what;
        int64_t stamp;
        int64_t offset; // timer of the later frame, relative to the stamp
        int32_t hoursAfter;
    };
    // The backwards case needs a signed difference: -1000 taken as unsigned would be 4294966296
    // and open the window. The wrapping cases need the subtraction itself to wrap, giving 600000
    // and 600001 again.
    const Case cases[] = {
        {"exactly the window", 100000, 600000, 8},
        {"just past it", 100000, 600001, 0},
        {"timer moved backwards", 100000, -1000, 8},
        {"wrapping, exactly the window", INT32_MAX - 100, 600000, 8},
        {"wrapping, just past it", INT32_MAX - 100, 600001, 0},
    };
    for (const Case& c : cases) {
        budget = {};
        orv::AddHoursSlept(budget, 4);
        orv::AddHoursSlept(budget, 4);
        SetTimer(c.stamp);
        orv::UpdateSleepBudget(budget);
        EXPECT_TRUE(budget.budgetStamped) << c.what;
        EXPECT_EQ(budget.budgetStampMs, static_cast<int32_t>(c.stamp)) << c.what;
        EXPECT_EQ(budget.hoursSlept, 8) << c.what;

        SetTimer(c.stamp + c.offset);
        orv::UpdateSleepBudget(budget);
        EXPECT_EQ(budget.hoursSlept, c.hoursAfter) << c.what;
        EXPECT_EQ(budget.budgetStamped, c.hoursAfter == 8) << c.what;
        EXPECT_EQ(budget.budgetStampMs, static_cast<int32_t>(c.stamp)) << c.what; // a stamp is never cleared
        EXPECT_EQ(orv::SleepAllowed(budget), c.hoursAfter == 0) << c.what;
    }
}

TEST_F(SleepBudget, AStampThatReadsZeroCountsAsNone) {
    orv::AddHoursSlept(budget, 6);
    SetTimer(0);
    orv::UpdateSleepBudget(budget);
    // One update both fills in the stamp and drops the hours, without any window to wait for.
    EXPECT_EQ(budget.hoursSlept, 0);
    EXPECT_FALSE(budget.budgetStamped);
    EXPECT_EQ(TimerReads(), 1); // the stamp itself; a stamp of 0 needs no second read
}

TEST_F(SleepBudget, TheStampingFrameReadsTheTimerTwice) {
    orv::AddHoursSlept(budget, 6);
    SetTimer(5000);
    orv::UpdateSleepBudget(budget);
    EXPECT_EQ(TimerReads(), 2);
    EXPECT_EQ(budget.hoursSlept, 6);
}

TEST_F(SleepBudget, BelowSixHoursTheStepChangesNoCountWhateverTheStamp) {
    // Several pairs lie past the window, such as stamp -600001 at timer 0 (600001 ms), yet five
    // hours must stay five.
    for (int32_t stamp : {0, 1, -600001, INT32_MAX, INT32_MIN}) {
        for (int64_t timer : {int64_t{0}, int64_t{700000}, int64_t{INT32_MIN}}) {
            budget = {5, stamp, false};
            SetTimer(timer);
            orv::UpdateSleepBudget(budget);
            EXPECT_EQ(budget.hoursSlept, 5) << stamp << " at " << timer;
            EXPECT_EQ(budget.budgetStampMs, stamp) << stamp << " at " << timer;
            EXPECT_TRUE(orv::SleepAllowed(budget));
        }
    }
}

} // namespace
