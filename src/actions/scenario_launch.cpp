#include "actions/scenario_launch.h"

#include "host/host.h"
#include "prompts/prompt_menu.h"

namespace orv {

namespace {

using S = PromptSet;
using C = ScenarioCatalogue;
constexpr PointFlags Far = PointFlags::FarFromSpots;
constexpr PointFlags One = PointFlags::One;
constexpr PointFlags Zero = PointFlags::Zero;

// The smoking entry of the seat menu is tested after this many rows.
constexpr std::size_t smokeEntryAfter = 5;

constexpr int32_t fadeOutMs = 1300;

bool FlagOf(PointFlags flags, const FrameContext& context) {
    switch (flags) {
    case PointFlags::FarFromSpots:
        return context.farFromSpots;
    case PointFlags::One:
        return true;
    case PointFlags::Zero:
        break;
    }
    return false;
}

} // namespace

// clang-format off
const LeafActionRows LeafActionTable = {{
    {&S::PromptBanjo,        nullptr,                                 &C::BanjoScenarios,        Far,  {1300, 0},    2000},
    {&S::PromptGroundGuitar, nullptr,                                 &C::GroundGuitarScenarios, One,  {1300, 0},    2000},
    {&S::PromptWhittle,      "PROP_HUMAN_SEAT_CHAIR_WHITTLE",         nullptr,                   Far,  {1300, 0},    2000},
    {&S::PromptRailingSmoke, "WORLD_HUMAN_LEAN_RAILING_SMOKING",      nullptr,                   One,  {1300, 0},    2000},
    {&S::PromptRailingDrink, "WORLD_HUMAN_LEAN_RAILING_DRINKING",     nullptr,                   One,  {1300, 0},    2000},
    {&S::PromptHarmonica,    nullptr,                                 &C::HarmonicaScenarios,    Far,  {1000, 0},    2000},
    {&S::PromptSmokeRoll,    "PROP_HUMAN_SEAT_CHAIR_SMOKE_ROLL",      nullptr,                   Zero, {1000, 0},    2000},
    {&S::PromptChairGuitar,  "PROP_HUMAN_SEAT_CHAIR_GUITAR",          nullptr,                   Far,  {500, 1500},  2300},
    {&S::PromptConcertina,   nullptr,                                 &C::ConcertinaScenarios,   Far,  {1000, 0},    2000},
    {&S::PromptCigar,        "PROP_HUMAN_SEAT_CHAIR_CIGAR",           nullptr,                   Far,  {1000, 0},    2000},
    {&S::PromptCleanGun,     "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN",  nullptr,                   Zero, {1000, 0},    2000},
    {&S::PromptCleanBoots,   "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS",     nullptr,                   Zero, {1000, 0},    2000},
    {&S::PromptBrushHat,     "PROP_CAMP_JAVIER_SEAT_CRATE_BRUSH_HAT", nullptr,                   Zero, {1000, 0},    2000},
    {&S::PromptLeanWhittle,  "WORLD_HUMAN_LEAN_BACK_WHITTLE",         nullptr,                   Zero, {1000, 0},    2000},
}};
// clang-format on

void RunLeafActions(LaunchState& launch, const PromptSet& prompts, const FrameContext& context,
                    const ScenarioCatalogue& catalogue) {
    // Every row is tested, whatever the rows before it launched.
    for (std::size_t i = 0; i < LeafActionTable.size(); ++i) {
        if (i == smokeEntryAfter) HandleSmokeMenuEntry(prompts);
        const LeafAction& row = LeafActionTable[i];
        if (PromptCompleted(prompts.*row.prompt)) LaunchScenario(row, launch, prompts, context, catalogue);
    }
}

void LaunchScenario(const LeafAction& action, LaunchState& launch, const PromptSet& prompts,
                    const FrameContext& context, const ScenarioCatalogue& catalogue) {
    const char* scenario = action.scenario;
    if (action.variants) {
        // The game answers 0, 1 or 2; anything else must still land inside the list.
        const uint32_t drawn = static_cast<uint32_t>(RandomInt());
        scenario = (catalogue.*action.variants)[drawn % 3];
    }
    launch.pendingFadeInMs = action.fadeInMs;
    ScreenFadeOut(fadeOutMs);
    host::ScriptWait(fadeOutMs);
    ClearTasksNow(context.player);
    // The place and heading of the frame head: the task clearing may already have moved the character.
    const int32_t point = CreateScenarioPoint(HashOf(scenario), context.position, context.heading);
    UseScenarioPoint(context.player, point, FlagOf(action.pointFlags, context));
    for (int32_t ms : action.settleMs)
        if (ms != 0) host::ScriptWait(static_cast<uint32_t>(ms));
    ScreenFadeIn(action.fadeInMs);
    launch.pendingFadeInMs = 0;
    HideAllPrompts(prompts);
}

void FinishInterruptedLaunch(LaunchState& launch) {
    if (launch.pendingFadeInMs == 0) return;
    ScreenFadeIn(launch.pendingFadeInMs);
    launch.pendingFadeInMs = 0;
}

} // namespace orv
