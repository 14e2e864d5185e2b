// The simulator's built-in session, played with the files the player installs.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "session.h"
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
    EXPECT_EQ(registrations, 25);

    std::ifstream shipped(ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2", std::ios::binary);
    std::string labels[20];
    for (std::string& l : labels) {
        std::getline(shipped, l);
        l.erase(0, l.find('=') + 1);
    }
    const int labelOf[25] = {0,  1,  2,  3,  4, 5,  6,  7,  8,  9, 10, 11, 12,
                             13, 14, 15, 16, 1, 17, 18, 16, 19, 8, 8,  8};
    const sim::Model& m = sim::TheModel();
    ASSERT_EQ(m.prompts.size(), 25u);
    for (size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(m.prompts[i].label, labels[labelOf[i]]) << "prompt " << i;
        EXPECT_FALSE(m.prompts[i].enabled || m.prompts[i].visible) << "prompt " << i;
    }
    sim::ResetHost();
}

} // namespace
