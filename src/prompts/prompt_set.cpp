#include "prompts/prompt_set.h"

#include <iterator>

namespace orv {

namespace {

using Id = PromptId;

constexpr bool LabelsInRange() {
    for (int label : kPromptLabelOf)
        if (label < 0 || label >= static_cast<int>(kPromptLabelCount)) return false;
    return true;
}
static_assert(LabelsInRange(), "a prompt's label is a line of the label file");

constexpr Id prioritised[] = {
    Id::PromptBanjo,     Id::PromptWhittle,     Id::PromptClose,
    Id::PromptMusicBack, Id::PromptPastimeBack, Id::PromptSmokeBack,
};

// Everything HideAllPrompts touches, in its order; the holster prompt is not among them.
constexpr Id hiddenByHideAll[] = {
    Id::PromptChairGuitar,   Id::PromptBanjo,        Id::PromptConcertina,    Id::PromptHarmonica,
    Id::PromptMusicMenu,     Id::PromptSmokeMenu,    Id::PromptClose,         Id::PromptSmokeRoll,
    Id::PromptCigar,         Id::PromptCleanGun,     Id::PromptBrushHat,      Id::PromptCleanBoots,
    Id::PromptPastimeMenu,   Id::PromptLeanWhittle,  Id::PromptSleepTwoHours, Id::PromptSleepFourHours,
    Id::PromptSleepSixHours, Id::PromptRailingSmoke, Id::PromptRailingDrink,  Id::PromptMusicBack,
    Id::PromptPastimeBack,   Id::PromptSmokeBack,    Id::PromptWhittle,       Id::PromptGroundGuitar,
};
static_assert(std::size(hiddenByHideAll) == kPromptCount - 1);

} // namespace

Prompt CreatePrompt(const char* control, const char* label) {
    const Prompt prompt = PromptRegisterBegin();
    PromptSetControl(prompt, HashOf(control));
    GameText text = LiteralString(label);
    PromptSetText(prompt, text);
    PromptSetStandardMode(prompt);
    PromptRegisterEnd(prompt);
    PromptSetEnabled(prompt, false);
    PromptSetVisible(prompt, false);
    return prompt;
}

void CreatePrompts(PromptSet& prompts, const PromptLabels& labels) {
    // A run the host restarted leaves its prompts in the game as they were, a menu perhaps open with
    // no one left to answer it: hide them all before making new ones. A first run has no handles yet.
    if (prompts.PromptHolsterItem != 0) {
        HideAllPrompts(prompts);
        PromptSetEnabled(prompts.PromptHolsterItem, false);
        PromptSetVisible(prompts.PromptHolsterItem, false);
    }
    for (std::size_t i = 0; i < kPromptCount; ++i) {
        const Prompt handle = CreatePrompt(kPromptControls[i], labels.text[kPromptLabelOf[i]]);
        // Into row i's member: the set is its handles in the table's order.
        std::memcpy(reinterpret_cast<char*>(&prompts) + sizeof handle * i, &handle, sizeof handle);
    }
    for (Id id : prioritised) PromptSetPriority(HandleOf(prompts, id));
}

void HideAllPrompts(const PromptSet& prompts) {
    for (Id id : hiddenByHideAll) {
        PromptSetEnabled(HandleOf(prompts, id), false);
        PromptSetVisible(HandleOf(prompts, id), false);
    }
}

} // namespace orv
