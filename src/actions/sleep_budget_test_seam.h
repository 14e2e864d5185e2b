// Lets a test or the soak see the sleep budget after each frame's budget step.
#pragma once
#include "actions/sleep_budget.h"

namespace orv {

// Null in production.
extern void (*sleepBudgetObserver)(const SleepBudget& budget);

} // namespace orv
