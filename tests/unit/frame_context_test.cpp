// The head of every frame: the start-up before the first one, the questions asked and what they set.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "context/frame_context.h"
#include "prompts/prompt_table.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

using orvtest::SimTest;

// An unknown hash yields "?", so a call missing from the table shows up as a mismatch in a
// compared list. Two different unknown hashes give the same "?".
std::string NameOf(uint64_t hash) {
    const orv::native::Row* row = orv::native::FindNative(hash);
    return row ? row->name : "?";
}

// Reads the first argument word as the address of a C string. That holds for HashOf, whose
// argument is text; on a call whose first word is a number it would follow a meaningless address,
// so callers check the hash first where other calls may be mixed in.
const char* TextOf(const sim::CallRecord& c) { return reinterpret_cast<const char*>(c.call.words[0]); }

std::vector<std::string> Names(const std::vector<sim::CallRecord>& calls) {
    std::vector<std::string> out;
    for (const sim::CallRecord& c : calls) out.push_back(NameOf(c.call.hash));
    return out;
}

// Goes through NameOf just as Names does, so expected and recorded lists are compared as readable
// names rather than as hashes.
void Append(std::vector<std::string>& to, uint64_t hash, int times = 1) {
    for (int i = 0; i < times; ++i) to.push_back(NameOf(hash));
}

// The members of a group of the catalogue, as many as its table of names holds.
template <std::size_t N> constexpr int Members(const char* const (&)[N]) { return static_cast<int>(N); }

// Every name the catalogue asks HashOf for as it is built: the members of its groups, in group order.
constexpr std::size_t kCatalogueNames =
    std::size(orv::kGroundSitScenariosNames) + std::size(orv::kWallLeanScenariosNames) +
    std::size(orv::kPianoScenariosNames) + std::size(orv::kNavControlsNames) +
    std::size(orv::kRailingLeanScenariosNames) + std::size(orv::kChorePutDownScenariosNames) +
    std::size(orv::kSleepScenariosNames) + std::size(orv::kChorePickUpScenariosNames) +
    std::size(orv::kLeanScenariosNames) + std::size(orv::kSeatScenariosNames);

// The head of a frame in which the character uses no scenario, carries nothing and stands far from
// every spot, with the piano camera and the washing between its parts.
std::vector<std::string> IdleHead() {
    // The list follows the three sampling operations tested below: SampleControlsAndGroups,
    // SampleCarryAndPlace and SampleShopAndWeapon, with the camera's and the washing's questions
    // between them. A question moved, added or dropped in the frame's head must be changed here
    // too.
    std::vector<std::string> s;
    Append(s, Native("PlayerPed"));
    Append(s, Native("HashOf")); // INPUT_CONTEXT_X
    Append(s, Native("ControlJustReleased"));
    Append(s, Native("PedLeavingScenario"));
    Append(s, Native("ControlJustPressed"), Members(orv::kNavControlsNames));
    // With no scenario in use no question is answered yes, so a group costs as many calls as it
    // has members. The counts come from the name tables and grow with them.
    Append(s, Native("PedUsesScenario"), Members(orv::kPianoScenariosNames));
    Append(s, Native("PedUsesScenario"), Members(orv::kGroundSitScenariosNames));
    Append(s, Native("PedUsesAnyScenario")); // the piano camera's release test
    // INPUT_CONTEXT_B has no entry after the two chore groups: that control is looked up only
    // while something is carried, and here nothing is.
    Append(s, Native("PedUsesScenario"), Members(orv::kChorePickUpScenariosNames));
    Append(s, Native("PedUsesScenario"), Members(orv::kChorePutDownScenariosNames));
    Append(s, Native("EntityCoords"));
    Append(s, Native("EntityHeading"));
    Append(s, Native("Distance3"), static_cast<int>(orv::spotCount));
    for (int i = 0; i < Members(orv::kLeanScenariosNames); ++i) { // each member, then the game's own sign
        Append(s, Native("PedUsesScenario"));
        Append(s, Native("PedLeanSign"));
    }
    Append(s, Native("PedUsesScenario"), Members(orv::kSeatScenariosNames));
    for (int i = 0; i < 2; ++i) { // washing: in use, then still in use
        Append(s, Native("HashOf"));
        Append(s, Native("PedUsesScenario"));
    }
    Append(s, Native("HashOf")); // shop_pearson
    Append(s, Native("ScriptRunCount"));
    Append(s, Native("PlayerPed"));
    Append(s, Native("HeldWeaponEntity"));
    // This call ends the head, and HeadOf cuts the recorded frame at it. If another call became
    // the last sampling call, both places would have to change together.
    Append(s, Native("EntityAsObject"));
    return s;
}

// The calls of a frame up to and including the last sampling call, EntityAsObject.
std::vector<sim::CallRecord> HeadOf(const std::vector<sim::CallRecord>& calls) {
    // The cut is made after the first match, which stays in the result. Without a match the whole
    // frame comes back, so the comparison that follows fails and prints what was asked instead.
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].call.hash == Native("EntityAsObject"))
            return {calls.begin(), calls.begin() + static_cast<long>(i) + 1};
    return calls;
}

// The world origin is itself a listed spot, so a character left at zero would count as near one.
void StandFarFromSpots(sim::Model& m) { m.x = m.y = m.z = 5000.0f; }

// Drives whole frames through the loaded plug-in, whereas FrameContext below calls the sampling
// operations by themselves.
struct FrameHead : SimTest {};

// Checks the first frame as one sequence cut into four stretches: the language question, the
// prompts with their priorities, the catalogue's names, and then the same head that an idle frame
// has.
TEST_F(FrameHead, StartUpCreatesThePromptsThenBuildsTheCatalogueThenSamplesWithoutWaiting) {
    orv::ScenarioCatalogue reference{};
    orv::BuildScenarioCatalogue(reference);
    std::vector<std::string> catalogueNames;
    // Each text is copied into a std::string here, before Fresh() renews the world. TextOf is used
    // without looking at the hash, so this relies on the catalogue's builder making no calls but
    // HashOf.
    for (const sim::CallRecord& c : world.host.calls) catalogueNames.emplace_back(TextOf(c));
    ASSERT_EQ(catalogueNames.size(), kCatalogueNames);
    // The reference build has left its calls in the host's record. They must be gone before the
    // plug-in loads, or the check for an empty record at frame 0 would fail.
    Fresh();

    StandFarFromSpots(world.model);
    sim::LoadPlugin(world, nullptr);
    EXPECT_TRUE(world.host.calls.empty()); // nothing of the script runs at frame 0
    // The second frame is needed by the language check near the end, which counts over the whole
    // record: with one frame alone, a question repeated in each frame would go unnoticed.
    Run(2);

    std::vector<sim::CallRecord> frame1 = HeadOf(CallsOf(1));
    const std::vector<std::string> head = IdleHead();
    // One question of the game's language, then nine calls for each prompt and the priorities (which
    // prompts, PromptSetTest holds), then the catalogue: the start-up asks exactly one call more than
    // it makes prompts and names.
    const size_t created = 9 * orv::kPromptCount;
    // The number of priority calls is measured, not assumed: the loop counts the unbroken run that
    // starts right after the created prompts. With 10 prompts, for example, created is 90 and the
    // run would start at index 91. The bound is tested first, so a short frame ends the loop
    // without reading past its end.
    size_t priorities = 0;
    while (1 + created + priorities < frame1.size() &&
           frame1[1 + created + priorities].call.hash == Native("PromptSetPriority"))
        ++priorities;
    EXPECT_GT(priorities, 0u);
    const size_t prompts = created + priorities;
    // This has to stop the test on failure, because the indexing and the iterator arithmetic below
    // rely on exactly this length.
    ASSERT_EQ(frame1.size(), 1 + prompts + kCatalogueNames + head.size());
    EXPECT_EQ(frame1[0].call.hash, Native("GetCurrentLanguage"));
    EXPECT_EQ(frame1[1].call.hash, Native("PromptRegisterBegin"));
    int registered = 0;
    // The prompts' calls occupy indices 1 to prompts inclusive, since index 0 is the language
    // question.
    for (size_t i = 1; i <= prompts; ++i) registered += frame1[i].call.hash == Native("PromptRegisterBegin");
    EXPECT_EQ(registered, static_cast<int>(orv::kPromptCount));

    std::vector<std::string> built;
    for (size_t i = 1 + prompts; i < 1 + prompts + kCatalogueNames; ++i) {
        // Only a HashOf call has its argument read as text. A stray call of another kind
        // contributes its own name, so it fails the comparison legibly and its first word is not
        // followed as an address.
        bool named = frame1[i].call.hash == Native("HashOf");
        built.emplace_back(named ? TextOf(frame1[i]) : NameOf(frame1[i].call.hash));
    }
    EXPECT_EQ(built, catalogueNames);

    // What remains after the language question, the prompts and the catalogue must equal an
    // ordinary idle head, which shows that sampling starts in the same frame.
    std::vector<sim::CallRecord> sampled(frame1.begin() + static_cast<long>(1 + prompts + kCatalogueNames),
                                         frame1.end());
    EXPECT_EQ(Names(sampled), head);
    int asked = 0; // and never again in the frames that follow
    for (const sim::CallRecord& c : world.host.calls) asked += c.call.hash == Native("GetCurrentLanguage");
    EXPECT_EQ(asked, 1);

    // The only wait of the first frame is the one that ends it.
    std::vector<std::string> lines = Lines(1);
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].find(" wait "), std::string::npos) << lines[i];
    EXPECT_EQ(lines.back(), "1 wait 0");
}

TEST_F(FrameHead, AnIdleFrameHeadAsksItsQuestionsInOrderAndAllocatesNothing) {
    StandFarFromSpots(world.model);
    sim::LoadPlugin(world, nullptr);
    // Frame 1 also carries the start-up's calls and would not match IdleHead, so the comparison
    // starts at frame 2. The frames are stepped singly so that the allocation count is read right
    // after the frame it is checked for.
    Run(1);
    for (int frame = 2; frame <= 4; ++frame) {
        sim::StepFrame(world);
        std::vector<sim::CallRecord> head = HeadOf(CallsOf(frame));
        EXPECT_EQ(Names(head), IdleHead()) << "frame " << frame;
        EXPECT_EQ(world.host.frameAllocations, 0u) << "frame " << frame;
    }
}

// The sampling operations called directly, over a model that can report several scenarios in use.
struct FrameContext : SimTest {
    orv::ScenarioCatalogue catalogue{};
    orv::FrameContext context{};
    // Static because the answerer set in SetUp is a lambda without captures and could not reach a
    // member of the fixture. It therefore outlives each test, which is why SetUp empties it.
    static inline std::vector<uint32_t> inUse;

    // The player is filled in by hand because SampleControlsAndGroups is what normally sets it,
    // and several tests call the later operations without it.
    void SetUp() override {
        SimTest::SetUp();
        inUse.clear();
        orv::BuildScenarioCatalogue(catalogue);
        StandFarFromSpots(world.model);
        context.player = world.model.player;
        sim::SetAnswerer(
            world,
            [](void* model, const sim::Call& call, uint64_t* result) {
                // The second argument word holds the scenario's hash. A scenario outside the list
                // is passed on to the model like the other questions, so the list adds yes answers
                // and does not force a no.
                if (call.hash == Native("PedUsesScenario") &&
                    sim::Contains(inUse, static_cast<uint32_t>(call.words[1])))
                    result[0] = 1;
                else
                    sim::AnswerFromModel(model, call, result);
            },
            &world.model);
    }

    // Replaces the previous list instead of adding to it, so Use({}) means that nothing is in use.
    static void Use(std::initializer_list<const char*> scenarios) {
        inUse.clear();
        for (const char* s : scenarios) inUse.push_back(sim::Joaat(s));
    }

    // A position rather than an iterator, because the record keeps growing and a reallocation
    // would invalidate an iterator.
    size_t Mark() const { return world.host.calls.size(); }
    std::vector<sim::CallRecord> Since(size_t mark) const {
        return {world.host.calls.begin() + static_cast<long>(mark), world.host.calls.end()};
    }
    // The hash is tested before the text is read, and the comparison is by content, since equal
    // names may lie at different addresses.
    bool AskedName(size_t mark, const char* name) const {
        for (const sim::CallRecord& c : Since(mark))
            if (c.call.hash == Native("HashOf") && std::string(TextOf(c)) == name) return true;
        return false;
    }
};

TEST_F(FrameContext, FirstPartFlagsFollowTheirQuestions) {
    sim::Model& m = world.model;
    m.player = 7;
    m.leaving = true;
    m.released = {sim::Joaat("INPUT_CONTEXT_X")};
    m.pressed = {sim::Joaat("INPUT_FRONTEND_NAV_DOWN")};
    Use({"WORLD_PLAYER_CAMP_FIRE_SIT"});
    orv::SampleControlsAndGroups(context, catalogue);
    EXPECT_EQ(context.player, 7);
    EXPECT_TRUE(context.contextXReleased);
    EXPECT_TRUE(context.leavingScenario);
    EXPECT_TRUE(context.navPressed);
    EXPECT_TRUE(context.onGround);
    EXPECT_FALSE(context.atPiano);

    // The same context is sampled again with the causes gone, so the flags must be written as
    // false and not merely left unset.
    m.leaving = false;
    m.released.clear();
    m.pressed.clear();
    Use({});
    orv::SampleControlsAndGroups(context, catalogue);
    EXPECT_FALSE(context.contextXReleased);
    EXPECT_FALSE(context.leavingScenario);
    EXPECT_FALSE(context.navPressed);
    EXPECT_FALSE(context.onGround);
}

TEST_F(FrameContext, PianoModeLastsExactlyWhileAPianoScenarioIsInUse) {
    for (const char* piano : {"PROP_HUMAN_PIANO", "PROP_HUMAN_PIANO_UPPERCLASS"}) {
        Use({piano});
        orv::SampleControlsAndGroups(context, catalogue);
        EXPECT_TRUE(context.atPiano) << piano;
        Use({});
        orv::SampleControlsAndGroups(context, catalogue);
        EXPECT_FALSE(context.atPiano) << piano;
    }
}

TEST_F(FrameContext, ChoreCarryingIsSetByAPickUpAndClearedByAPutDownOrContextB) {
    const char* pickUp = "WORLD_PLAYER_CHORES_SACK_PICKUP_1";
    const char* putDown = "WORLD_PLAYER_CHORES_FEEDBAG_PUTDOWN";
    struct Case {
        const char* what;
        bool before;
        std::initializer_list<const char*> scenarios;
        bool releaseB;
        bool after;
        bool asksContextB;
    };
    // The rows show an order: a pick-up sets the flag, a put-down then clears it, and CONTEXT_B is
    // asked about only if the flag still stands. So a pick-up with CONTEXT_B released ends as
    // false after the question, while a put-down ends as false without it.
    const Case cases[] = {
        {"pick-up", false, {pickUp}, false, true, true},
        {"pick-up and put-down at once", false, {pickUp, putDown}, false, false, false},
        {"put-down while carrying", true, {putDown}, true, false, false},
        {"pick-up with CONTEXT_B released", false, {pickUp}, true, false, true},
        {"carrying, nothing in use", true, {}, false, true, true},
        {"carrying, CONTEXT_B released", true, {}, true, false, true},
        {"not carrying, CONTEXT_B released", false, {}, true, false, false},
    };
    for (const Case& c : cases) {
        world.model.released.clear();
        if (c.releaseB) world.model.released = {sim::Joaat("INPUT_CONTEXT_B")};
        Use(c.scenarios);
        // The flag is carried from one sample to the next, so each case sets its starting value to
        // keep the previous case's result out.
        context.carryingChore = c.before;
        size_t mark = Mark();
        orv::SampleCarryAndPlace(context, catalogue);
        EXPECT_EQ(context.carryingChore, c.after) << c.what;
        EXPECT_EQ(AskedName(mark, "INPUT_CONTEXT_B"), c.asksContextB) << c.what;
    }
}

TEST_F(FrameContext, ADroppedItemIsCarriedAgainWhileThePickUpGoesOn) {
    // The pick-up stays in use across both samples. In the first the release cancels it; in the
    // second the release is gone and the same scenario sets the flag again.
    Use({"WORLD_PLAYER_CHORES_BUCKET_PICKUP_EMPTY"});
    world.model.released = {sim::Joaat("INPUT_CONTEXT_B")};
    orv::SampleCarryAndPlace(context, catalogue);
    EXPECT_FALSE(context.carryingChore);
    sim::StepFrame(world); // the release belongs to that frame only
    orv::SampleCarryAndPlace(context, catalogue);
    EXPECT_TRUE(context.carryingChore);
}

TEST_F(FrameContext, LeaningAsksEachMemberThenTheGameSignUntilTheFirstYes) {
    struct Case {
        const char* what;
        const char* scenario; // nullptr: none
        bool sign;
        bool leaning;
        int membersAsked; // the sign follows each member that does not match
    };
    const int lean = Members(orv::kLeanScenariosNames);
    const std::size_t seat = std::size(orv::kSeatScenariosNames);
    // For the railing, the fifth member, the row expects five scenario questions and four sign
    // questions: the signs follow the four members that did not match, and the match ends the
    // search. With the sign alone, one of each is enough.
    const Case cases[] = {
        {"neither", nullptr, false, false, lean},
        {"the sign alone", nullptr, true, true, 1},
        {"first member", "WORLD_HUMAN_LEAN_WALL_RIGHT", false, true, 1},
        {"railing", "WORLD_HUMAN_LEAN_RAILING", false, true, 5},
        {"last member", "WORLD_HUMAN_BUCKET_DRINK_GROUND", false, true, lean},
        {"sitting on the ground is no lean", "WORLD_HUMAN_SIT_GROUND", false, false, lean},
    };
    for (const Case& c : cases) {
        // A null name must not enter the list, because Use hashes each entry.
        if (c.scenario)
            Use({c.scenario});
        else
            Use({});
        world.model.leanSign = c.sign;
        size_t mark = Mark();
        orv::SampleCarryAndPlace(context, catalogue);
        EXPECT_EQ(context.leaning, c.leaning) << c.what;

        // The lean questions sit between the last distance and the seat questions.
        std::vector<sim::CallRecord> calls = Since(mark);
        size_t start = 0;
        // There is one distance call for each spot, and start is overwritten at each of them, so
        // it ends just after the last.
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].call.hash == Native("Distance3")) start = i + 1;
        // Keeps the slice below valid: its end, the record's end less one call for each seat
        // member, must not lie before its beginning.
        ASSERT_GE(calls.size(), start + seat) << c.what;
        std::vector<sim::CallRecord> asked(calls.begin() + static_cast<long>(start), calls.end() - seat);
        std::vector<std::string> expected;
        for (int i = 0; i < c.membersAsked; ++i) {
            Append(expected, Native("PedUsesScenario"));
            // The sign is left out only after the member that matched, which is the last one
            // asked. When the scenario is no lean, or when the sign gave the answer, leaning did
            // not come from a member and the sign is expected there too.
            bool memberMatched = c.scenario && i == c.membersAsked - 1 && c.leaning;
            if (!memberMatched) Append(expected, Native("PedLeanSign"));
        }
        EXPECT_EQ(Names(asked), expected) << c.what;
        // The names alone only show that scenario questions were asked; the hash in each call
        // proves that they follow the catalogue's order.
        size_t member = 0;
        for (const sim::CallRecord& r : asked) {
            if (r.call.hash == Native("PedUsesScenario")) {
                EXPECT_EQ(r.call.words[1], catalogue.LeanScenarios[member++]) << c.what;
            }
        }
    }
}

TEST_F(FrameContext, PlaceAndSpotsComeFromTheCharacter) {
    sim::Model& m = world.model;
    // The value has an exact float form, as 5000 does, so testing for equality is sound for a
    // number that is only passed through.
    m.heading = 123.5f;
    orv::SampleCarryAndPlace(context, catalogue);
    EXPECT_EQ(context.position.x, 5000.0f);
    EXPECT_EQ(context.heading, 123.5f);
    EXPECT_TRUE(context.farFromSpots);
    m.x = m.y = m.z = 0.0f; // the world origin is a listed spot
    orv::SampleCarryAndPlace(context, catalogue);
    EXPECT_FALSE(context.farFromSpots);
    Use({"PROP_HUMAN_SEAT_CHAIR_WHITTLE"});
    orv::SampleCarryAndPlace(context, catalogue);
    EXPECT_TRUE(context.seated);
}

TEST_F(FrameContext, ShopValueAndTheWeaponObject) {
    sim::Model& m = world.model;
    m.shopValue = 3;
    m.weaponEntity = 42;
    size_t mark = Mark();
    orv::SampleShopAndWeapon(context);
    EXPECT_EQ(context.shopValue, 3);
    EXPECT_EQ(context.weaponObject, 1042); // the model's object of entity 42
    EXPECT_TRUE(AskedName(mark, "shop_pearson"));
    // Zero stands for no weapon entity, and the second sample must replace the 1042 left in the
    // context by the first.
    m.weaponEntity = 0;
    orv::SampleShopAndWeapon(context);
    EXPECT_EQ(context.weaponObject, 0);
}

} // namespace
