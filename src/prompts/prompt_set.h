// The prompts the menus are made of: created once at script start, never deleted.
#pragma once
#include "config/prompt_labels.h"
#include "host/natives.h"
#include "prompts/prompt_table.h"

namespace orv {

// One handle per row of the prompt table, in its order.
struct PromptSet {
#define ORV_PROMPT_MEMBER(name, control, label) Prompt name = 0;
    ORV_PROMPT_TABLE(ORV_PROMPT_MEMBER)
#undef ORV_PROMPT_MEMBER
};

// One prompt of the set, named by its member, so tables of prompts can be plain data.
using PromptSlot = Prompt PromptSet::*;

// The slot of each row of the prompt table, in its order.
inline constexpr PromptSlot kPromptSlots[kPromptCount] = {
#define ORV_PROMPT_SLOT(name, control, label) &PromptSet::name,
    ORV_PROMPT_TABLE(ORV_PROMPT_SLOT)
#undef ORV_PROMPT_SLOT
};

// Creates every prompt of `prompts` with its label of `labels`, each disabled and hidden, then sets the
// six priorities. The handles live from load to unload.
void CreatePrompts(PromptSet& prompts, const PromptLabels& labels);

// Registers one prompt answering to `control` with `label`, stores its handle in `slot`.
void CreatePrompt(Prompt& slot, const char* control, const char* label);

// Disables and hides every prompt but PromptHolsterItem.
void HideAllPrompts(const PromptSet& prompts);

} // namespace orv
