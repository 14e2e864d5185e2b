// The closer camera at the piano and the release of the character by a navigation press.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "context/piano_camera.h"
#include "plugin/library.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

// The farthest distances the camera was limited to in one frame, and that frame's waits.
std::vector<float> OrbitCalls(const SimTest& t, int frame) {
    // Filters the frame's recorded calls by hash, so a frame with two such calls yields two
    // entries and one without any yields an empty vector. Comparing the whole result therefore
    // checks the number of calls as well as the distance.
    std::vector<float> out;
    for (const sim::CallRecord& c : t.CallsOf(frame))
        if (c.call.hash == Native("CamOrbitRange")) {
            EXPECT_EQ(c.call.words[0], std::bit_cast<uint32_t>(1.0f));
            // A call's words hold raw bits: the low 32 are reinterpreted as a float, as a numeric
            // conversion would give a wrong distance.
            out.push_back(std::bit_cast<float>(static_cast<uint32_t>(c.call.words[1])));
        }
    return out;
}

std::vector<std::string> Waits(const SimTest& t, int frame) {
    std::vector<std::string> out;
    for (const std::string& l : t.Lines(frame))
        if (l.find(" wait ") != std::string::npos) out.push_back(l.substr(l.find("wait")));
    return out;
}

bool Calls(const SimTest& t, int frame, const char* name) {
    for (const sim::CallRecord& c : t.CallsOf(frame))
        if (c.call.hash == Native(name)) return true;
    return false;
}

struct PianoCamera : SimTest {
    void SetUp() override {
        SimTest::SetUp();
        world.model.x = world.model.y = world.model.z = 5000.0f; // far from every spot
    }
};

TEST_F(PianoCamera, TheFirstUseAfterLoadEasesInOverFifteenYieldsThenHoldsTheLastValue) {
    sim::LoadPlugin(world, nullptr);
    world.model.scenario = sim::Joaat("PROP_HUMAN_PIANO");

    // The easing, in 32-bit float steps, is one pass of the script spread over 16 frames.
    std::vector<float> expected;
    float d = 3.5f;
    // Repeated addition, not 3.5f - i * 0.05f: the test compares floats exactly, so the rounding
    // has to build up step by step. The loop pushes 3.5, 3.45 and so on to about 2.8, and leaves d
    // at the sixteenth value, just above 2.75.
    for (int i = 0; i < 15; ++i, d += -0.05f) expected.push_back(d);
    // Fifteen easing frames, one that ends the easing and finishes the pass, and one more to show
    // that the distance holds.
    Run(17);
    for (int frame = 1; frame <= 15; ++frame) {
        EXPECT_EQ(OrbitCalls(*this, frame), std::vector<float>{expected[static_cast<size_t>(frame) - 1]})
            << frame;
        EXPECT_EQ(Waits(*this, frame), std::vector<std::string>{"wait 0"}) << frame;
        EXPECT_FALSE(Calls(*this, frame, "EntityCoords"))
            << "a later stage ran during the easing, frame " << frame;
        EXPECT_FALSE(Calls(*this, frame, "PianoCameraHint")) << frame;
    }
    const float eased = OrbitCalls(*this, 16).at(0);
    EXPECT_EQ(eased, d);
    EXPECT_GT(eased, 2.75f);
    EXPECT_LT(eased, 2.8f);
    // The distance lives in the library's state, outside the script's run, which is why the
    // restart below keeps it.
    EXPECT_EQ(orv::library.piano.orbitDistance, eased);
    EXPECT_TRUE(Calls(*this, 16, "PianoCameraHint"));
    EXPECT_TRUE(Calls(*this, 16, "EntityCoords")); // the rest of the pass
    EXPECT_EQ(OrbitCalls(*this, 17), std::vector<float>{eased});
    EXPECT_EQ(Waits(*this, 17), std::vector<std::string>{"wait 0"});

    // A new start of the script keeps the eased distance; only a new load starts from 3.5 again.
    sim::RestartScript(world);
    Run(2);
    // Looks at the second frame after the restart: had the easing begun again, this would be 3.45.
    EXPECT_EQ(OrbitCalls(*this, world.host.frame), std::vector<float>{eased});
    sim::UnloadPlugin();
    sim::LoadPlugin(world, nullptr);
    Run(2);
    EXPECT_EQ(OrbitCalls(*this, world.host.frame - 1), std::vector<float>{3.5f});
    EXPECT_EQ(OrbitCalls(*this, world.host.frame), std::vector<float>{3.45f});
}

// UpdatePianoCamera called directly, the easing already done, over a model whose scenario answer
// is fixed for the whole step.
struct PianoRelease : PianoCamera {
    // Static because the answerer below captures nothing and its one context pointer already
    // carries the model.
    static inline bool inScenario = false;
    void SetUp() override {
        PianoCamera::SetUp();
        // Differs from the 2.75 or so where the easing ends, so finding 2.7 in the call shows that
        // the stored value was passed on.
        orv::library.piano.orbitDistance = 2.7f;
        sim::SetAnswerer(
            world,
            [](void* model, const sim::Call& call, uint64_t* result) {
                // The model answers first and the override follows; the other way round, the
                // model's answer could replace the fixed one.
                sim::AnswerFromModel(model, call, result);
                if (call.hash == Native("PedUsesAnyScenario")) result[0] = inScenario;
            },
            &world.model);
    }
    void TearDown() override {
        // The library is global: without this reset the 2.7 would reach later tests.
        orv::library.piano = orv::PianoCamera{};
        PianoCamera::TearDown();
    }
};

TEST_F(PianoRelease, ANavigationPressClearsTheTasksAndWaitsOnlyAtThePiano) {
    struct Case {
        const char* what;
        bool atPiano, inScenario, navPressed;
        std::vector<std::string> steps;
        bool atPianoAfter;
    };
    // A press at the piano clears the tasks, waits, and drops atPiano before the scenario is asked
    // about. Since the answer is fixed, true there means a second ClearTasks, false means none.
    // Away from the piano the same question comes without camera calls or a wait.
    const Case cases[] = {
        {"piano, no press",
         true,
         true,
         false,
         {"CamOrbitRange", "PianoCameraHint", "PedUsesAnyScenario"},
         true},
        {"press at the piano, still in a scenario after the wait",
         true,
         true,
         true,
         {"CamOrbitRange", "PianoCameraHint", "ClearTasks", "wait 3000", "PedUsesAnyScenario", "ClearTasks"},
         false},
        {"press at the piano, no scenario after the wait",
         true,
         false,
         true,
         {"CamOrbitRange", "PianoCameraHint", "ClearTasks", "wait 3000", "PedUsesAnyScenario"},
         false},
        {"press in another scenario", false, true, true, {"PedUsesAnyScenario", "ClearTasks"}, false},
        {"press outside any scenario", false, false, true, {"PedUsesAnyScenario"}, false},
        {"in a scenario, no press", false, true, false, {"PedUsesAnyScenario"}, false},
    };
    for (const Case& c : cases) {
        Fresh();
        // One fixture serves all the cases, so the stored distance and the answerer are set up
        // anew for each.
        SetUp();
        inScenario = c.inScenario;
        orv::FrameContext context{};
        context.player = world.model.player;
        context.atPiano = c.atPiano;
        context.navPressed = c.navPressed;
        orv::UpdatePianoCamera(orv::library.piano, context);

        std::vector<std::string> steps;
        // The update is called directly and no frame is run, so its lines stand under frame 0.
        for (const std::string& l : Lines(0)) {
            if (l.find(" wait ") != std::string::npos) {
                steps.push_back(l.substr(l.find("wait")));
                continue;
            }
            // The search from index 2 skips the one-digit frame number and its space, finds the
            // end of the second word, and takes what follows: "0 x ClearTasks 2" gives "ClearTasks
            // 2", cut to the name below.
            std::string name = l.substr(l.find(' ', 2) + 1);
            steps.push_back(name.substr(0, name.find(' ')));
        }
        EXPECT_EQ(steps, c.steps) << c.what;
        EXPECT_EQ(context.atPiano, c.atPianoAfter) << c.what;
        for (const sim::CallRecord& r : world.host.calls) {
            if (r.call.hash == Native("ClearTasks")) {
                // Copies exactly as many words as the call passed, so a missing or extra argument
                // fails too. The parentheses around the expected vector keep the macro from
                // splitting it at its commas.
                EXPECT_EQ(std::vector<uint64_t>(r.call.words, r.call.words + r.call.count),
                          (std::vector<uint64_t>{2, 1, 1}))
                    << c.what;
            }
            // These argument checks pass when no such call was made; the comparison of steps above
            // is what demands the call.
            if (r.call.hash == Native("CamOrbitRange")) {
                EXPECT_EQ(r.call.words[1], std::bit_cast<uint32_t>(2.7f)) << c.what;
            }
            if (r.call.hash == Native("PianoCameraHint")) {
                EXPECT_EQ(r.call.words[0], 1u) << c.what;
            }
        }
    }
}

} // namespace
