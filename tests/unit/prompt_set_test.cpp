// The prompt set as the game sees it after the script's start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

namespace fs = std::filesystem;
using orvtest::SimTest;

// Runs the start-up in a game folder whose label file holds "label 0" to "label 19".
struct PromptSetTest : SimTest {
    fs::path before, folder;
    void SetUp() override {
        SimTest::SetUp();
        before = fs::current_path();
        folder = fs::temp_directory_path() /
                 ("orv-prompts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "lml/Orv");
        std::ofstream labels(folder / "lml/Orv/prompts.gxt2", std::ios::binary);
        for (int i = 0; i < 20; ++i) labels << "K" << i << "=label " << i << "\n";
        labels.close();
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(folder);
        SimTest::TearDown();
    }
    static void StartUp() {
        sim::LoadPlugin(nullptr);
        sim::StepFrame();
    }
};

TEST_F(PromptSetTest, StartUpCreatesTwentyFiveHiddenPromptsWithTheirControlsLabelsAndPriorities) {
    StartUp();
    struct Row {
        orv::Prompt orv::PromptSet::*slot;
        const char* control;
        int label;
        bool priority;
    };
    using S = orv::PromptSet;
    const Row rows[] = {
        {&S::PromptChairGuitar, "INPUT_CONTEXT_Y", 0, false},
        {&S::PromptSmokeMenu, "INPUT_CONTEXT_A", 1, false},
        {&S::PromptHarmonica, "INPUT_CONTEXT_X", 2, false},
        {&S::PromptCigar, "INPUT_CONTEXT_Y", 3, false},
        {&S::PromptSmokeRoll, "INPUT_CONTEXT_X", 4, false},
        {&S::PromptMusicMenu, "INPUT_INTERACT_OPTION1", 5, false},
        {&S::PromptBanjo, "INPUT_SWITCH_SHOULDER", 6, true},
        {&S::PromptConcertina, "INPUT_CONTEXT_A", 7, false},
        {&S::PromptClose, "INPUT_CONTEXT_B", 8, true},
        {&S::PromptSleepTwoHours, "INPUT_CONTEXT_Y", 9, false},
        {&S::PromptSleepFourHours, "INPUT_CONTEXT_X", 10, false},
        {&S::PromptSleepSixHours, "INPUT_CONTEXT_A", 11, false},
        {&S::PromptPastimeMenu, "INPUT_CONTEXT_Y", 12, false},
        {&S::PromptCleanGun, "INPUT_CONTEXT_Y", 13, false},
        {&S::PromptCleanBoots, "INPUT_CONTEXT_A", 14, false},
        {&S::PromptBrushHat, "INPUT_INTERACT_OPTION1", 15, false},
        {&S::PromptLeanWhittle, "INPUT_CONTEXT_Y", 16, false},
        {&S::PromptRailingSmoke, "INPUT_CONTEXT_A", 1, false},
        {&S::PromptRailingDrink, "INPUT_CONTEXT_Y", 17, false},
        {&S::PromptHolsterItem, "INPUT_CONTEXT_B", 18, false},
        {&S::PromptWhittle, "INPUT_QUICK_USE_ITEM", 16, true},
        {&S::PromptGroundGuitar, "INPUT_CONTEXT_Y", 19, false},
        {&S::PromptPastimeBack, "INPUT_CONTEXT_B", 8, true},
        {&S::PromptMusicBack, "INPUT_CONTEXT_B", 8, true},
        {&S::PromptSmokeBack, "INPUT_CONTEXT_B", 8, true},
    };
    const sim::Model& m = sim::TheModel();
    ASSERT_EQ(m.prompts.size(), 25u);
    for (size_t i = 0; i < 25; ++i) {
        const Row& r = rows[i];
        orv::Prompt handle = orv::promptSet.*r.slot;
        EXPECT_EQ(handle, sim::firstPrompt + static_cast<int>(i)) << "created out of order: " << i;
        const sim::PromptState* p = sim::FindPrompt(handle);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->control, sim::Joaat(r.control)) << i;
        EXPECT_EQ(p->label, "label " + std::to_string(r.label)) << i;
        EXPECT_TRUE(p->registered && p->standardMode) << i;
        EXPECT_FALSE(p->enabled || p->visible) << i;
        EXPECT_EQ(p->priority, r.priority ? 3 : -1) << i;
    }
}

TEST_F(PromptSetTest, ControlsAreHashedOncePerPromptAndPrioritiesSetInTheirOrder) {
    StartUp();
    int hashes = 0;
    std::vector<int32_t> prioritised;
    for (const sim::CallRecord& c : CallsOf(1)) {
        if (c.call.hash == Native("PromptSetPriority"))
            prioritised.push_back(static_cast<int32_t>(c.call.words[0]));
        if (prioritised.empty() && c.call.hash == Native("HashOf")) ++hashes;
    }
    EXPECT_EQ(hashes, 25);
    const orv::PromptSet& s = orv::promptSet;
    EXPECT_EQ(prioritised, (std::vector<int32_t>{s.PromptBanjo, s.PromptWhittle, s.PromptClose,
                                                 s.PromptMusicBack, s.PromptPastimeBack, s.PromptSmokeBack}));
}

TEST_F(PromptSetTest, HideAllPromptsHidesEveryPromptButTheHolsterOne) {
    StartUp();
    for (sim::PromptState& p : sim::TheModel().prompts) p.enabled = p.visible = true;
    size_t first = sim::Calls().size();
    orv::HideAllPrompts();
    EXPECT_EQ(sim::Calls().size() - first, 48u);
    for (size_t i = first; i < sim::Calls().size(); i += 2) { // enable call first, then visibility
        EXPECT_EQ(sim::Calls()[i].call.hash, Native("PromptSetEnabled"));
        EXPECT_EQ(sim::Calls()[i + 1].call.hash, Native("PromptSetVisible"));
        EXPECT_EQ(sim::Calls()[i].call.words[0], sim::Calls()[i + 1].call.words[0]);
    }
    for (const sim::PromptState& p : sim::TheModel().prompts) {
        bool holster = &p == sim::FindPrompt(orv::promptSet.PromptHolsterItem);
        EXPECT_EQ(p.enabled && p.visible, holster);
    }
}

TEST_F(PromptSetTest, WithoutALabelFileThePromptsAreCreatedWithEmptyLabels) {
    fs::remove(folder / "lml/Orv/prompts.gxt2");
    StartUp();
    ASSERT_EQ(sim::TheModel().prompts.size(), 25u);
    for (const sim::PromptState& p : sim::TheModel().prompts) EXPECT_EQ(p.label, "");
}

} // namespace
