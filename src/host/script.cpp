#include "host/script.h"

#include "actions/sleep_budget.h"
#include "context/frame_context.h"
#include "context/scenario_catalogue.h"
#include "host/host.h"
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
    SleepBudget sleepBudget; // advanced by the sleep step
};

// One pass per game frame, the stages in their fixed order, each pass handed back with a wait of 0.
[[noreturn]] void FrameLoop(ScriptState& state) {
    for (;;) {
        SampleControlsAndGroups(state.context, state.catalogue);
        // The piano camera runs here, between the two parts of the sampling.
        SampleCarryAndPlace(state.context, state.catalogue);
        // The lean refill and washing run here, before the last two fields are sampled.
        SampleShopAndWeapon(state.context);
        // The gun cleaning runs here, with the weapon just sampled.
        UpdatePromptMenu(state.menu, state.context, state.catalogue, state.sleepBudget);
        // The leaf actions, the sleep step and the two world options run here, in that order.
        host::ScriptWait(0);
    }
}

} // namespace

void ScriptMain() {
    CreatePrompts();
    ScriptState state{}; // every flag false, every counter and time 0
    BuildScenarioCatalogue(state.catalogue);
    FrameLoop(state);
}

} // namespace orv
