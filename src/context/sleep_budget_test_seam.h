// Lets a test or the soak see the sleep budget after each frame's budget step.
#pragma once

#ifndef ORV_TEST_SEAMS
#error "test seams exist only in test builds (ORV_TEST_SEAMS)"
#endif

namespace orv {

// Declared only: sleep_budget.cpp, which defines the seam, includes this header, so this one does not
// include sleep_budget.h back.
struct SleepBudget;

// Null unless a test sets it; the release build has neither the seam nor its call site.
extern void (*sleepBudgetObserver)(const SleepBudget& budget);

} // namespace orv
