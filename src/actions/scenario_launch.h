// The leaf prompts: completing one starts another scenario in place of the one in use, behind a
// fade, at the place and heading sampled at the head of the frame.
#pragma once
#include <array>
#include <cstdint>

#include "context/frame_context.h"
#include "context/scenario_catalogue.h"
#include "prompts/prompt_set.h"

namespace orv {

// Kept from the load of the library, so that it outlives a run of the script: the fade-in of a launch
// still under way, 0 when none is.
struct LaunchState {
    int32_t pendingFadeInMs = 0;
};

// Where the three flag words of UseScenarioPoint come from.
enum class PointFlags : uint8_t { FarFromSpots, One, Zero };

// The small columns first, so that a row has no padding.
struct LeafAction {
    PromptId prompt;
    PointFlags pointFlags;
    int32_t fadeInMs;
    const char* scenario;                     // the fixed scenario, or null when a variant is drawn
    VariantList ScenarioCatalogue::*variants; // the list a variant is drawn from, or null
    int32_t settleMs[2];                      // waited in order after the point is used; 0 is no wait
};

constexpr std::size_t leafActionCount = 14;
using LeafActionRows = std::array<LeafAction, leafActionCount>;

// The fourteen leaves in the order they are tested each frame.
extern const LeafActionRows LeafActionTable;

// Tests every leaf prompt in table order and launches each completed one to its end; the smoking
// entry is tested after the fifth row.
void RunLeafActions(LaunchState& launch, const PromptSet& prompts, const FrameContext& context,
                    const ScenarioCatalogue& catalogue);

// Fade out, clear the tasks, create and use a point of the row's scenario, settle, fade in, hide.
void LaunchScenario(const LeafAction& action, LaunchState& launch, const PromptSet& prompts,
                    const FrameContext& context, const ScenarioCatalogue& catalogue);

// Start-up: a run the host stopped inside a launch's fade left the screen dark; fade it back in.
// Calls nothing when no launch was cut off.
void FinishInterruptedLaunch(LaunchState& launch);

} // namespace orv
