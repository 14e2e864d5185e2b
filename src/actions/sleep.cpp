#include "actions/sleep.h"

#include "context/scenario_catalogue.h"
#include "host/host.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {

// The catalogue's four navigation controls, locked while the bed menu is open.
void DisableNavControls() {
    for (const char* name : kNavControlsNames) DisableControl(HashOf(name));
}

void RunCoreActions(int32_t hours, Ped player) {
    switch (hours) {
    case 2:
        SetCoreValue(player, 0, 100);
        SetCoreValue(player, 1, 100);
        SetCoreValue(player, 2, 100);
        break;
    case 4:
        SetCoreValue(player, 0, 100);
        SetCoreValue(player, 1, 100);
        SetCoreValue(player, 2, 100);
        CoreOverpower(player, 1, 500.0f);
        break;
    case 6:
        CoreOverpower(player, 0, 1000.0f);
        CoreOverpower(player, 1, 1000.0f);
        CoreOverpower(player, 2, 500.0f);
        SetCoreValue(player, 2, 100);
        RestoreStamina(player);
        ClearTasks(player);
        break;
    default:
        break;
    }
}

bool& RequestOf(SleepState& sleep, int32_t hours) {
    return hours == 2 ? sleep.requestTwo : hours == 4 ? sleep.requestFour : sleep.requestSix;
}

} // namespace

void SleepHours(int32_t hours, SleepState& sleep, SleepFilter& filter, const PromptSet& prompts,
                MenuFlags& menu, SleepBudget& budget, const FrameContext& context) {
    int32_t hour = ClockHours();
    // Widened, so no answer of the game can overflow the sum.
    const int32_t target = static_cast<int32_t>((int64_t{hour} + hours) % 24);
    // The target is never the starting hour, so the first pass always runs; the core actions wait
    // for the end, so a sleep across midnight does not wake the character at every pass.
    int32_t steps = 0;
    filter.on = true;
    do {
        host::ScriptWait(0);
        PostFxPlay();
        AddClockTime();
        DisableNavControls();
        HideAllPrompts(prompts);
        hour = ClockHours();
        ++steps;
    } while (hour != target && steps < maxClockSteps);
    RunCoreActions(hours, context.player);
    menu.bedMenuOpen = false;
    PostFxStop();
    filter.on = false;
    RequestOf(sleep, hours) = false;
    AddHoursSlept(budget, hours);
}

void FinishInterruptedSleep(SleepFilter& filter) {
    if (!filter.on) return;
    PostFxStop();
    filter.on = false;
}

void BedNavLock(const MenuFlags& menu) {
    if (menu.bedMenuOpen) DisableNavControls();
}

void RunSleepActions(SleepState& sleep, SleepFilter& filter, const PromptSet& prompts, MenuFlags& menu,
                     SleepBudget& budget, const FrameContext& context) {
    // All three prompts are asked before any sleep runs.
    if (PromptCompleted(prompts.PromptSleepTwoHours)) sleep.requestTwo = true;
    if (PromptCompleted(prompts.PromptSleepFourHours)) sleep.requestFour = true;
    if (PromptCompleted(prompts.PromptSleepSixHours)) sleep.requestSix = true;
    if (sleep.requestTwo) SleepHours(2, sleep, filter, prompts, menu, budget, context);
    if (sleep.requestFour) SleepHours(4, sleep, filter, prompts, menu, budget, context);
    if (sleep.requestSix) SleepHours(6, sleep, filter, prompts, menu, budget, context);
    UpdateSleepBudget(budget);
    BedNavLock(menu);
}

} // namespace orv
