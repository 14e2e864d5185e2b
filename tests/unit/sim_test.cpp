// The substitute host's own rules, which every scenario test leans on.
#include <gtest/gtest.h>

#include "host/natives.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

using orvtest::SimTest;

struct Sim : SimTest {};

TEST_F(Sim, APromptCompletesOnlyWhenOnScreenSinceAnEarlierFrameAndItsControlIsPressedInThisOne) {
    orv::Prompt p = orv::PromptRegisterBegin();
    orv::Hash control = orv::HashOf("INPUT_CONTEXT_Y");
    orv::PromptSetControl(p, control);
    orv::PromptRegisterEnd(p);
    sim::Model& m = world.model;
    struct Case {
        bool enabled, visible, pressed, disabled, completes;
    };
    const Case cases[] = {
        {true, true, true, false, true},   {false, true, true, false, false},
        {true, false, true, false, false}, {true, true, false, false, false},
        {true, true, true, true, false},
    };
    for (const Case& c : cases) {
        orv::PromptSetEnabled(p, c.enabled);
        orv::PromptSetVisible(p, c.visible);
        EXPECT_FALSE(orv::PromptCompleted(p)) << "a prompt brought on screen this frame was not pressed yet";
        sim::StepFrame(world);
        if (c.pressed) m.pressed.push_back(control);
        if (c.disabled) orv::DisableControl(control);
        EXPECT_EQ(orv::PromptCompleted(p), c.completes) << c.enabled << c.visible << c.pressed << c.disabled;
        sim::StepFrame(world); // the press is gone with the frame
        EXPECT_FALSE(orv::PromptCompleted(p));
    }
}

TEST_F(Sim, AScenarioPointSeatsThePlayerWhereItStands) {
    orv::Ped player = orv::PlayerPed();
    orv::Hash banjo = orv::HashOf("PROP_HUMAN_SEAT_CHAIR_BANJO");
    int32_t point = orv::CreateScenarioPoint(banjo, {10, 20, 30}, 45);
    EXPECT_FALSE(orv::PedUsesAnyScenario(player));
    orv::UseScenarioPoint(player, point, true);
    EXPECT_TRUE(orv::PedUsesScenario(player, banjo));
    orv::ClearTasksNow(player);
    EXPECT_FALSE(orv::PedUsesAnyScenario(player));
}

TEST_F(Sim, WaitsSuspendTheScriptForTheirFramesWhileTheGameRunsOn) {
    static int passes = 0;
    passes = 0;
    sim::SubstituteDoor().scriptRegister(&passes, [] {
        for (;;) {
            ++passes;
            orv::host::ScriptWait(passes == 2 ? 100 : 0); // 100 ms: four frames of 33 ms
        }
    });
    int32_t timer = world.model.gameTimer;
    Run(7);
    EXPECT_EQ(passes, 4); // frames 1, 2, then 6 and 7
    EXPECT_EQ(world.model.gameTimer - timer, 7 * sim::frameMs);
    sim::SubstituteDoor().scriptUnregister(&passes);
}

TEST_F(Sim, SessionsReadLikePlayAndRejectWhatTheyDoNotUnderstand) {
    sim::Session s;
    std::string error;
    ASSERT_TRUE(sim::ParseSession("frames 10\n# sit down\n2 key 89 tap\n3 scenario PROP_HUMAN_SEAT_CHAIR\r\n",
                                  s, error));
    EXPECT_EQ(s.frames, 10);
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].frame, 2);
    EXPECT_EQ(s.events[1].words, (std::vector<std::string>{"scenario", "PROP_HUMAN_SEAT_CHAIR"}));
    EXPECT_FALSE(sim::ParseSession("frames\n", s, error));
    EXPECT_FALSE(sim::ParseSession("x scenario none\n", s, error));
    // Frame numbers beyond an int used to wrap to a frame that never comes (found by fuzzing).
    EXPECT_FALSE(sim::ParseSession("2147483648 scenario none\n", s, error));
    EXPECT_FALSE(sim::ParseSession("555555555555555555555 scenario none\n", s, error));
    EXPECT_FALSE(sim::ParseSession("frames 4294967297\n", s, error));
    EXPECT_TRUE(sim::ParseSession("seed 4294967295\n", s, error));
    EXPECT_FALSE(sim::ParseSession("seed 4294967296\n", s, error));
    ASSERT_TRUE(sim::ParseSession("4 fly away\n", s, error));
    EXPECT_FALSE(sim::ApplyEvent(world, s.events[0], error));
    EXPECT_EQ(error.rfind("1: ", 0), 0u) << error;
}

// A session checked while a run plays is tried in a world of its own: the run's model, record, tick
// and key handler go on untouched, and the doors act on the run's world again afterwards.
TEST_F(Sim, CheckingASessionLeavesTheCurrentWorldAsItWas) {
    sim::LoadPlugin(world, nullptr);
    world.model.scenario = sim::Joaat("PROP_HUMAN_SEAT_CHAIR");
    Run(2);
    const std::string record = world.record.text;
    const uint32_t tick = world.tickMs;
    sim::Session s;
    std::string error;
    ASSERT_TRUE(
        sim::ParseSession("frames 3\n1 scenario none\n1 key 89 tap\n1 tick 5\n2 restart\n", s, error));
    EXPECT_TRUE(sim::CheckSession(s, error)) << error;
    EXPECT_EQ(sim::CurrentWorld(), &world);
    EXPECT_EQ(world.record.text, record);
    EXPECT_EQ(world.tickMs, tick);
    EXPECT_EQ(world.model.scenario, sim::Joaat("PROP_HUMAN_SEAT_CHAIR"));
    Run(1);
    EXPECT_FALSE(CallsOf(3).empty()); // the script still runs in this world
    sim::UnloadPlugin();
}

} // namespace
