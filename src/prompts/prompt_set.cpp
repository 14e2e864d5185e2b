#include "prompts/prompt_set.h"

#include <iterator>

namespace orv {

namespace {

using Slot = PromptSlot;

struct PromptRow {
    Slot slot;
    const char* control;
    int label;
};

// The prompt table's rows, in creation order, without their names.
constexpr PromptRow promptRows[] = {
#define ORV_PROMPT_ROW(name, control, label) {&PromptSet::name, control, label},
    ORV_PROMPT_TABLE(ORV_PROMPT_ROW)
#undef ORV_PROMPT_ROW
};

constexpr bool LabelsInRange() {
    for (const PromptRow& row : promptRows)
        if (row.label < 0 || row.label >= static_cast<int>(kPromptLabelCount)) return false;
    return true;
}
static_assert(LabelsInRange(), "a prompt's label is a line of the label file");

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
// A new prompt must find its place here too, or a closed menu leaves it on screen.
static_assert(std::size(hiddenByHideAll) == kPromptCount - 1);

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

void CreatePrompts(PromptSet& prompts, const PromptLabels& labels) {
    // A run the host restarted leaves its prompts in the game as they were, a menu perhaps open with
    // no one left to answer it: hide them all before making new ones. A first run has no handles yet.
    if (prompts.PromptHolsterItem != 0) {
        HideAllPrompts(prompts);
        PromptSetEnabled(prompts.PromptHolsterItem, false);
        PromptSetVisible(prompts.PromptHolsterItem, false);
    }
    for (const PromptRow& row : promptRows)
        CreatePrompt(prompts.*row.slot, row.control, labels.text[row.label]);
    for (Slot slot : prioritised) PromptSetPriority(prompts.*slot);
}

void HideAllPrompts(const PromptSet& prompts) {
    for (Slot slot : hiddenByHideAll) {
        PromptSetEnabled(prompts.*slot, false);
        PromptSetVisible(prompts.*slot, false);
    }
}

} // namespace orv
