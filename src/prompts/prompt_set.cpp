#include "prompts/prompt_set.h"

#include "config/prompt_labels.h"

namespace orv {

PromptSet promptSet;

namespace {

using Slot = PromptSlot;

struct PromptRow {
    Slot slot;
    const char* control;
    int label;
};

// Creation order, the control that answers each prompt and the label it shows.
constexpr PromptRow promptRows[] = {
    {&PromptSet::PromptChairGuitar, "INPUT_CONTEXT_Y", 0},
    {&PromptSet::PromptSmokeMenu, "INPUT_CONTEXT_A", 1},
    {&PromptSet::PromptHarmonica, "INPUT_CONTEXT_X", 2},
    {&PromptSet::PromptCigar, "INPUT_CONTEXT_Y", 3},
    {&PromptSet::PromptSmokeRoll, "INPUT_CONTEXT_X", 4},
    {&PromptSet::PromptMusicMenu, "INPUT_INTERACT_OPTION1", 5},
    {&PromptSet::PromptBanjo, "INPUT_SWITCH_SHOULDER", 6},
    {&PromptSet::PromptConcertina, "INPUT_CONTEXT_A", 7},
    {&PromptSet::PromptClose, "INPUT_CONTEXT_B", 8},
    {&PromptSet::PromptSleepTwoHours, "INPUT_CONTEXT_Y", 9},
    {&PromptSet::PromptSleepFourHours, "INPUT_CONTEXT_X", 10},
    {&PromptSet::PromptSleepSixHours, "INPUT_CONTEXT_A", 11},
    {&PromptSet::PromptPastimeMenu, "INPUT_CONTEXT_Y", 12},
    {&PromptSet::PromptCleanGun, "INPUT_CONTEXT_Y", 13},
    {&PromptSet::PromptCleanBoots, "INPUT_CONTEXT_A", 14},
    {&PromptSet::PromptBrushHat, "INPUT_INTERACT_OPTION1", 15},
    {&PromptSet::PromptLeanWhittle, "INPUT_CONTEXT_Y", 16},
    {&PromptSet::PromptRailingSmoke, "INPUT_CONTEXT_A", 1},
    {&PromptSet::PromptRailingDrink, "INPUT_CONTEXT_Y", 17},
    {&PromptSet::PromptHolsterItem, "INPUT_CONTEXT_B", 18},
    {&PromptSet::PromptWhittle, "INPUT_QUICK_USE_ITEM", 16},
    {&PromptSet::PromptGroundGuitar, "INPUT_CONTEXT_Y", 19},
    {&PromptSet::PromptPastimeBack, "INPUT_CONTEXT_B", 8},
    {&PromptSet::PromptMusicBack, "INPUT_CONTEXT_B", 8},
    {&PromptSet::PromptSmokeBack, "INPUT_CONTEXT_B", 8},
};

constexpr Slot prioritised[] = {
    &PromptSet::PromptBanjo,     &PromptSet::PromptWhittle,     &PromptSet::PromptClose,
    &PromptSet::PromptMusicBack, &PromptSet::PromptPastimeBack, &PromptSet::PromptSmokeBack,
};

// Everything HideAllPrompts touches, in its order; the holster prompt is not among them.
constexpr Slot hiddenByHideAll[] = {
    &PromptSet::PromptChairGuitar,    &PromptSet::PromptBanjo,         &PromptSet::PromptConcertina,
    &PromptSet::PromptHarmonica,      &PromptSet::PromptMusicMenu,     &PromptSet::PromptSmokeMenu,
    &PromptSet::PromptClose,          &PromptSet::PromptSmokeRoll,     &PromptSet::PromptCigar,
    &PromptSet::PromptCleanGun,       &PromptSet::PromptBrushHat,      &PromptSet::PromptCleanBoots,
    &PromptSet::PromptPastimeMenu,    &PromptSet::PromptLeanWhittle,   &PromptSet::PromptSleepTwoHours,
    &PromptSet::PromptSleepFourHours, &PromptSet::PromptSleepSixHours, &PromptSet::PromptRailingSmoke,
    &PromptSet::PromptRailingDrink,   &PromptSet::PromptMusicBack,     &PromptSet::PromptPastimeBack,
    &PromptSet::PromptSmokeBack,      &PromptSet::PromptWhittle,       &PromptSet::PromptGroundGuitar,
};

} // namespace

void CreatePrompt(Prompt& slot, const char* control, const char* label) {
    slot = PromptRegisterBegin();
    PromptSetControl(slot, HashOf(control));
    GameText text = LiteralString(label);
    PromptSetText(slot, text);
    PromptSetStandardMode(slot);
    PromptRegisterEnd(slot);
    PromptSetEnabled(slot, false);
    PromptSetVisible(slot, false);
}

void CreatePrompts() {
    // The labels live only until the game has made its own texts of them.
    PromptLabels labels;
    ReadPromptLabels(labels);
    for (const PromptRow& row : promptRows)
        CreatePrompt(promptSet.*row.slot, row.control, labels.text[row.label]);
    for (Slot slot : prioritised) PromptSetPriority(promptSet.*slot);
}

void HideAllPrompts() {
    for (Slot slot : hiddenByHideAll) {
        PromptSetEnabled(promptSet.*slot, false);
        PromptSetVisible(promptSet.*slot, false);
    }
}

void ResetPromptSet() { promptSet = PromptSet{}; }

} // namespace orv
