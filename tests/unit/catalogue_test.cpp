// The scenario catalogue: its contents as built, the membership tests and the spot scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "context/scenario_catalogue.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

using orvtest::SimTest;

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
    ASSERT_EQ(names.size(), 83u);

    struct Group {
        std::span<const orv::Hash> hashes;
        const char* first;
        const char* last;
    };
    const orv::ScenarioCatalogue& c = catalogue;
    const Group groups[] = {
        {c.GroundSitScenarios, "GENERIC_SIT_GROUND_SCENARIO", "WORLD_PLAYER_CAMP_FIRE_SIT"},
        {c.WallLeanScenarios, "WORLD_HUMAN_LEAN_WALL_RIGHT", "WORLD_HUMAN_LEAN_BACK_WALL"},
        {c.PianoScenarios, "PROP_HUMAN_PIANO", "PROP_HUMAN_PIANO_UPPERCLASS"},
        {c.NavControls, "INPUT_FRONTEND_NAV_RIGHT", "INPUT_FRONTEND_NAV_DOWN"},
        {c.RailingLeanScenarios, "WORLD_HUMAN_LEAN_RAILING_NO_PROPS", "WORLD_HUMAN_LEAN_RAILING_RIGHT"},
        {c.ChorePutDownScenarios, "WORLD_PLAYER_CHORES_BALE_PUT_DOWN_1",
         "WORLD_PLAYER_CHORES_MILK_JUG_PUT_DOWN_1"},
        {c.SleepScenarios, "WORLD_HUMAN_SLEEP_GROUND_ARM", "MP_LOBBY_PROP_HUMAN_SEAT_CHAIR"},
        {c.ChorePickUpScenarios, "WORLD_PLAYER_CHORES_BALE_PICKUP_1",
         "WORLD_PLAYER_CHORES_PITCH_FORK_PICKUP_NO_PITCHFORK"},
        {c.LeanScenarios, "WORLD_HUMAN_LEAN_WALL_RIGHT", "WORLD_HUMAN_BUCKET_DRINK_GROUND"},
        {c.SeatScenarios, "PROP_HUMAN_SEAT_CHAIR", "PROP_PLAYER_SEAT_CHAIR_PLAYER_CAMP"},
    };
    size_t at = 0;
    for (const Group& g : groups) {
        EXPECT_EQ(names[at], g.first);
        EXPECT_EQ(names[at + g.hashes.size() - 1], g.last);
        for (size_t i = 0; i < g.hashes.size(); ++i, ++at)
            EXPECT_EQ(g.hashes[i], sim::Joaat(names[at].c_str())) << names[at];
    }

    // Every member string, in order, against a fingerprint of the whole list.
    std::string joined;
    for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
    EXPECT_EQ(sim::Joaat(joined.c_str()), 0x641D4B14u);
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
    ASSERT_EQ(spots.size(), 106u);
    auto same = [](orv::Vector3 a, orv::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    EXPECT_TRUE(same(spots[0], {-137.417f, -41.234f, 95.013f}));
    EXPECT_TRUE(same(spots[55], {2930.696f, 1289.390f, 44.138f}));
    EXPECT_TRUE(same(spots[56], spots[55]));
    EXPECT_TRUE(same(spots[73], {2690.842f, -1148.099f, 50.000f}));
    EXPECT_TRUE(same(spots[104], {-2322.904f, -2407.551f, 63.330f}));
    EXPECT_TRUE(same(spots[105], {0, 0, 0}));
    for (size_t i = 0; i < 105; ++i) EXPECT_FALSE(same(spots[i], {0, 0, 0})) << "row " << i + 1;

    // Row-weighted sums of each coordinate: a changed, swapped or missing number shows.
    double sx = 0, sy = 0, sz = 0;
    for (size_t i = 0; i < spots.size(); ++i) {
        double row = static_cast<double>(i + 1);
        sx += row * spots[i].x;
        sy += row * spots[i].y;
        sz += row * spots[i].z;
    }
    EXPECT_EQ(sx, 6911356.913970947);
    EXPECT_EQ(sy, -3889887.8265914917);
    EXPECT_EQ(sz, 397942.45167541504);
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
    EXPECT_EQ(CountOf(Native("PedUsesScenario")), 5);

    m.pressed = {sim::Joaat("INPUT_FRONTEND_NAV_UP")};
    EXPECT_TRUE(orv::AnyControlJustPressed(catalogue.NavControls));
    EXPECT_EQ(CountOf(Native("ControlJustPressed")), 3);
    EXPECT_EQ(world.host.calls.back().call.words[0], 0u); // control pad 0
    m.pressed.clear();
    EXPECT_FALSE(orv::AnyControlJustPressed(catalogue.NavControls));
    EXPECT_EQ(CountOf(Native("ControlJustPressed")), 7);
    EXPECT_EQ(world.host.calls.size() - before, 12u);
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
    const Case cases[] = {
        {"far from everything", {5000, 5000, 5000}, true, 106},
        {"exactly 2.0 from the origin row", {2.0f, 0, 0}, true, 106},
        {"just under 2.0 from the origin row", {underTwo, 0, 0}, false, 106},
        {"at the origin", {0, 0, 0}, false, 106},
        {"exactly 2.0 above row 74", {row74.x, row74.y, 52.0f}, true, 106},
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
