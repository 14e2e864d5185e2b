// The prompts by name, for tests that read what the player sees.
#pragma once
#include <string>
#include <vector>

#include "model.h"
#include "prompts/prompt_set.h"

namespace orvtest {

struct NamedPrompt {
    const char* name;
    orv::PromptSlot slot;
};

// In creation order.
inline const std::vector<NamedPrompt>& AllPrompts() {
    using S = orv::PromptSet;
    static const std::vector<NamedPrompt> all = {
        {"ChairGuitar", &S::PromptChairGuitar},
        {"SmokeMenu", &S::PromptSmokeMenu},
        {"Harmonica", &S::PromptHarmonica},
        {"Cigar", &S::PromptCigar},
        {"SmokeRoll", &S::PromptSmokeRoll},
        {"MusicMenu", &S::PromptMusicMenu},
        {"Banjo", &S::PromptBanjo},
        {"Concertina", &S::PromptConcertina},
        {"Close", &S::PromptClose},
        {"SleepTwoHours", &S::PromptSleepTwoHours},
        {"SleepFourHours", &S::PromptSleepFourHours},
        {"SleepSixHours", &S::PromptSleepSixHours},
        {"PastimeMenu", &S::PromptPastimeMenu},
        {"CleanGun", &S::PromptCleanGun},
        {"CleanBoots", &S::PromptCleanBoots},
        {"BrushHat", &S::PromptBrushHat},
        {"LeanWhittle", &S::PromptLeanWhittle},
        {"RailingSmoke", &S::PromptRailingSmoke},
        {"RailingDrink", &S::PromptRailingDrink},
        {"HolsterItem", &S::PromptHolsterItem},
        {"Whittle", &S::PromptWhittle},
        {"GroundGuitar", &S::PromptGroundGuitar},
        {"PastimeBack", &S::PromptPastimeBack},
        {"MusicBack", &S::PromptMusicBack},
        {"SmokeBack", &S::PromptSmokeBack},
    };
    return all;
}

inline std::string PromptName(int32_t handle) {
    for (const NamedPrompt& p : AllPrompts())
        if (orv::promptSet.*p.slot == handle) return p.name;
    return "?" + std::to_string(handle);
}

// The prompts the player sees (enabled and visible), in creation order, as "A B C"; "" for none.
inline std::string Shown() {
    std::string out;
    for (const NamedPrompt& p : AllPrompts()) {
        const sim::PromptState* s = sim::FindPrompt(orv::promptSet.*p.slot);
        if (s && s->enabled && s->visible) out += (out.empty() ? "" : " ") + std::string(p.name);
    }
    return out;
}

} // namespace orvtest
