#include "prompts/prompt_menu.h"

#include <span>

#include "config/settings.h"
#include "host/host.h"
#include "host/keyboard.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {

using S = PromptSet;

using Id = PromptId;

// One step of a transition: a prompt shown or hidden, always enable first.
struct PromptChange {
    PromptId prompt;
    bool show;
};

constexpr bool Show = true;
constexpr bool Hide = false;

constexpr PromptChange seatMenu[] = {
    {Id::PromptMusicMenu, Show},
    {Id::PromptSmokeMenu, Show},
    {Id::PromptPastimeMenu, Show},
    {Id::PromptClose, Show},
};
constexpr PromptChange groundMenu[] = {{Id::PromptGroundGuitar, Show}, {Id::PromptClose, Show}};
constexpr PromptChange wallMenu[] = {{Id::PromptLeanWhittle, Show}, {Id::PromptClose, Show}};
constexpr PromptChange railingMenu[] = {
    {Id::PromptRailingSmoke, Show},
    {Id::PromptRailingDrink, Show},
    {Id::PromptClose, Show},
};
constexpr PromptChange bedMenu[] = {
    {Id::PromptSleepTwoHours, Show},
    {Id::PromptSleepFourHours, Show},
    {Id::PromptSleepSixHours, Show},
    {Id::PromptClose, Show},
};

constexpr PromptChange musicMenuEntry[] = {
    {Id::PromptChairGuitar, Show}, {Id::PromptBanjo, Show},     {Id::PromptConcertina, Show},
    {Id::PromptHarmonica, Show},   {Id::PromptMusicMenu, Hide}, {Id::PromptSmokeMenu, Hide},
    {Id::PromptPastimeMenu, Hide}, {Id::PromptClose, Hide},     {Id::PromptMusicBack, Show},
};
// Also hides three instrument leaves, which matters only when a gate showed the seat menu over them.
constexpr PromptChange smokeMenuEntry[] = {
    {Id::PromptSmokeRoll, Show},  {Id::PromptCigar, Show},       {Id::PromptChairGuitar, Hide},
    {Id::PromptConcertina, Hide}, {Id::PromptHarmonica, Hide},   {Id::PromptMusicMenu, Hide},
    {Id::PromptSmokeMenu, Hide},  {Id::PromptPastimeMenu, Hide}, {Id::PromptSmokeBack, Show},
    {Id::PromptClose, Hide},
};
// The fixed part; the hat, boots and gun leaves follow, each on its own condition.
constexpr PromptChange pastimeMenuEntry[] = {
    {Id::PromptMusicMenu, Hide},   {Id::PromptSmokeMenu, Hide},   {Id::PromptWhittle, Show},
    {Id::PromptPastimeMenu, Hide}, {Id::PromptPastimeBack, Show}, {Id::PromptClose, Hide},
};
constexpr PromptChange pastimeBack[] = {
    {Id::PromptMusicMenu, Show}, {Id::PromptSmokeMenu, Show},  {Id::PromptCleanGun, Hide},
    {Id::PromptBrushHat, Hide},  {Id::PromptCleanBoots, Hide}, {Id::PromptPastimeMenu, Show},
    {Id::PromptClose, Show},     {Id::PromptWhittle, Hide},    {Id::PromptPastimeBack, Hide},
};
constexpr PromptChange musicBack[] = {
    {Id::PromptMusicMenu, Show}, {Id::PromptSmokeMenu, Show},  {Id::PromptChairGuitar, Hide},
    {Id::PromptHarmonica, Hide}, {Id::PromptConcertina, Hide}, {Id::PromptPastimeMenu, Show},
    {Id::PromptClose, Show},     {Id::PromptMusicBack, Hide},  {Id::PromptBanjo, Hide},
};
constexpr PromptChange smokeBack[] = {
    {Id::PromptMusicMenu, Show}, {Id::PromptSmokeMenu, Show}, {Id::PromptPastimeMenu, Show},
    {Id::PromptCigar, Hide},     {Id::PromptSmokeRoll, Hide}, {Id::PromptSmokeBack, Hide},
    {Id::PromptClose, Show},
};

void SetShown(Prompt prompt, bool show) {
    PromptSetEnabled(prompt, show);
    PromptSetVisible(prompt, show);
}

void ShowPrompt(Prompt prompt) { SetShown(prompt, true); }
void HidePrompt(Prompt prompt) { SetShown(prompt, false); }

void Apply(const PromptSet& prompts, std::span<const PromptChange> changes) {
    for (const PromptChange& change : changes) SetShown(HandleOf(prompts, change.prompt), change.show);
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
