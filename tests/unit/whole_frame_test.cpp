// Whole frames: every stage in its place, a wait holding back the rest of its pass, the idle cost.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings.h"
#include "model/idle_frame.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

// Runs a loaded plug-in frame by frame over the model and judges a frame by the calls recorded in
// it. StageOf finds a call's stage through NameOf, and two tests compare the sequence of stages
// with the frame table, one of them across a long wait. WholeFrame puts its own answerer over the
// model's and restores the library's global settings after a test. The idle frame is compared with
// the tables native by native, then run again with both options on.
std::string NameOf(const sim::CallRecord& c) { return orv::native::FindNative(c.call.hash)->name; }

// The frame-table stage a call belongs to, for the natives only one stage asks; 0 for the rest.
int StageOf(const sim::CallRecord& c) {
    struct Row {
        const char* name;
        int stage;
    };
    // A native that more than one stage asks must stay out of these rows, since one fixed stage
    // would upset the order checks. PlayerId, for one, is asked for both options and so counts as
    // 0.
    static const Row rows[] = {
        {"PedLeavingScenario", 1},
        {"ControlJustPressed", 1},
        {"CamOrbitRange", 2},
        {"PianoCameraHint", 2},
        {"EntityCoords", 3},
        {"EntityHeading", 3},
        {"Distance3", 3},
        {"PedLeanSign", 3},
        {"CoreValue", 4},
        {"WipeDamageDecals", 4},
        {"WipeDecorations", 4},
        {"WipeDirt", 4},
        {"ScriptRunCount", 5},
        {"HeldWeaponEntity", 5},
        {"EntityAsObject", 5},
        {"SetWeaponWear", 6},
        {"CurrentWeaponHash", 7},
        {"UsingKeyboardMouse", 7},
        {"WearsClothingCategory", 7},
        {"CombatSignal", 10},
        {"PedInCombat", 10},
        {"SetAudioFlag", 10},
        {"PlayerHorse", 11},
        {"PedMount", 11},
        {"AttributePoints", 11},
        {"SetAttributePoints", 11},
    };
    const std::string name = NameOf(c);
    if (name == "PromptCompleted") {
        // Several stages ask this native, so the prompt in the first word tells them apart. It is
        // compared with the prompts the library holds now, so the call must come from the plug-in
        // as it is loaded.
        const orv::PromptSet& p = orv::library.prompts;
        const orv::Prompt prompt = static_cast<orv::Prompt>(c.call.words[0]);
        for (orv::Prompt menu : {p.PromptHolsterItem, p.PromptMusicMenu, p.PromptClose, p.PromptPastimeMenu,
                                 p.PromptPastimeBack, p.PromptMusicBack, p.PromptSmokeBack})
            if (prompt == menu) return 7;
        for (orv::Prompt sleep : {p.PromptSleepTwoHours, p.PromptSleepFourHours, p.PromptSleepSixHours})
            if (prompt == sleep) return 9;
        return 8; // the leaves and the smoking entry tested among them
    }
    for (const Row& r : rows)
        if (name == r.name) return r.stage;
    return 0;
}

// A running plug-in over a model that can report several scenarios in use at once.
struct WholeFrame : SimTest {
    // Static because the answerer's lambda captures nothing and reaches the list directly; it
    // outlives a test, so SetUp clears it.
    static inline std::vector<uint32_t> inUse;
    orv::Settings saved = orv::library.settings;

    void SetUp() override {
        SimTest::SetUp();
        inUse.clear();
        sim::Model& m = world.model;
        m.x = m.y = m.z = 5000.0f; // far from every spot
        sim::SetAnswerer(
            world,
            [](void* model, const sim::Call& call, uint64_t* result) {
                // The model answers first, then the two scenario questions are overwritten while
                // inUse has entries. With an empty list the model's own answer stands.
                sim::AnswerFromModel(model, call, result);
                // Compared with the model's player at the time of the call: once a test changes
                // that handle, the old one is answered as using nothing from the list.
                const bool me = call.count > 0 && static_cast<int32_t>(call.words[0]) ==
                                                      static_cast<sim::Model*>(model)->player;
                if (call.hash == Native("PedUsesScenario") && !inUse.empty())
                    result[0] = me && sim::Contains(inUse, static_cast<uint32_t>(call.words[1]));
                else if (call.hash == Native("PedUsesAnyScenario") && !inUse.empty())
                    result[0] = me;
            },
            &world.model);
        sim::LoadPlugin(world, nullptr);
    }
    void TearDown() override {
        orv::library.settings = saved;
        SimTest::TearDown();
    }
    void Use(std::initializer_list<const char*> scenarios) {
        inUse.clear();
        for (const char* s : scenarios) inUse.push_back(sim::Joaat(s));
    }
    void BothOptions(int32_t on) {
        orv::library.settings.cleanerHorses = on;
        orv::library.settings.disableCombatMusic = on;
    }
    std::vector<std::string> Waits(int frame) {
        std::vector<std::string> out;
        // Cuts off the frame number, so that "12 wait 0" becomes "wait 0".
        for (const std::string& l : Lines(frame))
            if (l.find(" wait ") != std::string::npos) out.push_back(l.substr(l.find("wait")));
        return out;
    }
};

TEST_F(WholeFrame, EveryStageMakesItsCallsInTheOrderOfTheFrameTable) {
    BothOptions(1);
    sim::Model& m = world.model;
    m.weaponEntity = 40;
    sim::SetAttribute(world.model, m.saddleHorse, 900);
    Use({"PROP_HUMAN_PIANO", "WORLD_HUMAN_LEAN_RAILING", "WORLD_HUMAN_WASH_FACE_BUCKET_GROUND",
         "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN"});
    Run(700);            // past the camera's easing and the two first-use waits
    m.gameTimer += 3000; // and past the refill pacing
    // Dirtied again because the passes just run have brought the horse down to the cap of 770;
    // otherwise this frame would have no SetAttributePoints to make.
    sim::SetAttribute(world.model, m.saddleHorse, 900);
    sim::StepFrame(world);

    const int frame = world.host.frame;
    std::vector<int> order;
    for (const sim::CallRecord& c : CallsOf(frame))
        if (int stage = StageOf(c)) {
            // Neighbouring calls of one stage count once and stage 0 is skipped, so 1 1 0 1 2
            // leaves 1 2. A stage returned to later adds a second entry and fails the comparison.
            if (order.empty() || order.back() != stage) order.push_back(stage);
        }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Waits(frame), std::vector<std::string>{"wait 0"});
    EXPECT_EQ(Lines(frame).back(), std::to_string(frame) + " wait 0");
    // Questions alone could satisfy the order in some stages; these are writes, which show that
    // the work was done too.
    for (const char* made :
         {"SetCoreValue", "WipeDirt", "SetWeaponWear", "SetAudioFlag", "SetAttributePoints"}) {
        bool found = false;
        for (const sim::CallRecord& c : CallsOf(frame)) found |= NameOf(c) == made;
        EXPECT_TRUE(found) << made;
    }
}

TEST_F(WholeFrame, AWaitInAnEarlyStageHoldsBackTheRestOfThePassWhichThenUsesTheValuesSampledBeforeIt) {
    BothOptions(1);
    sim::Model& m = world.model;
    Run(2);
    Use({"WORLD_HUMAN_WASH_FACE_BUCKET_GROUND"});
    sim::StepFrame(world); // the first washing frame: 10000 ms
    const int start = world.host.frame;
    EXPECT_EQ(Lines(start).back(), std::to_string(start) + " wait 10000");
    for (const sim::CallRecord& c : CallsOf(start)) EXPECT_LE(StageOf(c), 4) << NameOf(c);

    const orv::Ped sampled = m.player;
    m.player = 9; // the game moves on during the wait: another character handle
    // Rounded up, because the script resumes at the first frame that reaches the full time: at 33
    // ms a frame, 303 frames make 9999 ms, so it takes 304.
    const int waitFrames = (10000 + sim::frameMs - 1) / sim::frameMs;
    Run(waitFrames);
    for (int f = start + 1; f < start + waitFrames; ++f) EXPECT_TRUE(Lines(f).empty()) << f;

    const int resume = start + waitFrames;
    std::vector<sim::CallRecord> calls = CallsOf(resume);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(NameOf(calls.front()), "WipeDamageDecals");
    // Starts at 4 because the pass goes on from inside the washing; a call of stages 1 to 3 would
    // mean that a new pass had begun.
    int last = 4;
    for (const sim::CallRecord& c : calls) {
        const std::string name = NameOf(c);
        if (int stage = StageOf(c)) {
            EXPECT_GE(stage, last) << name;
            last = stage;
        }
        // Only the weapon sampling asks for the character again; every other stage keeps the head's.
        if (name == "HeldWeaponEntity") {
            EXPECT_EQ(static_cast<orv::Ped>(c.call.words[0]), 9);
        } else if (name == "WipeDamageDecals" || name == "PedUsesScenario" || name == "CurrentWeaponHash" ||
                   name == "PedUsesAnyScenario" || name == "PedInCombat" || name == "PedMount") {
            EXPECT_EQ(static_cast<orv::Ped>(c.call.words[0]), sampled) << name;
        }
    }
    EXPECT_EQ(last, 11);
    EXPECT_EQ(Waits(resume), std::vector<std::string>{"wait 0"});
}

// Native by native, as the tables give them (sim/model/idle_frame.h); each that differs is named.
std::vector<std::string> IdleCallsDiffering(const std::vector<std::string>& names) {
    std::map<std::string, std::size_t> made;
    for (const std::string& n : names) ++made[n];
    std::vector<std::string> out;
    for (const sim::IdleCalls& c : sim::kIdleFrameCalls) {
        // Indexing gives 0 for a native the frame never called, so a missing call is reported too.
        // The entry is erased once compared, which leaves the second loop only what the tables
        // lack; a native therefore needs a single row there, as a second one would be compared
        // with 0.
        const std::size_t got = made[c.native];
        if (got != c.count)
            out.push_back(std::string(c.native) + ": " + std::to_string(got) + " calls; the tables give " +
                          std::to_string(c.count) + ", " + c.why);
        made.erase(c.native);
    }
    for (const auto& [native, got] : made)
        if (got)
            out.push_back(native + ": " + std::to_string(got) + " calls; sim/model/idle_frame.h has none");
    return out;
}

TEST_F(WholeFrame, AnIdleFrameMakesTheCallsTheTablesGiveAndTheOptionsAddTheirsAtTheEnd) {
    std::vector<std::string> off;
    // The round with the options off must come first: its calls are the base that the second
    // round's expected list extends.
    for (int32_t options : {0, 1}) {
        Fresh();
        SetUp();
        BothOptions(options);
        Run(3);
        std::vector<std::string> names;
        for (const sim::CallRecord& r : CallsOf(3)) names.push_back(NameOf(r));
        if (options == 0) {
            EXPECT_EQ(IdleCallsDiffering(names), std::vector<std::string>{});
            EXPECT_EQ(names.size(), sim::IdleFrameCallCount());
            off = names;
            continue;
        }
        // The options add their calls at the end of the frame and nothing elsewhere.
        std::vector<std::string> expected = off;
        // Each option asks for PlayerId itself. AttributePoints comes twice, for the mount and the
        // saddle horse, and no SetAttributePoints follows because neither is above the cap.
        for (const char* n : {"PlayerId", "CombatSignal", "PedInCombat", "SetAudioFlag", "PlayerId",
                              "PlayerHorse", "PedMount", "AttributePoints", "AttributePoints"})
            expected.push_back(n);
        EXPECT_EQ(names, expected);
        TearDown();
    }
}

} // namespace
