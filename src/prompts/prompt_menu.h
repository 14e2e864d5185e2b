// The menus: which prompts the player sees, decided once per frame from the frame context. The
// game's prompt state is the menu state; only two flags are kept beside it.
#pragma once
#include "config/settings.h"
#include "context/frame_context.h"
#include "context/scenario_catalogue.h"
#include "context/sleep_budget.h"
#include "host/keyboard.h"
#include "prompts/prompt_set.h"

namespace orv {

// The item the holster prompt puts away.
inline constexpr Hash HolsterItemHash = 0x5C54EFD4;

// The clothing categories the pastime menu asks about as it opens: a hat shows the hat brushing,
// boots the boot cleaning.
inline constexpr const char* kHatsCategory = "HATS";
inline constexpr const char* kBootsCategory = "BOOTS";

struct MenuFlags {
    bool bedMenuOpen = false;  // the bed menu was shown; locks the navigation controls
    bool bedWaitLatch = false; // the one wait on entering a bed has been made
};

// The holster prompt, the five menu gates and the completions of the menu prompts. The gates take a
// release of the hotkey in `settings` from `keys`. Waits 15000 ms in the first frame of each stay in a
// sleep scenario.
void UpdatePromptMenu(MenuFlags& menu, const PromptSet& prompts, KeyStates& keys, const Settings& settings,
                      const FrameContext& context, const ScenarioCatalogue& catalogue,
                      const SleepBudget& budget);

// The smoking entry of the seat menu; tested among the leaf prompts, after the railing drink.
void HandleSmokeMenuEntry(const PromptSet& prompts);

} // namespace orv
