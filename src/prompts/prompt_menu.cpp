#include "prompts/prompt_menu.h"

#include <span>

#include "config/settings.h"
#include "host/host.h"
#include "host/keyboard.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {

using S = PromptSet;

// One step of a transition: a prompt shown or hidden, always enable first.
struct PromptChange {
    PromptSlot slot;
    bool show;
};

constexpr bool Show = true;
constexpr bool Hide = false;

constexpr PromptChange seatMenu[] = {
    {&S::PromptMusicMenu, Show},
    {&S::PromptSmokeMenu, Show},
    {&S::PromptPastimeMenu, Show},
    {&S::PromptClose, Show},
};
constexpr PromptChange groundMenu[] = {{&S::PromptGroundGuitar, Show}, {&S::PromptClose, Show}};
constexpr PromptChange wallMenu[] = {{&S::PromptLeanWhittle, Show}, {&S::PromptClose, Show}};
constexpr PromptChange railingMenu[] = {
    {&S::PromptRailingSmoke, Show},
    {&S::PromptRailingDrink, Show},
    {&S::PromptClose, Show},
};
constexpr PromptChange bedMenu[] = {
    {&S::PromptSleepTwoHours, Show},
    {&S::PromptSleepFourHours, Show},
    {&S::PromptSleepSixHours, Show},
    {&S::PromptClose, Show},
};

constexpr PromptChange musicMenuEntry[] = {
    {&S::PromptChairGuitar, Show}, {&S::PromptBanjo, Show},     {&S::PromptConcertina, Show},
    {&S::PromptHarmonica, Show},   {&S::PromptMusicMenu, Hide}, {&S::PromptSmokeMenu, Hide},
    {&S::PromptPastimeMenu, Hide}, {&S::PromptClose, Hide},     {&S::PromptMusicBack, Show},
};
// Also hides three instrument leaves, which matters only when a gate showed the seat menu over them.
constexpr PromptChange smokeMenuEntry[] = {
    {&S::PromptSmokeRoll, Show},  {&S::PromptCigar, Show},       {&S::PromptChairGuitar, Hide},
    {&S::PromptConcertina, Hide}, {&S::PromptHarmonica, Hide},   {&S::PromptMusicMenu, Hide},
    {&S::PromptSmokeMenu, Hide},  {&S::PromptPastimeMenu, Hide}, {&S::PromptSmokeBack, Show},
    {&S::PromptClose, Hide},
};
// The fixed part; the hat, boots and gun leaves follow, each on its own condition.
constexpr PromptChange pastimeMenuEntry[] = {
    {&S::PromptMusicMenu, Hide},   {&S::PromptSmokeMenu, Hide},   {&S::PromptWhittle, Show},
    {&S::PromptPastimeMenu, Hide}, {&S::PromptPastimeBack, Show}, {&S::PromptClose, Hide},
};
constexpr PromptChange pastimeBack[] = {
    {&S::PromptMusicMenu, Show}, {&S::PromptSmokeMenu, Show},  {&S::PromptCleanGun, Hide},
    {&S::PromptBrushHat, Hide},  {&S::PromptCleanBoots, Hide}, {&S::PromptPastimeMenu, Show},
    {&S::PromptClose, Show},     {&S::PromptWhittle, Hide},    {&S::PromptPastimeBack, Hide},
};
constexpr PromptChange musicBack[] = {
    {&S::PromptMusicMenu, Show}, {&S::PromptSmokeMenu, Show},  {&S::PromptChairGuitar, Hide},
    {&S::PromptHarmonica, Hide}, {&S::PromptConcertina, Hide}, {&S::PromptPastimeMenu, Show},
    {&S::PromptClose, Show},     {&S::PromptMusicBack, Hide},  {&S::PromptBanjo, Hide},
};
constexpr PromptChange smokeBack[] = {
    {&S::PromptMusicMenu, Show}, {&S::PromptSmokeMenu, Show}, {&S::PromptPastimeMenu, Show},
    {&S::PromptCigar, Hide},     {&S::PromptSmokeRoll, Hide}, {&S::PromptSmokeBack, Hide},
    {&S::PromptClose, Show},
};

void SetShown(Prompt prompt, bool show) {
    PromptSetEnabled(prompt, show);
    PromptSetVisible(prompt, show);
}

void ShowPrompt(Prompt prompt) { SetShown(prompt, true); }
void HidePrompt(Prompt prompt) { SetShown(prompt, false); }

void Apply(const PromptSet& prompts, std::span<const PromptChange> changes) {
    for (const PromptChange& change : changes) SetShown(prompts.*change.slot, change.show);
}

bool Completed(const PromptSet& prompts, PromptSlot slot) { return PromptCompleted(prompts.*slot); }

// What the gates ask of the keyboard: the hotkey in effect and the key records.
struct Gate {
    KeyStates& keys;
    uint32_t hotkey;
};

// The gate of every root menu: a hotkey release (consumed), else, off keyboard and mouse, the
// frame's INPUT_CONTEXT_X release (not consumed, so every gate of the frame sees it).
bool MenuOpenRequested(const Gate& gate, const FrameContext& context) {
    if (KeyJustUp(gate.keys, gate.hotkey)) return true;
    if (UsingKeyboardMouse()) return false;
    return context.contextXReleased;
}

void UpdateHolsterPrompt(const PromptSet& prompts, const FrameContext& context) {
    uint32_t held = 0; // what counts as held if the game writes nothing
    CurrentWeaponHash(context.player, &held);
    if (held == HolsterItemHash && !PedUsesAnyScenario(context.player) && !context.carryingChore)
        ShowPrompt(prompts.PromptHolsterItem);
    else
        HidePrompt(prompts.PromptHolsterItem);
}

void OpenPastimeMenu(const PromptSet& prompts, const FrameContext& context) {
    Apply(prompts, pastimeMenuEntry);
    // Decided once, as the submenu opens.
    if (WearsClothingCategory(context.player, HashOf(kHatsCategory))) ShowPrompt(prompts.PromptBrushHat);
    if (WearsClothingCategory(context.player, HashOf(kBootsCategory))) ShowPrompt(prompts.PromptCleanBoots);
    if (context.shopValue < 1) ShowPrompt(prompts.PromptCleanGun);
}

void RunCompletions(MenuFlags& menu, const PromptSet& prompts, const FrameContext& context) {
    // Each prompt is tested on its own: no completion hides a later one from its test.
    if (Completed(prompts, &S::PromptHolsterItem)) HolsterWeapon(context.player);
    if (Completed(prompts, &S::PromptMusicMenu)) Apply(prompts, musicMenuEntry);
    if (Completed(prompts, &S::PromptClose)) {
        HideAllPrompts(prompts);
        menu.bedMenuOpen = false;
    }
    if (Completed(prompts, &S::PromptPastimeMenu)) OpenPastimeMenu(prompts, context);
    if (Completed(prompts, &S::PromptPastimeBack)) Apply(prompts, pastimeBack);
    if (Completed(prompts, &S::PromptMusicBack)) Apply(prompts, musicBack);
    if (Completed(prompts, &S::PromptSmokeBack)) Apply(prompts, smokeBack);
}

void UpdateBedMenu(MenuFlags& menu, const PromptSet& prompts, const Gate& gate, const FrameContext& context,
                   const SleepBudget& budget) {
    if (!menu.bedWaitLatch) {
        host::ScriptWait(15000); // once per stay, whatever follows
        menu.bedWaitLatch = true;
    }
    // The gate comes last, so a refused bed menu leaves a hotkey release unconsumed.
    if (!context.leavingScenario && SleepAllowed(budget) && MenuOpenRequested(gate, context)) {
        Apply(prompts, bedMenu);
        menu.bedMenuOpen = true;
    }
}

} // namespace

void UpdatePromptMenu(MenuFlags& menu, const PromptSet& prompts, KeyStates& keys, const Settings& settings,
                      const FrameContext& context, const ScenarioCatalogue& catalogue,
                      const SleepBudget& budget) {
    const Ped player = context.player;
    const Gate gate{keys, static_cast<uint32_t>(settings.promptsHotkey)};
    UpdateHolsterPrompt(prompts, context);
    if (context.seated && MenuOpenRequested(gate, context)) Apply(prompts, seatMenu);
    if (context.onGround && MenuOpenRequested(gate, context)) Apply(prompts, groundMenu);
    RunCompletions(menu, prompts, context);
    if (!PedUsesAnyScenario(player)) {
        HideAllPrompts(prompts);
        menu.bedWaitLatch = false;
        // Out of every scenario the bed menu is gone too, so the navigation lock must end with it.
        menu.bedMenuOpen = false;
    }
    if (UsesAnyScenario(player, catalogue.WallLeanScenarios) && MenuOpenRequested(gate, context))
        Apply(prompts, wallMenu);
    if (UsesAnyScenario(player, catalogue.RailingLeanScenarios) && MenuOpenRequested(gate, context))
        Apply(prompts, railingMenu);
    if (UsesAnyScenario(player, catalogue.SleepScenarios))
        UpdateBedMenu(menu, prompts, gate, context, budget);
}

void HandleSmokeMenuEntry(const PromptSet& prompts) {
    if (Completed(prompts, &S::PromptSmokeMenu)) Apply(prompts, smokeMenuEntry);
}

} // namespace orv
