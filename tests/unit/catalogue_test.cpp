// The scenario catalogue: its contents as built, the membership tests and the spot scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "context/scenario_catalogue.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

using orvtest::SimTest;

// What tells the names built from the names listed, by name: those only one side holds, else the
// first place where the same names stand in another order.
std::vector<std::string> Differing(const std::vector<std::string>& built,
                                   const std::vector<std::string>& listed) {
    std::vector<std::string> out;
    std::map<std::string, int> count;
    for (const std::string& n : built) ++count[n];
    for (const std::string& n : listed) --count[n];
    for (const auto& [name, more] : count) {
        if (more > 0) out.push_back(name + ": built, not in the list");
        if (more < 0) out.push_back(name + ": in the list, not built");
    }
    if (!out.empty()) return out;
    for (size_t i = 0; i < built.size(); ++i)
        if (built[i] != listed[i])
            return {"name " + std::to_string(i + 1) + ": built " + built[i] + ", the list has " + listed[i]};
    return out;
}

// A row as it is written, each number as short as reads back the same.
std::string Text(orv::Vector3 v) {
    std::string out = "{";
    for (float f : {v.x, v.y, v.z}) {
        char number[32];
        out += std::string(number, std::to_chars(number, number + sizeof number, f).ptr) + ", ";
    }
    out.resize(out.size() - 2);
    return out + "}";
}

// The spot table's rows, written out independently of the plug-in's: x, y, z; the last is the origin.
const std::vector<orv::Vector3> kSpotRows = {
    {-137.417f, -41.234f, 95.013f},    // 1
    {-276.803f, 784.978f, 119.003f},   // 2
    {-323.002f, 795.933f, 117.401f},   // 3
    {-292.744f, 783.830f, 118.796f},   // 4
    {-286.359f, 802.732f, 118.885f},   // 5
    {-274.563f, 804.624f, 118.867f},   // 6
    {-278.173f, 784.890f, 118.998f},   // 7
    {-183.065f, 631.477f, 113.589f},   // 8
    {-171.847f, 632.525f, 113.529f},   // 9
    {-168.495f, 637.313f, 113.529f},   // 10
    {-362.936f, 716.648f, 115.946f},   // 11
    {-303.991f, 808.785f, 121.477f},   // 12
    {-307.981f, 800.717f, 121.474f},   // 13
    {-308.679f, 799.125f, 121.486f},   // 14
    {-285.536f, 808.114f, 118.890f},   // 15
    {-331.197f, 771.586f, 116.930f},   // 16
    {-328.926f, 776.690f, 116.919f},   // 17
    {-244.469f, 959.600f, 138.187f},   // 18
    {1323.567f, -1294.287f, 76.517f},  // 19
    {1323.013f, -1317.596f, 77.414f},  // 20
    {1339.972f, -1300.267f, 76.908f},  // 21
    {1348.567f, -1303.386f, 76.914f},  // 22
    {1344.388f, -1322.067f, 77.300f},  // 23
    {1353.218f, -1381.639f, 83.857f},  // 24
    {1330.710f, -1282.020f, 76.106f},  // 25
    {1336.601f, -1292.258f, 79.719f},  // 26
    {1293.861f, -1296.006f, 76.515f},  // 27
    {1240.896f, -1301.265f, 76.403f},  // 28
    {1244.017f, -1311.014f, 76.372f},  // 29
    {1250.991f, -1314.225f, 76.371f},  // 30
    {-1767.402f, -384.951f, 157.253f}, // 31
    {-1764.513f, -387.142f, 157.177f}, // 32
    {-1781.609f, -371.429f, 159.401f}, // 33
    {-1776.806f, -376.483f, 159.428f}, // 34
    {-1796.165f, -383.430f, 159.770f}, // 35
    {-1808.908f, -373.350f, 162.339f}, // 36
    {-1807.864f, -374.853f, 162.343f}, // 37
    {-1818.265f, -366.774f, 162.801f}, // 38
    {-1808.381f, -352.882f, 164.143f}, // 39
    {-1813.036f, -351.621f, 164.148f}, // 40
    {-1788.065f, -360.801f, 164.518f}, // 41
    {-1812.070f, -424.649f, 159.508f}, // 42
    {-1765.869f, -436.546f, 154.694f}, // 43
    {-1764.695f, -434.488f, 154.702f}, // 44
    {-1777.396f, -404.057f, 155.938f}, // 45
    {-808.470f, -1350.487f, 43.127f},  // 46
    {-822.689f, -1314.040f, 43.171f},  // 47
    {-822.171f, -1319.592f, 47.387f},  // 48
    {-809.095f, -1315.164f, 47.384f},  // 49
    {-773.740f, -1260.814f, 43.136f},  // 50
    {-871.172f, -1329.242f, 43.453f},  // 51
    {2977.340f, 573.881f, 44.116f},    // 52
    {2980.294f, 576.129f, 44.132f},    // 53
    {2943.611f, 500.278f, 45.298f},    // 54
    {2941.249f, 498.991f, 45.241f},    // 55
    {2930.696f, 1289.390f, 44.138f},   // 56
    {2930.696f, 1289.390f, 44.138f},   // 57
    {2937.540f, 1277.098f, 44.146f},   // 58
    {2935.757f, 1271.444f, 44.144f},   // 59
    {2931.002f, 1280.136f, 44.151f},   // 60
    {2601.053f, -1284.777f, 51.742f},  // 61
    {2609.895f, -1303.642f, 51.747f},  // 62
    {2597.721f, -1275.906f, 51.742f},  // 63
    {2614.920f, -1271.422f, 52.128f},  // 64
    {2614.935f, -1269.967f, 52.153f},  // 65
    {2596.950f, -1171.494f, 52.711f},  // 66
    {2596.962f, -1157.905f, 52.808f},  // 67
    {2631.140f, -1159.709f, 51.491f},  // 68
    {2648.853f, -1148.015f, 50.672f},  // 69
    {2698.876f, -1125.088f, 50.174f},  // 70
    {2679.476f, -1124.909f, 50.270f},  // 71
    {2681.039f, -1119.002f, 50.167f},  // 72
    {2697.439f, -1118.449f, 50.112f},  // 73
    {2690.842f, -1148.099f, 50.000f},  // 74
    {2724.531f, -1403.472f, 45.777f},  // 75
    {2725.877f, -1407.494f, 45.768f},  // 76
    {2733.260f, -1407.237f, 45.659f},  // 77
    {2755.214f, -1391.810f, 45.664f},  // 78
    {2751.197f, -1390.350f, 45.692f},  // 79
    {2759.871f, -1388.782f, 45.727f},  // 80
    {2791.937f, -1411.555f, 44.890f},  // 81
    {2797.552f, -1404.794f, 44.893f},  // 82
    {2822.872f, -1411.325f, 44.949f},  // 83
    {2827.021f, -1414.782f, 44.949f},  // 84
    {2831.049f, -1418.185f, 44.947f},  // 85
    {2827.361f, -1421.552f, 44.947f},  // 86
    {2810.697f, -1414.578f, 44.896f},  // 87
    {2805.874f, -1419.280f, 44.896f},  // 88
    {2522.662f, -1245.662f, 49.544f},  // 89
    {2611.617f, -1164.350f, 52.034f},  // 90
    {2814.397f, -1173.663f, 47.076f},  // 91
    {1416.127f, 268.124f, 89.085f},    // 92
    {1444.374f, 373.974f, 89.432f},    // 93
    {1423.551f, 378.769f, 89.254f},    // 94
    {681.098f, -1246.629f, 43.469f},   // 95
    {1868.392f, -1858.742f, 42.528f},  // 96
    {2353.634f, 1362.300f, 105.474f},  // 97
    {2352.895f, 1363.555f, 105.468f},  // 98
    {-1640.846f, -1357.279f, 83.895f}, // 99
    {-1639.949f, -1355.913f, 83.895f}, // 100
    {-1663.803f, -1335.706f, 83.473f}, // 101
    {-1309.731f, 392.236f, 94.885f},   // 102
    {-1304.526f, 402.021f, 94.881f},   // 103
    {-1300.885f, 408.774f, 94.886f},   // 104
    {-2322.904f, -2407.551f, 63.330f}, // 105
    {0, 0, 0},                         // 106
};

// What tells the table's rows from the listed ones, by row: with as many rows, each that differs;
// else the rows only one side holds.
std::vector<std::string> DifferingRows(const std::vector<orv::Vector3>& table,
                                       const std::vector<orv::Vector3>& listed) {
    auto same = [](orv::Vector3 a, orv::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    auto holds = [&](const std::vector<orv::Vector3>& rows, orv::Vector3 v) {
        return std::any_of(rows.begin(), rows.end(), [&](orv::Vector3 r) { return same(r, v); });
    };
    std::vector<std::string> out;
    if (table.size() == listed.size()) {
        for (size_t i = 0; i < table.size(); ++i)
            if (!same(table[i], listed[i]))
                out.push_back("row " + std::to_string(i + 1) + ": " + Text(table[i]) + ", the list has " +
                              Text(listed[i]));
        return out;
    }
    out.push_back("the table has " + std::to_string(table.size()) + " rows, the list " +
                  std::to_string(listed.size()));
    for (size_t i = 0; i < table.size(); ++i)
        if (!holds(listed, table[i]))
            out.push_back("row " + std::to_string(i + 1) + " " + Text(table[i]) + ": not in the list");
    for (size_t i = 0; i < listed.size(); ++i)
        if (!holds(table, listed[i]))
            out.push_back("listed row " + std::to_string(i + 1) + " " + Text(listed[i]) +
                          ": not in the table");
    return out;
}

struct Catalogue : SimTest {
    orv::ScenarioCatalogue catalogue{};

    // Builds the catalogue and answers the names it asked HashOf for, in order.
    std::vector<std::string> Build() {
        orv::BuildScenarioCatalogue(catalogue);
        std::vector<std::string> names;
        for (const sim::CallRecord& c : world.host.calls) {
            EXPECT_EQ(c.call.hash, Native("HashOf"));
            names.emplace_back(reinterpret_cast<const char*>(c.call.words[0]));
        }
        return names;
    }

    int CountOf(uint64_t hash) const {
        int n = 0;
        for (const sim::CallRecord& c : world.host.calls) n += c.call.hash == hash;
        return n;
    }
};

TEST_F(Catalogue, EveryGroupHoldsTheHashesOfItsNamesInStoredOrder) {
    std::vector<std::string> names = Build();

    // Every group's members in stored order, written out independently of the header's lists.
    struct Group {
        const char* name;
        std::span<const orv::Hash> hashes;
        std::vector<std::string> members;
    };
    const orv::ScenarioCatalogue& c = catalogue;
    const Group groups[] = {
        {"GroundSit",
         c.GroundSitScenarios,
         {"GENERIC_SIT_GROUND_SCENARIO", "WORLD_HUMAN_SIT_GROUND", "WORLD_PLAYER_CAMP_FIRE_SIT"}},
        {"WallLean",
         c.WallLeanScenarios,
         {"WORLD_HUMAN_LEAN_WALL_RIGHT", "WORLD_HUMAN_LEAN_WALL_LEFT", "WORLD_HUMAN_LEAN_BACK_WALL"}},
        {"Piano",
         c.PianoScenarios,
         {"PROP_HUMAN_PIANO", "PROP_HUMAN_PIANO_SKETCHY", "PROP_HUMAN_PIANO_UPPERCLASS"}},
        {"NavControls",
         c.NavControls,
         {"INPUT_FRONTEND_NAV_RIGHT", "INPUT_FRONTEND_NAV_LEFT", "INPUT_FRONTEND_NAV_UP",
          "INPUT_FRONTEND_NAV_DOWN"}},
        {"RailingLean",
         c.RailingLeanScenarios,
         {"WORLD_HUMAN_LEAN_RAILING_NO_PROPS", "WORLD_HUMAN_LEAN_RAILING", "WORLD_HUMAN_LEAN_RAILING_LEFT",
          "WORLD_HUMAN_LEAN_RAILING_RIGHT"}},
        {"ChorePutDown",
         c.ChorePutDownScenarios,
         {"WORLD_PLAYER_CHORES_BALE_PUT_DOWN_1", "WORLD_PLAYER_CHORES_SACK_PUT_DOWN_1",
          "WORLD_PLAYER_CHORES_BUCKET_PUT_DOWN_FULL", "WORLD_PLAYER_CHORES_PITCH_FORK_PUT_DOWN",
          "WORLD_PLAYER_CHORES_PUTDOWN_CHICKEN_EGGS_CRATE", "WORLD_PLAYER_CHORES_PUTDOWN_PRODUCT",
          "WORLD_PLAYER_CHORES_FEEDBAG_PUTDOWN", "WORLD_PLAYER_CHORES_MILK_JUG_PUT_DOWN_1"}},
        {"Sleep",
         c.SleepScenarios,
         {"WORLD_HUMAN_SLEEP_GROUND_ARM", "WORLD_HUMAN_SLEEP_GROUND_PILLOW",
          "WORLD_HUMAN_SLEEP_GROUND_PILLOW_NO_PILLOW", "PROP_HUMAN_SLEEP_BED_PILLOW_RIGHT",
          "PROP_HUMAN_SLEEP_BED_PILLOW_LEFT", "PROP_HUMAN_SLEEP_BED_PILLOW",
          "PROP_HUMAN_SLEEP_BED_PILLOW_HIGH", "MP_LOBBY_PROP_HUMAN_SEAT_CHAIR"}},
        {"ChorePickUp",
         c.ChorePickUpScenarios,
         {"WORLD_PLAYER_CHORES_BALE_PICKUP_1", "WORLD_PLAYER_CHORES_SACK_PICKUP_1",
          "WORLD_PLAYER_CHORES_MILK_JUG_PICKUP_1", "WORLD_PLAYER_CHORES_PICKUP_CHICKEN_EGGS_CRATE",
          "WORLD_PLAYER_CHORES_PITCH_FORK_PICKUP", "WORLD_PLAYER_CHORES_BUCKET_PICKUP_FULL",
          "WORLD_PLAYER_CHORES_FEEDBAG_PICKUP", "WORLD_PLAYER_CHORES_BUCKET_PICKUP_EMPTY",
          "WORLD_PLAYER_CHORES_PITCH_FORK_PICKUP_NO_PITCHFORK"}},
        {"Lean",
         c.LeanScenarios,
         {"WORLD_HUMAN_LEAN_WALL_RIGHT", "WORLD_HUMAN_LEAN_WALL_LEFT", "WORLD_HUMAN_LEAN_BACK_WALL",
          "WORLD_HUMAN_LEAN_RAILING_NO_PROPS", "WORLD_HUMAN_LEAN_RAILING", "WORLD_HUMAN_LEAN_RAILING_LEFT",
          "WORLD_HUMAN_LEAN_RAILING_RIGHT", "WORLD_HUMAN_LEAN_FENCE_FWD_CHECK_OUT_LIVESTOCK",
          "WORLD_HUMAN_LEAN_BACK_WHITTLE", "WORLD_HUMAN_LEAN_BACK_RAILING_DRINKING",
          "WORLD_HUMAN_LEAN_POST_RIGHT", "WORLD_HUMAN_LEAN_POST_LEFT", "WORLD_HUMAN_BUCKET_DRINK_GROUND"}},
        {"Seat",
         c.SeatScenarios,
         {"PROP_HUMAN_SEAT_CHAIR",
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
          "PROP_PLAYER_SEAT_CHAIR_PLAYER_CAMP"}},
    };
    // A name the build asks for that no list here holds is a member added since: taken in its place
    // from the build, the members written out here expected in their order around it.
    std::vector<std::string> written;
    for (const Group& g : groups) written.insert(written.end(), g.members.begin(), g.members.end());
    auto added = [&](const std::string& name) {
        return std::find(written.begin(), written.end(), name) == written.end();
    };
    std::vector<std::string> listed;
    size_t from = 0; // the group's first name among those the build asked for
    for (const Group& g : groups) {
        std::vector<std::string> members;
        size_t next = 0;
        for (size_t i = from; i < std::min(from + g.hashes.size(), names.size()); ++i)
            if (added(names[i]))
                members.push_back(names[i]);
            else if (next < g.members.size())
                members.push_back(g.members[next++]);
        members.insert(members.end(), g.members.begin() + static_cast<long>(next), g.members.end());
        from += g.hashes.size();
        EXPECT_EQ(g.hashes.size(), members.size()) << g.name;
        for (size_t i = 0; i < std::min(g.hashes.size(), members.size()); ++i)
            EXPECT_EQ(g.hashes[i], sim::Joaat(members[i].c_str())) << g.name << " member " << i + 1;
        listed.insert(listed.end(), members.begin(), members.end());
    }
    // Asked of HashOf as the catalogue is built, group by group: the names that differ, by name.
    EXPECT_EQ(Differing(names, listed), std::vector<std::string>{});
}

TEST_F(Catalogue, VariantListsHoldTheirNamesInIndexOrder) {
    Build();
    struct Case {
        const orv::VariantList& list;
        const char* names[3];
    };
    const Case cases[] = {
        {catalogue.BanjoScenarios,
         {"PROP_HUMAN_SEAT_CHAIR_BANJO", "PROP_HUMAN_SEAT_CHAIR_BANJO_UPBEAT",
          "PROP_HUMAN_SEAT_CHAIR_BANJO_DOWNBEAT"}},
        {catalogue.HarmonicaScenarios,
         {"PROP_HUMAN_SEAT_BENCH_HARMONICA", "PROP_HUMAN_SEAT_BENCH_HARMONICA_UPBEAT",
          "PROP_HUMAN_SEAT_BENCH_HARMONICA_DOWNBEAT"}},
        {catalogue.ConcertinaScenarios, // downbeat before upbeat here
         {"PROP_HUMAN_SEAT_BENCH_CONCERTINA", "PROP_HUMAN_SEAT_BENCH_CONCERTINA_DOWNBEAT",
          "PROP_HUMAN_SEAT_BENCH_CONCERTINA_UPBEAT"}},
        {catalogue.GroundGuitarScenarios,
         {"WORLD_HUMAN_SIT_GUITAR_UPBEAT", "WORLD_HUMAN_SIT_GUITAR_DOWNBEAT",
          "WORLD_HUMAN_SIT_GUITAR_BLUES"}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i) EXPECT_STREQ(c.list[static_cast<size_t>(i)], c.names[i]);
}

TEST_F(Catalogue, SpotTableHoldsEveryRowInOrder) {
    Build();
    const auto& spots = catalogue.SpotTable;
    auto same = [](orv::Vector3 a, orv::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(spots[56], spots[55]));
    EXPECT_TRUE(same(spots.back(), {0, 0, 0}));
    for (size_t i = 0; i + 1 < spots.size(); ++i) EXPECT_FALSE(same(spots[i], {0, 0, 0})) << "row " << i + 1;
    const std::vector<orv::Vector3> table(spots.begin(), spots.end());
    EXPECT_EQ(DifferingRows(table, kSpotRows), std::vector<std::string>{});
}

TEST_F(Catalogue, ScenariosBelongToExactlyTheirGroups) {
    Build();
    const orv::ScenarioCatalogue& c = catalogue;
    struct Group {
        const char* name;
        std::span<const orv::Hash> hashes;
    };
    const Group groups[] = {
        {"GroundSit", c.GroundSitScenarios},
        {"WallLean", c.WallLeanScenarios},
        {"Piano", c.PianoScenarios},
        {"RailingLean", c.RailingLeanScenarios},
        {"ChorePutDown", c.ChorePutDownScenarios},
        {"Sleep", c.SleepScenarios},
        {"ChorePickUp", c.ChorePickUpScenarios},
        {"Lean", c.LeanScenarios},
        {"Seat", c.SeatScenarios},
    };
    struct Case {
        const char* scenario;
        std::vector<std::string> in;
    };
    const Case cases[] = {
        {"MP_LOBBY_PROP_HUMAN_SEAT_CHAIR", {"Sleep"}},
        {"WORLD_HUMAN_LEAN_RAILING", {"RailingLean", "Lean"}},
        {"WORLD_HUMAN_LEAN_BACK_WALL", {"WallLean", "Lean"}},
        {"PROP_HUMAN_SEAT_CHAIR_BANJO", {"Seat"}},
        {"WORLD_HUMAN_WASH_FACE_BUCKET_GROUND", {}},
    };
    sim::Model& m = world.model;
    for (const Case& k : cases) {
        m.scenario = sim::Joaat(k.scenario);
        for (const Group& g : groups) {
            bool expected = std::find(k.in.begin(), k.in.end(), g.name) != k.in.end();
            EXPECT_EQ(orv::UsesAnyScenario(m.player, g.hashes), expected) << k.scenario << " in " << g.name;
        }
    }
}

TEST_F(Catalogue, MembershipTestsStopAtTheFirstHit) {
    Build();
    sim::Model& m = world.model;
    size_t before = world.host.calls.size();
    m.scenario = sim::Joaat("PROP_HUMAN_PIANO_SKETCHY");
    EXPECT_TRUE(orv::UsesAnyScenario(m.player, catalogue.PianoScenarios));
    EXPECT_EQ(CountOf(Native("PedUsesScenario")), 2);
    EXPECT_EQ(world.host.calls.back().call.words[0], static_cast<uint64_t>(m.player));
    m.scenario = 0;
    EXPECT_FALSE(orv::UsesAnyScenario(m.player, catalogue.PianoScenarios));
    const int piano = static_cast<int>(catalogue.PianoScenarios.size());
    EXPECT_EQ(CountOf(Native("PedUsesScenario")), 2 + piano); // then every member

    m.pressed = {sim::Joaat("INPUT_FRONTEND_NAV_UP")};
    EXPECT_TRUE(orv::AnyControlJustPressed(catalogue.NavControls));
    EXPECT_EQ(CountOf(Native("ControlJustPressed")), 3);
    EXPECT_EQ(world.host.calls.back().call.words[0], 0u); // control pad 0
    m.pressed.clear();
    EXPECT_FALSE(orv::AnyControlJustPressed(catalogue.NavControls));
    const int nav = static_cast<int>(catalogue.NavControls.size());
    EXPECT_EQ(CountOf(Native("ControlJustPressed")), 3 + nav);
    EXPECT_EQ(world.host.calls.size() - before, static_cast<size_t>(2 + piano + 3 + nav));
}

TEST_F(Catalogue, SpotScanIsNearOnlyBelowTwoAndStopsAtTheFirstNearRow) {
    Build();
    const orv::Vector3 row1 = catalogue.SpotTable[0], row56 = catalogue.SpotTable[55];
    const orv::Vector3 row74 = catalogue.SpotTable[73]; // its z is exactly 50
    const float underTwo = std::nextafter(2.0f, 0.0f);
    struct Case {
        const char* what;
        orv::Vector3 position;
        bool far;
        int distances;
    };
    const int all = static_cast<int>(orv::spotCount);
    const Case cases[] = {
        {"far from everything", {5000, 5000, 5000}, true, all},
        {"exactly 2.0 from the origin row", {2.0f, 0, 0}, true, all},
        {"just under 2.0 from the origin row", {underTwo, 0, 0}, false, all},
        {"at the origin", {0, 0, 0}, false, all},
        {"exactly 2.0 above row 74", {row74.x, row74.y, 52.0f}, true, all},
        {"just under 2.0 above row 74", {row74.x, row74.y, std::nextafter(52.0f, 0.0f)}, false, 74},
        {"on row 1", row1, false, 1},
        {"on rows 56 and 57", row56, false, 56},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(orv::ScanSpots(catalogue, c.position), c.far) << c.what;
        EXPECT_EQ(CountOf(Native("Distance3")), c.distances) << c.what;
    }

    // The character's position first, then the row.
    const sim::Call& first = world.host.calls.front().call;
    ASSERT_EQ(first.count, 6);
    const float words[6] = {row56.x, row56.y, row56.z, row1.x, row1.y, row1.z};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(first.words[i], std::bit_cast<uint32_t>(words[i])) << i;
}

} // namespace
