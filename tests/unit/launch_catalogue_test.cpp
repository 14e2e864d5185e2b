// Every scenario the plug-in may start is one its catalogue knows: each leaf row's fixed scenario and
// each one its variant list may draw stands in a group of the catalogue, or is named below with why
// the plug-in leaves it out of every group.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "actions/scenario_launch.h"
#include "context/scenario_catalogue.h"
#include "prompt_places.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

// Started by a leaf, known by no group: the menus, the lean refill and the effects pass it by.
struct LeftOut {
    std::string_view scenario;
    const char* why;
};
constexpr const char* kGroundGuitarWhy =
    "the ground menu's only leaf: while it plays the hotkey opens nothing; sitting down anew opens the menu";
constexpr const char* kRailingWhy =
    "a leaf of the railing menu: while it plays the hotkey opens nothing, and the stamina refill goes by the "
    "game's own lean sign";
// The list is checked in both directions: a row fails the test once a group knows its scenario,
// and also once no leaf starts it.
const LeftOut kLeftOut[] = {
    {"WORLD_HUMAN_SIT_GUITAR_UPBEAT", kGroundGuitarWhy},
    {"WORLD_HUMAN_SIT_GUITAR_DOWNBEAT", kGroundGuitarWhy},
    {"WORLD_HUMAN_SIT_GUITAR_BLUES", kGroundGuitarWhy},
    {"WORLD_HUMAN_LEAN_RAILING_SMOKING", kRailingWhy},
    {"WORLD_HUMAN_LEAN_RAILING_DRINKING", kRailingWhy},
};

struct Group {
    const char* names; // the list of scenario_catalogue.h it is hashed from
    // A view into the arrays of the fixture's catalogue, not a copy, so the catalogue must outlive
    // it.
    std::span<const orv::Hash> hashes;
};

struct LaunchCatalogue : orvtest::SimTest {
    orv::ScenarioCatalogue catalogue{};
};

// Gathers what each leaf row can start, looks each scenario up in the groups and in kLeftOut, and
// reports the ones found in neither, or in both.
TEST_F(LaunchCatalogue, EveryScenarioALeafMayStartIsOneTheCatalogueKnows) {
    orv::BuildScenarioCatalogue(catalogue);
    const orv::ScenarioCatalogue& c = catalogue;
    // The navigation group is absent because it holds controls, not scenarios.
    const Group groups[] = {
        {"kGroundSitScenariosNames", c.GroundSitScenarios},
        {"kWallLeanScenariosNames", c.WallLeanScenarios},
        {"kPianoScenariosNames", c.PianoScenarios},
        {"kRailingLeanScenariosNames", c.RailingLeanScenarios},
        {"kChorePutDownScenariosNames", c.ChorePutDownScenarios},
        {"kSleepScenariosNames", c.SleepScenarios},
        {"kChorePickUpScenariosNames", c.ChorePickUpScenarios},
        {"kLeanScenariosNames", c.LeanScenarios},
        {"kSeatScenariosNames", c.SeatScenarios},
    };
    // Holds views of the scenario names themselves, not of the per-row vector, which is gone by
    // the time the last loop reads them.
    std::vector<std::string_view> started;
    for (const orv::LeafAction& row : orv::LeafActionTable) {
        const size_t slot = static_cast<size_t>(row.prompt);
        // Stops the test before the slot is used to look up a prompt's name.
        ASSERT_LT(slot, orv::kPromptCount);
        const std::string prompt(orv::ShortPromptName(slot));
        std::vector<std::pair<const char*, std::string>> scenarios; // each with where it comes from
        if (row.scenario)
            scenarios.push_back({row.scenario, "the fixed scenario of " + prompt + "'s leaf row"});
        // The row's variants is a pointer to a member of the catalogue, so it selects one of its
        // lists of names. A row may have both a fixed scenario and variants, and then both are
        // checked.
        if (row.variants)
            for (const char* variant : c.*row.variants)
                scenarios.push_back({variant, "drawn by " + prompt + "'s leaf row"});
        EXPECT_FALSE(scenarios.empty()) << "the leaf row of " << prompt << " starts no scenario";
        // Needed only for the failure message. The prompt may have no known place, or its place no
        // group, and the text then falls back to naming the prompt's menu.
        const orvtest::PromptWay* way = orvtest::WayOf(prompt);
        const std::string addTo =
            way && way->place->group
                ? std::string(way->place->group) +
                      " in src/context/scenario_catalogue.h, the scenarios its menu opens in (" +
                      way->place->what + "), and grow that group's HashGroup in ScenarioCatalogue"
                : "the group of src/context/scenario_catalogue.h whose scenarios open the menu of " + prompt;
        for (const auto& [scenario, from] : scenarios) {
            started.push_back(scenario);
            // The groups store hashes, so the name is hashed for this comparison, while kLeftOut
            // is matched by its text.
            bool known = false;
            for (const Group& g : groups)
                for (orv::Hash h : g.hashes) known |= h == sim::Joaat(scenario);
            bool leftOut = false;
            for (const LeftOut& out : kLeftOut) leftOut |= out.scenario == scenario;
            if (known && leftOut)
                ADD_FAILURE() << "scenario " << scenario << " (" << from << "): the catalogue knows it now; "
                              << "remove its row of kLeftOut (tests/unit/launch_catalogue_test.cpp)";
            // A scenario found in both has already been reported above, so it is skipped here and
            // does not get a second, contradictory message.
            if (known || leftOut) continue;
            ADD_FAILURE() << "scenario " << scenario << " (" << from << "): no group of the catalogue "
                          << "knows it, so no menu, refill or effect follows it once started; add it to "
                          << addTo << ", or to kLeftOut (tests/unit/launch_catalogue_test.cpp) with why";
        }
    }
    // Runs after the table has been walked in full, because only then is the list of started
    // scenarios complete.
    for (const LeftOut& out : kLeftOut) {
        bool isStarted = false;
        for (std::string_view s : started) isStarted |= s == out.scenario;
        EXPECT_TRUE(isStarted) << "kLeftOut (tests/unit/launch_catalogue_test.cpp) names " << out.scenario
                               << ", which no leaf row starts; remove it";
    }
}

} // namespace
