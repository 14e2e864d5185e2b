/*
 * Polls the leaf prompts row by row and runs a completed one to its end before looking at the
 * next. LaunchScenario blocks through its own waits, so one call of RunLeafActions can span many
 * frames while still using the same frame context. LaunchState is what survives a run cut off
 * halfway: pendingFadeInMs is set just before the fade-out and cleared just after the fade-in is
 * asked for, and FinishInterruptedLaunch reads it at start-up.
 */
#include "actions/scenario_launch.h"

#include "host/host.h"
#include "prompts/prompt_menu.h"

namespace orv {

namespace {

using Id = PromptId;
using C = ScenarioCatalogue;
constexpr PointFlags Far = PointFlags::FarFromSpots;
constexpr PointFlags One = PointFlags::One;
constexpr PointFlags Zero = PointFlags::Zero;

// The smoking entry of the seat menu is tested after this many rows.
constexpr std::size_t smokeEntryAfter = 5;

constexpr int32_t fadeOutMs = 1300;

// Only FarFromSpots depends on the frame. Zero leaves the switch and shares the final false with
// any value outside the enum.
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
    {Id::PromptBanjo,        Far,  2000, nullptr,                                 &C::BanjoScenarios,        {1300, 0}},
    {Id::PromptGroundGuitar, One,  2000, nullptr,                                 &C::GroundGuitarScenarios, {1300, 0}},
    {Id::PromptWhittle,      Far,  2000, "PROP_HUMAN_SEAT_CHAIR_WHITTLE",         nullptr,                   {1300, 0}},
    {Id::PromptRailingSmoke, One,  2000, "WORLD_HUMAN_LEAN_RAILING_SMOKING",      nullptr,                   {1300, 0}},
    {Id::PromptRailingDrink, One,  2000, "WORLD_HUMAN_LEAN_RAILING_DRINKING",     nullptr,                   {1300, 0}},
    {Id::PromptHarmonica,    Far,  2000, nullptr,                                 &C::HarmonicaScenarios,    {1000, 0}},
    {Id::PromptSmokeRoll,    Zero, 2000, "PROP_HUMAN_SEAT_CHAIR_SMOKE_ROLL",      nullptr,                   {1000, 0}},
    {Id::PromptChairGuitar,  Far,  2300, "PROP_HUMAN_SEAT_CHAIR_GUITAR",          nullptr,                   {500, 1500}},
    {Id::PromptConcertina,   Far,  2000, nullptr,                                 &C::ConcertinaScenarios,   {1000, 0}},
    {Id::PromptCigar,        Far,  2000, "PROP_HUMAN_SEAT_CHAIR_CIGAR",           nullptr,                   {1000, 0}},
    {Id::PromptCleanGun,     Zero, 2000, "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN",  nullptr,                   {1000, 0}},
    {Id::PromptCleanBoots,   Zero, 2000, "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS",     nullptr,                   {1000, 0}},
    {Id::PromptBrushHat,     Zero, 2000, "PROP_CAMP_JAVIER_SEAT_CRATE_BRUSH_HAT", nullptr,                   {1000, 0}},
    {Id::PromptLeanWhittle,  Zero, 2000, "WORLD_HUMAN_LEAN_BACK_WHITTLE",         nullptr,                   {1000, 0}},
}};
// clang-format on

void RunLeafActions(LaunchState& launch, const PromptSet& prompts, const FrameContext& context,
                    const ScenarioCatalogue& catalogue) {
    // Every row is tested, whatever the rows before it launched.
    for (std::size_t i = 0; i < LeafActionTable.size(); ++i) {
        // Runs before row 5, PromptHarmonica, and so after PromptRailingDrink in row 4. Moving
        // rows across this point changes the order of the tests.
        if (i == smokeEntryAfter) HandleSmokeMenuEntry(prompts);
        const LeafAction& row = LeafActionTable[i];
        if (PromptCompleted(HandleOf(prompts, row.prompt)))
            LaunchScenario(row, launch, prompts, context, catalogue);
    }
}

void LaunchScenario(const LeafAction& action, LaunchState& launch, const PromptSet& prompts,
                    const FrameContext& context, const ScenarioCatalogue& catalogue) {
    const char* scenario = action.scenario;
    if (action.variants) {
        // The game answers 0, 1 or 2; anything else must still land inside the list.
        const uint32_t drawn = static_cast<uint32_t>(RandomInt());
        // The unsigned cast keeps the index in 0 to 2: an answer of -1 becomes 4294967295, and % 3
        // gives 0, where a signed remainder would give -1.
        scenario = (catalogue.*action.variants)[drawn % 3];
    }
    // Set before the screen darkens, so a stop in any wait below still leaves the length of the
    // fade-in owed. A row's fadeInMs must not be 0, which means no launch is under way.
    launch.pendingFadeInMs = action.fadeInMs;
    ScreenFadeOut(fadeOutMs);
    // Waits out the whole fade, so the change of scenario happens behind a dark screen.
    host::ScriptWait(fadeOutMs);
    ClearTasksNow(context.player);
    // The place and heading of the frame head: the task clearing may already have moved the character.
    const int32_t point = CreateScenarioPoint(HashOf(scenario), context.position, context.heading);
    UseScenarioPoint(context.player, point, FlagOf(action.pointFlags, context));
    // PromptChairGuitar waits 500 ms and then 1500 ms. A 0 is skipped because even a wait of 0
    // gives up a frame.
    for (int32_t ms : action.settleMs)
        if (ms != 0) host::ScriptWait(static_cast<uint32_t>(ms));
    ScreenFadeIn(action.fadeInMs);
    launch.pendingFadeInMs = 0;
    HideAllPrompts(prompts);
}

// Clearing the field makes a second call do nothing.
void FinishInterruptedLaunch(LaunchState& launch) {
    if (launch.pendingFadeInMs == 0) return;
    ScreenFadeIn(launch.pendingFadeInMs);
    launch.pendingFadeInMs = 0;
}

} // namespace orv
