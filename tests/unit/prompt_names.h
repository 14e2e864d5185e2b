// The prompts by name, for tests that read what the player sees.
#pragma once
#include <string>
#include <string_view>

#include "model/model.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"

namespace orvtest {

// The short name ("Close") of the prompt with `handle`, "?handle" for none of ours.
inline std::string PromptName(int32_t handle) {
    for (std::size_t i = 0; i < orv::kPromptCount; ++i)
        if (orv::library.prompts.*orv::kPromptSlots[i] == handle) return std::string(orv::ShortPromptName(i));
    return "?" + std::to_string(handle);
}

// The row of the prompt with the short name `name`; kPromptCount for none.
inline std::size_t PromptNamed(std::string_view name) {
    std::size_t i = 0;
    while (i < orv::kPromptCount && orv::ShortPromptName(i) != name) ++i;
    return i;
}

// The prompts the player sees (enabled and visible), in creation order, as "A B C"; "" for none.
inline std::string Shown(sim::Model& model) {
    std::string out;
    for (std::size_t i = 0; i < orv::kPromptCount; ++i) {
        const sim::PromptState* s = sim::FindPrompt(model, orv::library.prompts.*orv::kPromptSlots[i]);
        if (s && s->enabled && s->visible)
            out += (out.empty() ? "" : " ") + std::string(orv::ShortPromptName(i));
    }
    return out;
}

} // namespace orvtest
