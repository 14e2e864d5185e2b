// The bed menu's three sleeps: the clock runs on under a filter until the target hour, the cores
// are refilled, and the hours go to the sleep budget. The navigation controls stay locked while the
// bed menu is open.
#pragma once
#include <cstdint>

#include "context/frame_context.h"
#include "context/sleep_budget.h"
#include "prompts/prompt_menu.h"

namespace orv {

struct SleepState {
    bool requestTwo = false; // set when the prompt completes, cleared when its sleep has run
    bool requestFour = false;
    bool requestSix = false;
};

// Kept from the load of the library, so that it outlives a run of the script: a sleep's filter is on.
struct SleepFilter {
    bool on = false;
};

// A sleep that never sees its target hour ends after one in-game day of clock steps.
constexpr int32_t maxClockSteps = 2880;

// The request test, the requested sleeps (shortest first), the budget step and the bed lock.
void RunSleepActions(SleepState& sleep, SleepFilter& filter, const PromptSet& prompts, MenuFlags& menu,
                     SleepBudget& budget, const FrameContext& context);

// One clock step per frame until the hour reads the target, then the core actions of `hours` once.
void SleepHours(int32_t hours, SleepState& sleep, SleepFilter& filter, const PromptSet& prompts,
                MenuFlags& menu, SleepBudget& budget, const FrameContext& context);

// While the bed menu is open, the four navigation controls are disabled.
void BedNavLock(const MenuFlags& menu);

// Start-up: a run the host stopped inside a sleep left the sleep's filter on; stop it. Calls
// nothing when no sleep was cut off.
void FinishInterruptedSleep(SleepFilter& filter);

} // namespace orv
