#include "context/sleep_budget.h"

#include "host/natives.h"

#ifdef ORV_TEST_SEAMS
#include "context/sleep_budget_test_seam.h"
#endif

namespace orv {

#ifdef ORV_TEST_SEAMS
void (*sleepBudgetObserver)(const SleepBudget& budget) = nullptr;
#endif

namespace {

constexpr int32_t hourLimit = 6;
constexpr int32_t windowMs = 600000;

// The timer is a wrapping 32-bit count: subtract modulo 2^32, then read the result as signed.
int32_t Elapsed(int32_t now, int32_t since) {
    return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(since));
}

} // namespace

bool SleepAllowed(const SleepBudget& budget) { return budget.hoursSlept < hourLimit; }

void AddHoursSlept(SleepBudget& budget, int32_t hours) { budget.hoursSlept += hours; }

void UpdateSleepBudget(SleepBudget& budget) {
    if (budget.hoursSlept >= hourLimit && !budget.budgetStamped) {
        budget.budgetStampMs = GameTimer();
        budget.budgetStamped = true;
    }
    // A stamp of 0 counts as none, so the timer is read again only when there is a stamp.
    if (budget.budgetStampMs == 0 || Elapsed(GameTimer(), budget.budgetStampMs) > windowMs) {
        if (budget.hoursSlept >= hourLimit) budget.hoursSlept = 0;
        budget.budgetStamped = false;
    }
#ifdef ORV_TEST_SEAMS
    if (sleepBudgetObserver != nullptr) sleepBudgetObserver(budget);
#endif
}

} // namespace orv
