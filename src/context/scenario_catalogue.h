// The fixed vocabulary the script recognises the player's activity by: ten hash groups, four
// variant lists and the spot table. Built once per run of the script, read-only afterwards.
#pragma once
#include <array>
#include <cstddef>
#include <span>

#include "host/natives.h"

namespace orv {

// A group is only ever used whole; its order only decides how many natives a test asks.
template <std::size_t N> using HashGroup = std::array<Hash, N>;

// Three scenario names as text, hashed only when a launch picks one.
using VariantList = std::array<const char*, 3>;

constexpr std::size_t spotCount = 106;

// Plain data only: it lives on the script's stack, which the host may abandon on a restart.
struct ScenarioCatalogue {
    HashGroup<3> GroundSitScenarios{};
    HashGroup<3> WallLeanScenarios{};
    HashGroup<3> PianoScenarios{};
    HashGroup<4> NavControls{};
    HashGroup<4> RailingLeanScenarios{};
    HashGroup<8> ChorePutDownScenarios{};
    HashGroup<8> SleepScenarios{};
    HashGroup<9> ChorePickUpScenarios{};
    HashGroup<13> LeanScenarios{};
    HashGroup<28> SeatScenarios{};

    VariantList BanjoScenarios{};
    VariantList HarmonicaScenarios{};
    VariantList ConcertinaScenarios{};
    VariantList GroundGuitarScenarios{};

    std::array<Vector3, spotCount> SpotTable{};
};

// Asks HashOf for every member of every group, in group order, and fills the lists and the spots.
void BuildScenarioCatalogue(ScenarioCatalogue& catalogue);

// A group by its name, with its members' names as they are hashed: for the simulator, which tells a
// modder what the menus know. The plug-in never asks, so the table stays out of Orv.asi.
struct NamedGroup {
    const char* name;
    std::span<const char* const> members;
};
std::span<const NamedGroup> CatalogueGroups();

// True at the first member the character uses; asks no further members.
bool UsesAnyScenario(Ped ped, std::span<const Hash> group);

// True at the first control of the group just pressed on pad 0.
bool AnyControlJustPressed(std::span<const Hash> group);

// True when no spot lies closer than 2.0 to `position`; stops at the first near spot.
bool ScanSpots(const ScenarioCatalogue& catalogue, Vector3 position);

} // namespace orv
