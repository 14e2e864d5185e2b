// The library entry, the script's start and its frame loop, over the substitute host.
#include <gtest/gtest.h>

#include "plugin/entry.h"
#include "prompts/prompt_table.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;
using orvtest::SimTest;

// Checks the plug-in's life from entry to frame loop by reading what the substitute host recorded.
// Loading only registers the script and the keyboard handler; the script's own calls begin when
// Run steps the first frame. Whatever is recorded before that step therefore belongs to frame 0,
// and frame 1 holds the start-up together with the first pass.
struct Spine : SimTest {};

bool Has(const std::vector<std::string>& lines, const std::string& tail) {
    // The length is compared first because the subtraction would wrap for a line shorter than the
    // tail, and compare would throw.
    for (const std::string& l : lines)
        if (l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0) return true;
    return false;
}

TEST_F(Spine, AttachRegistersScriptThenKeyboardAndDetachUnregistersInTheSameOrder) {
    sim::LoadPlugin(world, nullptr);
    EXPECT_EQ(Lines(0), (std::vector<std::string>{"0 scriptRegister m1", "0 keyboardHandlerRegister"}));
    EXPECT_NE(world.host.script, nullptr);
    EXPECT_NE(world.host.keyboard, nullptr);
    sim::UnloadPlugin();
    // No frame was stepped in between, so frame 0 now lists the load and the unload together.
    EXPECT_EQ(Lines(0), (std::vector<std::string>{"0 scriptRegister m1", "0 keyboardHandlerRegister",
                                                  "0 scriptUnregister m1", "0 keyboardHandlerUnregister"}));
    EXPECT_EQ(world.host.script, nullptr);
    EXPECT_EQ(world.host.keyboard, nullptr);
}

TEST_F(Spine, EveryReasonAnswersTrueAndThreadNotificationsRegisterNothing) {
    char module;
    // Thread attach is 2 and thread detach 3. They come before the process attach (1) because the
    // record is checked for being empty as a whole.
    for (uint32_t reason : {2u, 3u}) {
        EXPECT_TRUE(orv::PluginEntry(&module, reason)) << reason;
        EXPECT_TRUE(world.record.text.empty()) << reason;
    }
    EXPECT_TRUE(orv::PluginEntry(&module, 1));
    EXPECT_TRUE(orv::PluginEntry(&module, 0));
    EXPECT_TRUE(orv::PluginEntry(&module, 7));
}

TEST_F(Spine, TheScriptStartsOnTheFirstFrameAndEveryPassEndsWithAWaitOfZero) {
    sim::LoadPlugin(world, nullptr);
    EXPECT_TRUE(world.host.calls.empty()); // nothing runs before the host runs the script
    Run(3);
    for (int frame = 1; frame <= 3; ++frame) {
        std::vector<std::string> lines = Lines(frame);
        ASSERT_FALSE(lines.empty()) << frame;
        EXPECT_EQ(lines.back(), std::to_string(frame) + " wait 0") << frame;
        // Exactly one wait, together with the last line being that wait, means nothing in the pass
        // follows or splits it.
        int waits = 0;
        for (const std::string& l : lines) waits += l.find(" wait ") != std::string::npos;
        EXPECT_EQ(waits, 1) << frame;
    }
}

TEST_F(Spine, ARestartedScriptRunsItsStartUpAgain) {
    sim::LoadPlugin(world, nullptr);
    Run(2);
    size_t firstFrameCalls = CallsOf(1).size();
    sim::RestartScript(world);
    Run(1);
    // The same start-up, the game's language asked again, with every prompt the stopped run left in
    // the game hidden before the new ones are made.
    const size_t hides = 2 * orv::kPromptCount;
    std::vector<sim::CallRecord> calls = CallsOf(3);
    // Asserted, not just expected, because the indexing below reads up to calls[1 + hides].
    ASSERT_EQ(calls.size(), firstFrameCalls + hides);
    EXPECT_EQ(calls[0].call.hash, Native("GetCurrentLanguage"));
    // Index 0 is the language call, so odd indices disable a prompt and the even ones after them
    // hide it: 1 and 2 for the first prompt, 3 and 4 for the second.
    for (size_t i = 1; i <= hides; ++i) {
        EXPECT_EQ(calls[i].call.hash, Native(i % 2 ? "PromptSetEnabled" : "PromptSetVisible")) << i;
        EXPECT_EQ(calls[i].call.words[1], 0u) << i;
    }
    EXPECT_EQ(calls[1 + hides].call.hash, Native("PromptRegisterBegin"));
    EXPECT_TRUE(Has(Lines(3), "wait 0"));
}

TEST_F(Spine, NeitherTheStartUpNorTheFrameLoopAllocates) {
    sim::LoadPlugin(world, nullptr);
    // The first step covers the start-up, the other 19 the loop alone; checking after each one
    // names the frame that allocated.
    for (int i = 0; i < 20; ++i) {
        sim::StepFrame(world);
        EXPECT_EQ(world.host.frameAllocations, 0u) << "frame " << world.host.frame;
    }
}

} // namespace
