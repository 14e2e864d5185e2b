// The 25 prompts the menus are made of: created once at script start, never deleted.
#pragma once
#include "host/natives.h"

namespace orv {

struct PromptSet {
    Prompt PromptChairGuitar = 0;
    Prompt PromptSmokeMenu = 0;
    Prompt PromptHarmonica = 0;
    Prompt PromptCigar = 0;
    Prompt PromptSmokeRoll = 0;
    Prompt PromptMusicMenu = 0;
    Prompt PromptBanjo = 0;
    Prompt PromptConcertina = 0;
    Prompt PromptClose = 0;
    Prompt PromptSleepTwoHours = 0;
    Prompt PromptSleepFourHours = 0;
    Prompt PromptSleepSixHours = 0;
    Prompt PromptPastimeMenu = 0;
    Prompt PromptCleanGun = 0;
    Prompt PromptCleanBoots = 0;
    Prompt PromptBrushHat = 0;
    Prompt PromptLeanWhittle = 0;
    Prompt PromptRailingSmoke = 0;
    Prompt PromptRailingDrink = 0;
    Prompt PromptHolsterItem = 0;
    Prompt PromptWhittle = 0;
    Prompt PromptGroundGuitar = 0;
    Prompt PromptPastimeBack = 0;
    Prompt PromptMusicBack = 0;
    Prompt PromptSmokeBack = 0;
};

// Module-level: the handles live from load to unload.
extern PromptSet promptSet;

// One prompt of the set, named by its member, so tables of prompts can be plain data.
using PromptSlot = Prompt PromptSet::*;

// Reads the labels and creates every prompt, each disabled and hidden, then sets the six priorities.
void CreatePrompts();

// Registers one prompt answering to `control` with `label`, stores its handle in `slot`.
void CreatePrompt(Prompt& slot, const char* control, const char* label);

// Disables and hides every prompt but PromptHolsterItem.
void HideAllPrompts();

// Part of the module load step: every handle back to 0.
void ResetPromptSet();

} // namespace orv
