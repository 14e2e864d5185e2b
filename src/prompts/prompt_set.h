// The prompts the menus are made of: created once at script start, never deleted.
#pragma once
#include <cstddef>
#include <cstring>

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

// The set is its handles in the table's order, so a prompt is also found by its row: the menus'
// tables keep a PromptId, one byte, where a PromptSlot takes eight.
static_assert(sizeof(PromptSet) == kPromptCount * sizeof(Prompt));
#define ORV_PROMPT_PLACE(name, control, label)                                                               \
    static_assert(offsetof(PromptSet, name) == sizeof(Prompt) * static_cast<std::size_t>(PromptId::name));
ORV_PROMPT_TABLE(ORV_PROMPT_PLACE)
#undef ORV_PROMPT_PLACE

inline Prompt HandleOf(const PromptSet& prompts, PromptId id) {
    Prompt handle;
    std::memcpy(&handle,
                reinterpret_cast<const char*>(&prompts) + sizeof handle * static_cast<std::size_t>(id),
                sizeof handle);
    return handle;
}

// Creates every prompt of `prompts` with its label of `labels`, each disabled and hidden, then sets the
// six priorities. The handles live from load to unload.
void CreatePrompts(PromptSet& prompts, const PromptLabels& labels);

// Registers one prompt answering to `control` with `label`, disabled and hidden, and answers its handle.
Prompt CreatePrompt(const char* control, const char* label);

// Disables and hides every prompt but PromptHolsterItem.
void HideAllPrompts(const PromptSet& prompts);

} // namespace orv
