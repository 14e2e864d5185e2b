// What the plug-in asks of the game in an idle frame (no scenario, far from every spot, keyboard and
// mouse, nothing held, both options off), native by native, worked out from its tables: the
// catalogue's groups and spots and the prompt table, so that a new row moves the count with it. The
// frame tests hold the plug-in to it native by native; the bench's goal for its idle frame is the sum,
// which `orv-bench --idle-calls` prints.
#pragma once
#include <cstddef>
#include <iterator>

#include "context/scenario_catalogue.h"
#include "prompts/prompt_table.h"

namespace sim {

struct IdleCalls {
    const char* native; // its name in the native table
    std::size_t count;
    const char* why; // where the count comes from, for a message
};

inline constexpr IdleCalls kIdleFrameCalls[] = {
    {"PlayerPed", 2, "the frame's character, and again for the weapon in hand"},
    {"HashOf", 6,
     "INPUT_CONTEXT_X, the washing's and the gun cleaning's scenarios twice each, the shop script"},
    {"ControlJustReleased", 1, "INPUT_CONTEXT_X"},
    {"PedLeavingScenario", 1, "the bed menu's gate"},
    {"ControlJustPressed", std::size(orv::kNavControlsNames), "each navigation control"},
    {"PedUsesScenario",
     std::size(orv::kPianoScenariosNames) + std::size(orv::kGroundSitScenariosNames) +
         std::size(orv::kChorePickUpScenariosNames) + std::size(orv::kChorePutDownScenariosNames) +
         std::size(orv::kLeanScenariosNames) + std::size(orv::kSeatScenariosNames) + 2 + 2 +
         std::size(orv::kWallLeanScenariosNames) + std::size(orv::kRailingLeanScenariosNames) +
         std::size(orv::kSleepScenariosNames),
     "each member of the piano, ground, chore, lean, seat, wall, railing and sleep groups, and the washing "
     "and the gun cleaning twice each"},
    {"PedUsesAnyScenario", 2, "the piano camera's release and the menus' test for no scenario"},
    {"EntityCoords", 1, "the character's place"},
    {"EntityHeading", 1, "the character's heading"},
    {"Distance3", orv::spotCount, "each row of the spot table"},
    {"PedLeanSign", std::size(orv::kLeanScenariosNames), "the game's sign after each lean member"},
    {"ScriptRunCount", 1, "the gunsmith's shop script"},
    {"HeldWeaponEntity", 1, "the weapon in hand"},
    {"EntityAsObject", 1, "the weapon in hand as an object"},
    {"CurrentWeaponHash", 1, "the holster prompt's item"},
    {"PromptCompleted", orv::kPromptCount, "each prompt of the prompt table, tested once"},
    {"PromptSetEnabled", orv::kPromptCount,
     "each prompt of the prompt table hidden: the holster prompt, then the rest"},
    {"PromptSetVisible", orv::kPromptCount,
     "each prompt of the prompt table hidden: the holster prompt, then the rest"},
};

// The native calls of an idle frame, its closing wait not counted.
constexpr std::size_t IdleFrameCallCount() {
    std::size_t n = 0;
    for (const IdleCalls& c : kIdleFrameCalls) n += c.count;
    return n;
}

} // namespace sim
