// The prompt set as the game sees it after the script's start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "config/prompt_labels.h"
#include "driver/machine.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

namespace fs = std::filesystem;
using orvtest::SimTest;

// Runs the start-up in a game folder whose label file holds "label 0", "label 1" and so on, one per label.
struct PromptSetTest : SimTest {
    // The working directory is one for the whole process, so the old one is kept here for TearDown
    // to put back.
    fs::path before, folder;
    void SetUp() override {
        SimTest::SetUp();
        before = fs::current_path();
        // The test's name in the path keeps tests of this fixture apart when they run at the same
        // time in separate processes.
        folder = fs::temp_directory_path() /
                 ("orv-prompts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder / "lml/Orv");
        // Each text carries its own index, so a prompt's label tells which line of the file it
        // came from.
        std::ofstream labels(folder / "lml/Orv/prompts.gxt2", std::ios::binary);
        for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) labels << "K" << i << "=label " << i << "\n";
        // Closed here so that the lines are on disk before a test starts the plugin, which opens
        // the file by itself.
        labels.close();
        fs::current_path(folder);
    }
    void TearDown() override {
        // The folder is left before it is removed, since Windows refuses to delete a process's
        // current directory.
        fs::current_path(before);
        fs::remove_all(folder);
        SimTest::TearDown();
    }
    // Not part of SetUp, so that a test can first remove the label file or swap the machine door.
    void StartUp() {
        sim::LoadPlugin(world, nullptr);
        sim::StepFrame(world);
    }
};

TEST_F(PromptSetTest, StartUpCreatesEveryPromptOfTheTableHiddenWithItsControlLabelAndPriority) {
    StartUp();
    const orv::PromptSet& s = orv::library.prompts;
    const std::vector<orv::Prompt> prioritised = {s.PromptBanjo,     s.PromptWhittle,     s.PromptClose,
                                                  s.PromptMusicBack, s.PromptPastimeBack, s.PromptSmokeBack};
    const sim::Model& m = world.model;
    ASSERT_EQ(m.prompts.size(), orv::kPromptCount);
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        SCOPED_TRACE(orv::kPromptNames[i]);
        orv::Prompt handle = s.*orv::kPromptSlots[i];
        // Handles count up from firstPrompt in table order: the prompt of row 3 must be
        // firstPrompt + 3.
        EXPECT_EQ(handle, sim::firstPrompt + static_cast<int>(i)) << "created out of order";
        const sim::PromptState* p = sim::FindPrompt(world.model, handle);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->control, sim::Joaat(orv::kPromptControls[i]));
        // A prompt's label index is not its row: PromptGroundGuitar stands in row 21 of the table
        // and shows label 19.
        EXPECT_EQ(p->label, "label " + std::to_string(orv::kPromptLabelOf[i]));
        EXPECT_TRUE(p->registered && p->standardMode);
        EXPECT_FALSE(p->enabled || p->visible);
        // The count is 1 for the six prioritised handles and 0 for the others, which must still
        // hold -1.
        EXPECT_EQ(p->priority, std::count(prioritised.begin(), prioritised.end(), handle) ? 3 : -1);
    }
}

TEST_F(PromptSetTest, ControlsAreHashedOncePerPromptAndPrioritiesSetInTheirOrder) {
    StartUp();
    int hashes = 0;
    std::vector<int32_t> prioritised;
    // Hashes count only up to the first priority call, so any made later in the frame leave the
    // total alone.
    for (const sim::CallRecord& c : CallsOf(1)) {
        if (c.call.hash == Native("PromptSetPriority"))
            prioritised.push_back(static_cast<int32_t>(c.call.words[0]));
        if (prioritised.empty() && c.call.hash == Native("HashOf")) ++hashes;
    }
    EXPECT_EQ(hashes, static_cast<int>(orv::kPromptCount));
    const orv::PromptSet& s = orv::library.prompts;
    // Comparing vectors checks the order and any repeated call too, where the test above looks
    // only at the resulting priorities.
    EXPECT_EQ(prioritised, (std::vector<int32_t>{s.PromptBanjo, s.PromptWhittle, s.PromptClose,
                                                 s.PromptMusicBack, s.PromptPastimeBack, s.PromptSmokeBack}));
}

TEST_F(PromptSetTest, HideAllPromptsHidesEveryPromptButTheHolsterOne) {
    StartUp();
    // All start out shown, the holster prompt too, so whatever is hidden afterwards was hidden by
    // the call under test.
    for (sim::PromptState& p : world.model.prompts) p.enabled = p.visible = true;
    size_t first = world.host.calls.size();
    orv::HideAllPrompts(orv::library.prompts);
    // Two calls for each prompt but one: 48 for a table of 25.
    EXPECT_EQ(world.host.calls.size() - first, 2 * (orv::kPromptCount - 1));
    for (size_t i = first; i < world.host.calls.size(); i += 2) { // enable call first, then visibility
        EXPECT_EQ(world.host.calls[i].call.hash, Native("PromptSetEnabled"));
        EXPECT_EQ(world.host.calls[i + 1].call.hash, Native("PromptSetVisible"));
        EXPECT_EQ(world.host.calls[i].call.words[0], world.host.calls[i + 1].call.words[0]);
    }
    for (const sim::PromptState& p : world.model.prompts) {
        // Compared by address: FindPrompt points into the model's own list, so just one element
        // matches.
        bool holster = &p == sim::FindPrompt(world.model, orv::library.prompts.PromptHolsterItem);
        EXPECT_EQ(p.enabled && p.visible, holster);
    }
}

TEST_F(PromptSetTest, WithoutALabelFileThePromptsShowTheBuiltInLabels) {
    fs::remove(folder / "lml/Orv/prompts.gxt2");
    StartUp();
    ASSERT_EQ(world.model.prompts.size(), orv::kPromptCount);
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        const sim::PromptState* p = sim::FindPrompt(world.model, orv::library.prompts.*orv::kPromptSlots[i]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->label, orv::BuiltInPromptLabel(static_cast<size_t>(orv::kPromptLabelOf[i])))
            << orv::kPromptNames[i];
    }
}

// The machine door of the real files, counting the reads that bring bytes (the label file is the one
// file of the folder).
int readsWithBytes = 0;
int64_t CountingRead(orv::platform::File file, void* out, std::size_t size) {
    const int64_t n = sim::RealFilesDoor().read(file, out, size);
    // A read that returns 0 at the end of the file, or a negative result, is not counted.
    readsWithBytes += n > 0;
    return n;
}

// One read of the label file per start gives the prompts their labels and Orv.log its report.
TEST_F(PromptSetTest, EachStartReadsTheLabelFileOnceForThePromptsAndTheLog) {
    orv::platform::Door counting = sim::RealFilesDoor();
    counting.read = CountingRead;
    // The door has to be in place before StartUp, because the label file is read during it.
    sim::SetMachine(world, counting);
    readsWithBytes = 0;
    StartUp();
    sim::SetMachine(world, sim::RealFilesDoor());
    // A second read for the log's report would make this 2.
    EXPECT_EQ(readsWithBytes, 1);
    const sim::PromptState* p = sim::FindPrompt(world.model, orv::library.prompts.PromptGroundGuitar);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->label, "label 19");
    std::ifstream in(folder / "Orv.log", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The newline after the path makes the match reach the end of the log line, so a longer path
    // or added words would fail.
    EXPECT_NE(log.find("labels: en-US, from " + (folder / "lml/Orv/prompts.gxt2").string() + "\n"),
              std::string::npos)
        << log;
}

} // namespace
