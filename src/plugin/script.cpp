#include "plugin/script.h"

#include "actions/scenario_launch.h"
#include "actions/sleep.h"
#include "config/load_report.h"
#include "config/log_text.h"
#include "context/ambient_effects.h"
#include "context/frame_context.h"
#include "context/piano_camera.h"
#include "context/scenario_catalogue.h"
#include "context/sleep_budget.h"
#include "host/host.h"
#include "host/natives.h"
#include "options/combat_music.h"
#include "options/horse_cleaning.h"
#include "plugin/library.h"
#include "plugin/settings_reload.h"
#include "prompts/prompt_menu.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {

// Everything one run of the script keeps between frames. It lives on the script's stack and owns no
// memory, so a host that abandons that stack on a restart leaks nothing.
struct ScriptState {
    FrameContext context;
    ScenarioCatalogue catalogue;
    MenuFlags menu;
    SleepState sleep;
    SleepBudget sleepBudget; // advanced by the sleep step
    AmbientState ambient;
    uint32_t passes = 0; // of the frame loop, for the look at the settings file
};

// One pass per game frame, the stages in their fixed order, each pass handed back with a wait of 0.
// A stage that waits holds every later stage of its pass, and those then use the values sampled at
// the head of the pass.
[[noreturn]] void FrameLoop(ScriptState& state) {
    for (;;) {
        SampleControlsAndGroups(state.context, state.catalogue);
        // yields 15 frames while easing in, once per load; 3000 ms after a navigation press
        UpdatePianoCamera(library.piano, state.context);
        SampleCarryAndPlace(state.context, state.catalogue);
        UpdateLeanRefill(state.context, state.ambient);
        UpdateWashing(state.context, state.ambient); // 10000 ms on the first frame of each washing
        SampleShopAndWeapon(state.context);
        UpdateCleanGun(state.context, state.ambient); // 10000 ms on the first frame of each gun cleaning
        // 15000 ms on the first frame of each stay in a sleep scenario (the bed menu)
        UpdatePromptMenu(state.menu, library.prompts, library.keys, library.settings, state.context,
                         state.catalogue, state.sleepBudget);
        // 2300 to 3300 ms around the fades of each leaf prompt completed; the smoking entry is
        // tested between the fifth and the sixth row
        RunLeafActions(library.launch, library.prompts, state.context, state.catalogue);
        // a sleep yields frame by frame, one clock step each, until the target hour
        RunSleepActions(state.sleep, library.sleepFilter, library.prompts, state.menu, state.sleepBudget,
                        state.context);
        SuppressCombatMusic(library.music, library.settings, state.context);
        CleanHorses(library.settings, state.context);
        // Counted in passes, not time, so a run reloads at the same frame on every machine.
        if (++state.passes % kReloadEveryPasses == 0) ReloadSettingsIfChanged();
        host::ScriptWait(0);
    }
}

// The label file read once and its language worked out once, for Orv.log and for the prompts alike.
// The report (about 30 KB) lives on the script's stack for this call only: kept out of line, it is
// gone before the frame loop, whose look at the settings file may build a report of its own.
[[gnu::noinline]] void StartUp() {
    LoadReport report;
    BuildLoadReport(library.settings, report, &library.gameLanguage);
    // Once per start, for the player who wonders why nothing happens.
    WriteLoadLog(report, LogReason::Start, library.settingsFault);
    // The labels live only until the game has made its own texts of them.
    CreatePrompts(library.prompts, report.labels);
}

} // namespace

void ScriptMain() {
    // Asked once per start, never in the frame loop: the labels are read once, in its language unless
    // the settings name another.
    library.gameLanguage = GetCurrentLanguage();
    StartUp();
    ScriptState state{}; // every flag false, every counter and time 0
    BuildScenarioCatalogue(state.catalogue);
    FinishInterruptedLaunch(library.launch);
    FinishInterruptedSleep(library.sleepFilter);
    FrameLoop(state);
}

} // namespace orv
