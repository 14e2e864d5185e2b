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

// The member names of each group, in stored order, hashed exactly as written; in the header so that
// the simulator checks the names of a session against these very lists.
inline constexpr const char* kGroundSitScenariosNames[] = {
    "GENERIC_SIT_GROUND_SCENARIO",
    "WORLD_HUMAN_SIT_GROUND",
    "WORLD_PLAYER_CAMP_FIRE_SIT",
};
inline constexpr const char* kWallLeanScenariosNames[] = {
    "WORLD_HUMAN_LEAN_WALL_RIGHT",
    "WORLD_HUMAN_LEAN_WALL_LEFT",
    "WORLD_HUMAN_LEAN_BACK_WALL",
};
inline constexpr const char* kPianoScenariosNames[] = {
    "PROP_HUMAN_PIANO",
    "PROP_HUMAN_PIANO_SKETCHY",
    "PROP_HUMAN_PIANO_UPPERCLASS",
};
inline constexpr const char* kNavControlsNames[] = {
    "INPUT_FRONTEND_NAV_RIGHT",
    "INPUT_FRONTEND_NAV_LEFT",
    "INPUT_FRONTEND_NAV_UP",
    "INPUT_FRONTEND_NAV_DOWN",
};
inline constexpr const char* kRailingLeanScenariosNames[] = {
    "WORLD_HUMAN_LEAN_RAILING_NO_PROPS",
    "WORLD_HUMAN_LEAN_RAILING",
    "WORLD_HUMAN_LEAN_RAILING_LEFT",
    "WORLD_HUMAN_LEAN_RAILING_RIGHT",
};
inline constexpr const char* kChorePutDownScenariosNames[] = {
    "WORLD_PLAYER_CHORES_BALE_PUT_DOWN_1",
    "WORLD_PLAYER_CHORES_SACK_PUT_DOWN_1",
    "WORLD_PLAYER_CHORES_BUCKET_PUT_DOWN_FULL",
    "WORLD_PLAYER_CHORES_PITCH_FORK_PUT_DOWN",
    "WORLD_PLAYER_CHORES_PUTDOWN_CHICKEN_EGGS_CRATE",
    "WORLD_PLAYER_CHORES_PUTDOWN_PRODUCT",
    "WORLD_PLAYER_CHORES_FEEDBAG_PUTDOWN",
    "WORLD_PLAYER_CHORES_MILK_JUG_PUT_DOWN_1",
};
inline constexpr const char* kSleepScenariosNames[] = {
    "WORLD_HUMAN_SLEEP_GROUND_ARM",
    "WORLD_HUMAN_SLEEP_GROUND_PILLOW",
    "WORLD_HUMAN_SLEEP_GROUND_PILLOW_NO_PILLOW",
    "PROP_HUMAN_SLEEP_BED_PILLOW_RIGHT",
    "PROP_HUMAN_SLEEP_BED_PILLOW_LEFT",
    "PROP_HUMAN_SLEEP_BED_PILLOW",
    "PROP_HUMAN_SLEEP_BED_PILLOW_HIGH",
    "MP_LOBBY_PROP_HUMAN_SEAT_CHAIR",
};
inline constexpr const char* kChorePickUpScenariosNames[] = {
    "WORLD_PLAYER_CHORES_BALE_PICKUP_1",
    "WORLD_PLAYER_CHORES_SACK_PICKUP_1",
    "WORLD_PLAYER_CHORES_MILK_JUG_PICKUP_1",
    "WORLD_PLAYER_CHORES_PICKUP_CHICKEN_EGGS_CRATE",
    "WORLD_PLAYER_CHORES_PITCH_FORK_PICKUP",
    "WORLD_PLAYER_CHORES_BUCKET_PICKUP_FULL",
    "WORLD_PLAYER_CHORES_FEEDBAG_PICKUP",
    "WORLD_PLAYER_CHORES_BUCKET_PICKUP_EMPTY",
    "WORLD_PLAYER_CHORES_PITCH_FORK_PICKUP_NO_PITCHFORK",
};
inline constexpr const char* kLeanScenariosNames[] = {
    "WORLD_HUMAN_LEAN_WALL_RIGHT",     "WORLD_HUMAN_LEAN_WALL_LEFT",
    "WORLD_HUMAN_LEAN_BACK_WALL",      "WORLD_HUMAN_LEAN_RAILING_NO_PROPS",
    "WORLD_HUMAN_LEAN_RAILING",        "WORLD_HUMAN_LEAN_RAILING_LEFT",
    "WORLD_HUMAN_LEAN_RAILING_RIGHT",  "WORLD_HUMAN_LEAN_FENCE_FWD_CHECK_OUT_LIVESTOCK",
    "WORLD_HUMAN_LEAN_BACK_WHITTLE",   "WORLD_HUMAN_LEAN_BACK_RAILING_DRINKING",
    "WORLD_HUMAN_LEAN_POST_RIGHT",     "WORLD_HUMAN_LEAN_POST_LEFT",
    "WORLD_HUMAN_BUCKET_DRINK_GROUND",
};
inline constexpr const char* kSeatScenariosNames[] = {
    "PROP_HUMAN_SEAT_CHAIR",
    "GENERIC_SEAT_BENCH_SCENARIO",
    "GENERIC_SEAT_CHAIR_SCENARIO",
    "PROP_HUMAN_SEAT_BENCH",
    "PROP_HUMAN_SEAT_CHAIR_SMOKING",
    "PROP_HUMAN_SEAT_CHAIR_SMOKE_ROLL",
    "PROP_PLAYER_SEAT_CHAIR_DYNAMIC",
    "PROP_HUMAN_SEAT_BENCH_CONCERTINA",
    "PROP_HUMAN_SEAT_BENCH_HARMONICA",
    "PROP_HUMAN_SEAT_BENCH_BACK",
    "PROP_HUMAN_SEAT_BENCH_PORCH",
    "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN",
    "PROP_HUMAN_SEAT_CHAIR_GUITAR",
    "PROP_CAMP_JAVIER_SEAT_CRATE_BRUSH_HAT",
    "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS",
    "PROP_HUMAN_SEAT_CHAIR_CIGAR",
    "PROP_HUMAN_SEAT_CHAIR_WHITTLE",
    "PROP_HUMAN_SEAT_CHAIR_PORCH",
    "PROP_HUMAN_SEAT_BENCH_TIRED",
    "PROP_HUMAN_SEAT_BENCH_HARMONICA_UPBEAT",
    "PROP_HUMAN_SEAT_BENCH_HARMONICA_DOWNBEAT",
    "PROP_HUMAN_SEAT_CHAIR_BANJO",
    "PROP_HUMAN_SEAT_CHAIR_BANJO_UPBEAT",
    "PROP_HUMAN_SEAT_CHAIR_BANJO_DOWNBEAT",
    "PROP_HUMAN_SEAT_BENCH_CONCERTINA_DOWNBEAT",
    "PROP_HUMAN_SEAT_BENCH_CONCERTINA_UPBEAT",
    "PROP_PLAYER_SEAT_CHAIR_GENERIC",
    "PROP_PLAYER_SEAT_CHAIR_PLAYER_CAMP",
};

// The variant lists, hashed only when a launch draws from them.
inline constexpr VariantList kBanjoVariants = {"PROP_HUMAN_SEAT_CHAIR_BANJO",
                                               "PROP_HUMAN_SEAT_CHAIR_BANJO_UPBEAT",
                                               "PROP_HUMAN_SEAT_CHAIR_BANJO_DOWNBEAT"};
inline constexpr VariantList kHarmonicaVariants = {"PROP_HUMAN_SEAT_BENCH_HARMONICA",
                                                   "PROP_HUMAN_SEAT_BENCH_HARMONICA_UPBEAT",
                                                   "PROP_HUMAN_SEAT_BENCH_HARMONICA_DOWNBEAT"};
inline constexpr VariantList kConcertinaVariants = {"PROP_HUMAN_SEAT_BENCH_CONCERTINA",
                                                    "PROP_HUMAN_SEAT_BENCH_CONCERTINA_DOWNBEAT",
                                                    "PROP_HUMAN_SEAT_BENCH_CONCERTINA_UPBEAT"};
inline constexpr VariantList kGroundGuitarVariants = {
    "WORLD_HUMAN_SIT_GUITAR_UPBEAT", "WORLD_HUMAN_SIT_GUITAR_DOWNBEAT", "WORLD_HUMAN_SIT_GUITAR_BLUES"};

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

// True at the first member the character uses; asks no further members.
bool UsesAnyScenario(Ped ped, std::span<const Hash> group);

// True at the first control of the group just pressed on pad 0.
bool AnyControlJustPressed(std::span<const Hash> group);

// True when no spot lies closer than 2.0 to `position`; stops at the first near spot.
bool ScanSpots(const ScenarioCatalogue& catalogue, Vector3 position);

} // namespace orv
