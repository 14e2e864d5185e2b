// The simulator's built-in session, played with the files the player installs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "prompts/prompt_table.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

using orvtest::Native;

TEST(DefaultSession, CreatesThePromptsOnceWithTheShippedLabelsAllHidden) {
    std::string error;
    ASSERT_EQ(sim::RunSessionFiles(nullptr, ORV_SOURCE_DIR "/sim/sessions/default.session",
                                   ORV_SOURCE_DIR "/dist", nullptr, error),
              0)
        << error;
    int registrations = 0;
    for (const sim::CallRecord& c : sim::Calls()) {
        registrations += c.call.hash == Native("PromptRegisterBegin");
        bool shows = c.call.hash == Native("PromptSetEnabled") || c.call.hash == Native("PromptSetVisible");
        if (c.frame == 1 && shows) {
            EXPECT_EQ(c.call.words[1], 0u) << "a prompt shown at start-up";
        }
    }
    EXPECT_EQ(registrations, static_cast<int>(orv::kPromptCount));

    std::ifstream shipped(ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2", std::ios::binary);
    std::string labels[20];
    for (std::string& l : labels) {
        std::getline(shipped, l);
        l.erase(0, l.find('=') + 1);
    }
    const sim::Model& m = sim::TheModel();
    ASSERT_EQ(m.prompts.size(), orv::kPromptCount);
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        EXPECT_EQ(m.prompts[i].label, labels[orv::kPromptLabelOf[i]]) << orv::kPromptNames[i];
        EXPECT_FALSE(m.prompts[i].enabled || m.prompts[i].visible) << orv::kPromptNames[i];
    }
    sim::ResetHost();
}

} // namespace
