// The leaf prompts: what each launch asks of the game, in what order, with which waits, and where
// the new scenario point stands.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "actions/scenario_launch.h"
#include "config/prompt_labels.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;
using S = orv::PromptSet;

// The float's 32 bits in the low half of a word, with the upper half zero, so comparisons are
// exact: -7.25f gives 0xC0E80000, and -0.0f differs from 0.0f.
constexpr uint64_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// A launch ends by hiding every prompt but the holster one: an enable and a visibility call each.
constexpr size_t kHidden = orv::kPromptCount - 1;

// Copies just the `count` words that were pushed, so comparing the result with a list also checks
// how many arguments the call had.
std::vector<uint64_t> Words(const sim::CallRecord& c) { return {c.call.words, c.call.words + c.call.count}; }

// The record from `from` on, one token per line: a native's name, or the line itself for a wait.
std::vector<std::string> Tokens(const sim::World& world, size_t from) {
    // `from` has to be the start of a line, such as the text's size noted before a step. Every
    // line has to end in a newline too: without one, `end` would be npos, `end + 1` would wrap to
    // 0 and the loop would begin again.
    std::vector<std::string> out;
    const std::string& text = world.record.text;
    for (size_t at = from; at < text.size();) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        at = end + 1;
        std::string what = line.substr(line.find(' ') + 1);
        // Past the frame number, a call has a 16-digit hash, a space at index 16 and its name from
        // 17 on. "wait 1300" is too short for that and stays whole.
        bool call = what.size() > 17 && what[16] == ' ';
        // A call without words has no space after its name. npos - 17 is still far longer than the
        // line, so substr simply runs to the end.
        out.push_back(call ? what.substr(17, what.find(' ', 17) - 17) : what);
    }
    return out;
}

// The leaf step called directly, with a frame context set by hand, RandomInt answered at will and
// chosen prompts reported complete for the whole step, hidden or not.
struct LeafActions : SimTest {
    orv::ScenarioCatalogue catalogue{};
    orv::FrameContext context{};
    // The answering lambda below captures nothing and can reach these two only because they are
    // static. They therefore outlive a test: SetUp empties `completed`, while a test that expects
    // a draw sets `drawn` itself.
    static inline int32_t drawn = 0;
    static inline std::vector<uint32_t> completed;

    // Reads the prompt's handle out of the plug-in's own set, so it is only useful once SetUp has
    // created the prompts. The handle is narrowed to 32 bits because the answerer compares it with
    // the call's word in that form.
    void Complete(orv::PromptSlot slot) {
        completed.push_back(static_cast<uint32_t>(orv::library.prompts.*slot));
    }

    // The order matters: the base fixture comes first, then the prompts are created while the
    // model's usual answers are still in place, and only then is the answerer replaced.
    void SetUp() override {
        SimTest::SetUp();
        orv::PromptLabels labels; // the built-in ones: there is no label file here
        orv::ReadPromptLabels(labels, -1);
        orv::CreatePrompts(orv::library.prompts, labels);
        orv::BuildScenarioCatalogue(catalogue);
        completed.clear();
        // Only a draw and the test of a listed prompt are answered here. Everything else,
        // including the test of an unlisted prompt, goes on to the model, so a control pressed in
        // the model still works.
        sim::SetAnswerer(
            world,
            [](void* model, const sim::Call& call, uint64_t* result) {
                // The cast keeps the answer to 32 bits: a draw of -1 is handed over as 0xFFFFFFFF
                // with the upper half of the word zero.
                if (call.hash == Native("RandomInt"))
                    result[0] = static_cast<uint32_t>(drawn);
                else if (call.hash == Native("PromptCompleted") &&
                         sim::Contains(completed, static_cast<uint32_t>(call.words[0])))
                    result[0] = 1;
                else
                    sim::AnswerFromModel(model, call, result);
            },
            &world.model);
        // The position and heading are all different and exactly representable as floats, so
        // swapped or rounded arguments show up when the launch's words are compared bit for bit.
        context.player = world.model.player;
        context.position = {12.5f, -7.25f, 41.0f};
        context.heading = 271.5f;
    }

    // The calls of the last step that are not prompt tests, with the record mark they start at.
    std::vector<sim::CallRecord> ActionCalls(size_t mark) {
        // `mark` is an index into the host's calls, not an offset into the record text as Tokens
        // takes. Prompt tests are dropped because each step asks about every leaf, which would
        // shift the positions of the launch's calls.
        std::vector<sim::CallRecord> out;
        for (size_t i = mark; i < world.host.calls.size(); ++i)
            if (world.host.calls[i].call.hash != Native("PromptCompleted"))
                out.push_back(world.host.calls[i]);
        return out;
    }
};

// One leaf's expected launch. A null `scenario` also tells the tests to expect a draw before the
// fade; `settle` holds the waits between using the point and fading in, in order.
struct Row {
    orv::PromptSlot prompt;
    const char* scenario; // null: one of `variants`
    const char* variants[3];
    int flag; // -1: the frame's farFromSpots
    std::vector<uint32_t> settle;
    int32_t fadeIn;
};

// Shared by the banjo's row and by the later tests that check which scenario a point was created
// with.
const char* const banjo[3] = {"PROP_HUMAN_SEAT_CHAIR_BANJO", "PROP_HUMAN_SEAT_CHAIR_BANJO_UPBEAT",
                              "PROP_HUMAN_SEAT_CHAIR_BANJO_DOWNBEAT"};

// The leaves as the player meets them, written out independently of the table in the code.
const Row rows[] = {
    {&S::PromptBanjo, nullptr, {banjo[0], banjo[1], banjo[2]}, -1, {1300}, 2000},
    {&S::PromptGroundGuitar,
     nullptr,
     {"WORLD_HUMAN_SIT_GUITAR_UPBEAT", "WORLD_HUMAN_SIT_GUITAR_DOWNBEAT", "WORLD_HUMAN_SIT_GUITAR_BLUES"},
     1,
     {1300},
     2000},
    {&S::PromptWhittle, "PROP_HUMAN_SEAT_CHAIR_WHITTLE", {}, -1, {1300}, 2000},
    {&S::PromptRailingSmoke, "WORLD_HUMAN_LEAN_RAILING_SMOKING", {}, 1, {1300}, 2000},
    {&S::PromptRailingDrink, "WORLD_HUMAN_LEAN_RAILING_DRINKING", {}, 1, {1300}, 2000},
    {&S::PromptHarmonica,
     nullptr,
     {"PROP_HUMAN_SEAT_BENCH_HARMONICA", "PROP_HUMAN_SEAT_BENCH_HARMONICA_UPBEAT",
      "PROP_HUMAN_SEAT_BENCH_HARMONICA_DOWNBEAT"},
     -1,
     {1000},
     2000},
    {&S::PromptSmokeRoll, "PROP_HUMAN_SEAT_CHAIR_SMOKE_ROLL", {}, 0, {1000}, 2000},
    {&S::PromptChairGuitar, "PROP_HUMAN_SEAT_CHAIR_GUITAR", {}, -1, {500, 1500}, 2300},
    {&S::PromptConcertina,
     nullptr,
     {"PROP_HUMAN_SEAT_BENCH_CONCERTINA", "PROP_HUMAN_SEAT_BENCH_CONCERTINA_DOWNBEAT",
      "PROP_HUMAN_SEAT_BENCH_CONCERTINA_UPBEAT"},
     -1,
     {1000},
     2000},
    {&S::PromptCigar, "PROP_HUMAN_SEAT_CHAIR_CIGAR", {}, -1, {1000}, 2000},
    {&S::PromptCleanGun, "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN", {}, 0, {1000}, 2000},
    {&S::PromptCleanBoots, "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS", {}, 0, {1000}, 2000},
    {&S::PromptBrushHat, "PROP_CAMP_JAVIER_SEAT_CRATE_BRUSH_HAT", {}, 0, {1000}, 2000},
    {&S::PromptLeanWhittle, "WORLD_HUMAN_LEAN_BACK_WHITTLE", {}, 0, {1000}, 2000},
};

// The leaves written out above, then each row of the table after them as the table gives it: a new
// leaf's launch is played here with no edit, its scenario held to the catalogue by LaunchCatalogue and
// its menu by PromptActions.
std::vector<Row> Leaves(const orv::ScenarioCatalogue& catalogue) {
    // The table is taken up where `rows` ends, which is right only while `rows` matches the
    // table's beginning. A leaf inserted further up would otherwise be left out and another played
    // twice; the first test below guards this.
    std::vector<Row> out(std::begin(rows), std::end(rows));
    for (std::size_t i = out.size(); i < orv::LeafActionTable.size(); ++i) {
        const orv::LeafAction& leaf = orv::LeafActionTable[i];
        Row row{orv::kPromptSlots[static_cast<std::size_t>(leaf.prompt)],
                leaf.scenario,
                {},
                0,
                {},
                leaf.fadeInMs};
        // `leaf.variants` is a member pointer to a list in the catalogue, null for a leaf with one
        // fixed scenario. The names are copied as pointers, so the catalogue has to outlive the
        // rows.
        if (leaf.variants)
            for (std::size_t v = 0; v < 3; ++v) row.variants[v] = (catalogue.*leaf.variants)[v];
        // Three cases become an int: -1 follows the frame's farFromSpots, One gives 1, and any
        // other value gives 0.
        row.flag =
            leaf.pointFlags == orv::PointFlags::FarFromSpots ? -1 : leaf.pointFlags == orv::PointFlags::One;
        // A zero in the table stands for no wait, so it adds nothing to the expected record.
        for (int32_t ms : leaf.settleMs)
            if (ms != 0) row.settle.push_back(static_cast<uint32_t>(ms));
        out.push_back(row);
    }
    return out;
}

// The short name of the prompt in `slot`.
std::string NameOfSlot(orv::PromptSlot slot) {
    // Member pointers can only be compared for equality, hence the search. A slot that isn't found
    // gives "?", which then shows up as a mismatch in the compared names.
    for (size_t i = 0; i < orv::kPromptCount; ++i)
        if (orv::kPromptSlots[i] == slot) return std::string(orv::ShortPromptName(i));
    return "?";
}
// ... and of the prompt a leaf row names by its row.
std::string NameOfSlot(orv::PromptId id) {
    return std::string(orv::ShortPromptName(static_cast<size_t>(id)));
}

// Only as many table entries as there are rows here are compared, so leaves appended to the table
// pass. A table shorter than `rows` fails, since the two lists then differ in length.
TEST_F(LeafActions, TheRowsHereAreTheFirstLeavesOfThePluginsTableInItsOrder) {
    std::vector<std::string> here, table;
    for (const Row& row : rows) here.push_back(NameOfSlot(row.prompt));
    for (const orv::LeafAction& leaf : orv::LeafActionTable)
        if (table.size() < here.size()) table.push_back(NameOfSlot(leaf.prompt));
    EXPECT_EQ(here, table) << "LeafActionTable (src/actions/scenario_launch.cpp) against the rows here";
}

// Plays every leaf near and far from spots, and once per variant where it has them. The same world
// serves all the passes, so each one looks only at what was added after its own marks.
TEST_F(LeafActions, EachLeafLaunchesItsScenarioWithItsFlagsWaitsAndFade) {
    const std::vector<Row> leaves = Leaves(catalogue);
    for (size_t r = 0; r < leaves.size(); ++r) {
        const Row& row = leaves[r];
        for (bool far : {false, true}) {
            for (int32_t draw = 0; draw < (row.scenario ? 1 : 3); ++draw) {
                SCOPED_TRACE("row " + std::to_string(r + 1) + (far ? " far" : " near") + " draw " +
                             std::to_string(draw));
                context.farFromSpots = far;
                drawn = draw;
                // Emptied on every pass, or the leaf of the pass before would still count as
                // complete and launch as well.
                completed.clear();
                Complete(row.prompt);
                size_t mark = world.host.calls.size();
                size_t text = world.record.text.size();
                orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);

                // The full order of one launch. The banjo has nine entries: the draw, the six
                // fixed ones, one settling wait and the fade in. The chair guitar has two waits,
                // 500 and then 1500.
                std::vector<std::string> expected;
                if (!row.scenario) expected.push_back("RandomInt");
                expected.insert(expected.end(), {"ScreenFadeOut", "wait 1300", "ClearTasksNow", "HashOf",
                                                 "CreateScenarioPoint", "UseScenarioPoint"});
                for (uint32_t ms : row.settle) expected.push_back("wait " + std::to_string(ms));
                expected.push_back("ScreenFadeIn");
                std::vector<std::string> got;
                // The step goes on testing the remaining leaves after a launch, so prompt tests
                // can stand on both sides of it and are left out.
                for (const std::string& t : Tokens(world, text))
                    if (t != "PromptCompleted") got.push_back(t);
                // Fatal, because the ranges and indices below rely on this length.
                ASSERT_EQ(got.size(), expected.size() + 2 * kHidden);
                EXPECT_EQ(
                    std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(expected.size())),
                    expected);
                // The hiding calls alternate, starting with an enable. With the banjo's nine
                // expected entries, indices 9, 11 and so on are enables, and 10, 12 and so on are
                // visibility calls.
                for (size_t i = expected.size(); i < got.size(); ++i)
                    EXPECT_EQ(got[i], i % 2 == expected.size() % 2 ? "PromptSetEnabled" : "PromptSetVisible");

                std::vector<sim::CallRecord> calls = ActionCalls(mark);
                // Waits are not native calls and are missing from this list, so the offsets from
                // the fade out are the same for every leaf: +1 clears the tasks, +2 hashes, +3
                // creates, +4 uses and +5 fades in. A draw moves them all along by one.
                size_t at = row.scenario ? 0 : 1;
                if (!row.scenario) {
                    EXPECT_EQ(Words(calls[0]), (std::vector<uint64_t>{0, 3}));
                }
                EXPECT_EQ(calls[at].call.words[0], 1300u);
                EXPECT_EQ(Words(calls[at + 1]), (std::vector<uint64_t>{2, 1, 1}));
                // The word pushed for HashOf is the address of the name, so it can be read back as
                // text.
                const char* name = reinterpret_cast<const char*>(calls[at + 2].call.words[0]);
                EXPECT_STREQ(name, row.scenario ? row.scenario : row.variants[draw]);
                const uint64_t hash = sim::Joaat(name);
                // The seventh word has all 64 bits set; a -1 widened from 32 bits without its sign
                // would not match.
                EXPECT_EQ(Words(calls[at + 3]),
                          (std::vector<uint64_t>{hash, Bits(12.5f), Bits(-7.25f), Bits(41.0f), Bits(271.5f),
                                                 0, ~uint64_t{0}, 1}));
                // An answer is 32 bits wide, so the upper half of the result is masked off before
                // the point is looked for among the next call's words.
                const uint64_t point = calls[at + 3].result[0] & 0xFFFFFFFFu;
                // One value fills three of the words below: the row's fixed 0 or 1, or for -1
                // whatever this pass set as farFromSpots.
                const uint64_t f = row.flag < 0 ? far : static_cast<uint64_t>(row.flag);
                EXPECT_EQ(Words(calls[at + 4]),
                          (std::vector<uint64_t>{2, point, 0, 0xFFFFFFFFu, f, 0, 0, f, 0xCE810000u, f}));
                EXPECT_EQ(calls[at + 5].call.words[0], static_cast<uint64_t>(row.fadeIn));
            }
        }
    }
}

// Compares addresses, not text: a copy of the name with the same letters would fail. The count
// makes sure that the comparison really ran, and ran once.
TEST_F(LeafActions, ADrawnVariantIsHashedFromTheCatalogueItself) {
    Complete(&S::PromptConcertina);
    drawn = 2;
    size_t mark = world.host.calls.size();
    orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);
    int hashed = 0;
    for (const sim::CallRecord& c : ActionCalls(mark)) {
        if (c.call.hash != Native("HashOf")) continue;
        ++hashed;
        EXPECT_EQ(c.call.words[0], reinterpret_cast<uintptr_t>(catalogue.ConcertinaScenarios[2]));
    }
    EXPECT_EQ(hashed, 1);
}

// Tries a draw just past the end, a negative one and the largest int. The name has to be one of
// the list's own pointers, so a read beyond the three entries is caught.
TEST_F(LeafActions, AnOutOfRangeDrawStillPicksANameOfTheList) {
    for (int32_t draw : {3, -1, 0x7FFFFFFF}) {
        drawn = draw;
        completed.clear();
        Complete(&S::PromptBanjo);
        size_t mark = world.host.calls.size();
        orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);
        const char* name = nullptr;
        for (const sim::CallRecord& c : ActionCalls(mark))
            if (c.call.hash == Native("HashOf")) name = reinterpret_cast<const char*>(c.call.words[0]);
        ASSERT_NE(name, nullptr) << draw;
        EXPECT_TRUE(name == catalogue.BanjoScenarios[0] || name == catalogue.BanjoScenarios[1] ||
                    name == catalogue.BanjoScenarios[2])
            << draw;
    }
}

TEST_F(LeafActions, EveryLeafIsTestedInOrderWithTheSmokingEntryAfterTheRailingDrink) {
    size_t mark = world.host.calls.size();
    orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);
    std::vector<orv::PromptSlot> order;
    for (const Row& row : Leaves(catalogue)) order.push_back(row.prompt);
    // The railing drink is the fifth row, index 4, so inserting at 5 puts the smoking entry right
    // after it. It has no row of its own because it opens a menu and launches nothing.
    order.insert(order.begin() + 5, &S::PromptSmokeMenu);
    ASSERT_EQ(world.host.calls.size() - mark, order.size()); // an idle step only asks
    for (size_t i = 0; i < order.size(); ++i) {
        const sim::Call& c = world.host.calls[mark + i].call;
        EXPECT_EQ(c.hash, Native("PromptCompleted")) << i;
        EXPECT_EQ(c.words[0], static_cast<uint32_t>(orv::library.prompts.*order[i])) << i;
        EXPECT_EQ(c.words[1], 0u) << i;
    }

    // A completed smoking entry opens its submenu in the same step.
    sim::PromptState* smoke = sim::FindPrompt(world.model, orv::library.prompts.PromptSmokeMenu);
    // No menu was opened here, so the prompt is shown by hand. The press goes through the model,
    // since `completed` is empty and the answerer passes the question on.
    smoke->enabled = smoke->visible = true;
    world.model.pressed.push_back(smoke->control);
    orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);
    EXPECT_TRUE(sim::FindPrompt(world.model, orv::library.prompts.PromptSmokeRoll)->visible);
    EXPECT_TRUE(sim::FindPrompt(world.model, orv::library.prompts.PromptCigar)->visible);
}

// The prompts are completed in the reverse of table order, to show that the table decides which
// launches first. The first launch hides the second prompt, but the answerer goes on reporting it
// complete, so both run.
TEST_F(LeafActions, TwoLeavesOfOneFrameBothLaunchInTableOrderAtTheSamePlace) {
    Complete(&S::PromptLeanWhittle);
    Complete(&S::PromptBanjo);
    context.farFromSpots = true;
    drawn = 1;
    size_t text = world.record.text.size();
    orv::RunLeafActions(orv::library.launch, orv::library.prompts, context, catalogue);
    const std::vector<sim::ScenarioPoint>& points = world.model.points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].scenario, sim::Joaat(banjo[1]));
    EXPECT_EQ(points[1].scenario, sim::Joaat("WORLD_HUMAN_LEAN_BACK_WHITTLE"));
    for (const sim::ScenarioPoint& p : points) {
        EXPECT_EQ(p.x, 12.5f);
        EXPECT_EQ(p.y, -7.25f);
        EXPECT_EQ(p.z, 41.0f);
        EXPECT_EQ(p.heading, 271.5f);
    }
    int fadeOuts = 0, fadeIns = 0, hides = 0;
    std::vector<std::string> waits;
    for (const std::string& t : Tokens(world, text)) {
        fadeOuts += t == "ScreenFadeOut";
        fadeIns += t == "ScreenFadeIn";
        hides += t == "PromptSetVisible";
        // rfind from position 0 can match only at the start, so this picks out the wait lines.
        if (t.rfind("wait ", 0) == 0) waits.push_back(t);
    }
    EXPECT_EQ(fadeOuts, 2);
    EXPECT_EQ(fadeIns, 2);
    EXPECT_EQ(hides, static_cast<int>(2 * kHidden)); // two launches
    // The banjo waits 1300 for the fade and 1300 to settle; the whittling waits 1300 and then
    // 1000.
    EXPECT_EQ(waits, (std::vector<std::string>{"wait 1300", "wait 1300", "wait 1300", "wait 1000"}));
}

// Through the loaded plug-in, as the player plays it.
struct Launch : SimTest {
    // The key goes down and up again with no frame in between, so the next frame finds both
    // events.
    void Tap() {
        sim::DeliverKey(world, 89, false, false);
        sim::DeliverKey(world, 89, true, true);
    }
    void Press(const char* control) { world.model.pressed.push_back(sim::Joaat(control)); }

    // Sits at `where`, opens the seat menu and the music submenu; the banjo is pressed next.
    void SitAndOpenTheMusicMenu(float x, float y, float z) {
        // The character is placed before the plug-in loads and is seated only after two frames.
        // Each later step needs the frame before it: the tap opens the seat menu, and only then
        // does the option press lead to the music submenu.
        sim::Model& m = world.model;
        m.x = x;
        m.y = y;
        m.z = z;
        m.heading = 90.0f;
        sim::LoadPlugin(world, nullptr);
        Run(2);
        m.scenario = sim::Joaat("PROP_HUMAN_SEAT_CHAIR");
        Run(2);
        Tap();
        Run(1);
        Press("INPUT_INTERACT_OPTION1");
        Run(1);
        ASSERT_TRUE(sim::FindPrompt(world.model, orv::library.prompts.PromptBanjo)->visible);
    }
};

TEST_F(Launch, TheBanjoStandsWhereTheCharacterSatEvenIfTheCharacterMovesDuringTheFade) {
    for (bool nearSpot : {true, false}) {
        SCOPED_TRACE(nearSpot ? "near a spot" : "far from spots");
        // Each pass needs a new world, because the points and calls are counted from its
        // beginning.
        Fresh();
        // The first spot of the table, or far from every spot.
        const float x = nearSpot ? 2930.696f : 5000.0f, y = nearSpot ? 1289.39f : 5000.0f,
                    z = nearSpot ? 44.138f : 5000.0f;
        SitAndOpenTheMusicMenu(x, y, z);
        Press("INPUT_SWITCH_SHOULDER");
        // The number of the frame about to run, in which the press is noticed and the launch
        // begins.
        const int launched = world.host.frame + 1;
        sim::StepFrame(world);
        sim::Model& m = world.model;
        EXPECT_TRUE(m.fadedOut);
        m.x += 3.0f; // the character is moved while the screen is dark
        // Gathered over the launching frame and every later one, so an allocation in any single
        // frame of the launch fails the test.
        bool allocated = world.host.frameAllocations != 0;
        // Enough frames for the waits and the fade in to finish; the checks on the screen and the
        // point below would fail if the launch were still under way.
        for (int i = 0; i < 120; ++i) {
            sim::StepFrame(world);
            allocated |= world.host.frameAllocations != 0;
        }
        EXPECT_FALSE(allocated);
        EXPECT_FALSE(m.fadedOut);
        ASSERT_EQ(m.points.size(), 1u);
        // A point placed from the live position would be 3 further along x, for example at 5003
        // instead of 5000.
        EXPECT_EQ(m.points[0].x, x);
        EXPECT_EQ(m.points[0].y, y);
        EXPECT_EQ(m.points[0].heading, 90.0f);
        EXPECT_EQ(m.scenario, m.points[0].scenario);
        // The draw is left to the model here, so any of the three variants is right.
        EXPECT_TRUE(m.scenario == sim::Joaat(banjo[0]) || m.scenario == sim::Joaat(banjo[1]) ||
                    m.scenario == sim::Joaat(banjo[2]));
        for (const sim::PromptState& p : m.prompts) EXPECT_FALSE(p.visible) << p.label;

        // The banjo's flags follow the spot scan of the launching frame.
        int uses = 0;
        // The banjo takes its flag from farFromSpots, so the fifth word is 0 at the spot and 1 far
        // away. The count below keeps the loop from passing without having met a call.
        for (const sim::CallRecord& c : world.host.calls)
            if (c.call.hash == Native("UseScenarioPoint")) {
                ++uses;
                EXPECT_GT(c.frame, launched); // after the fade, with the launching frame's scan
                EXPECT_EQ(c.call.words[4], nearSpot ? 0u : 1u);
            }
        EXPECT_EQ(uses, 1);
    }
}

} // namespace
