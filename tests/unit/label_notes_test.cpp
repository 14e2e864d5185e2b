// What each label does, in the player's words: the one text check, the translator's sheet and the
// shipped files' notes are made from. It must tell every prompt that shows a label, and warn a
// translator where two labels share their English words.
#include <gtest/gtest.h>

#include <string>

#include "config/prompt_rows.h"
#include "labels/label_notes.h"
#include "prompts/prompt_table.h"

namespace {

std::size_t Places(const std::string& note) {
    std::size_t n = 1;
    for (std::size_t at = note.find("; "); at != std::string::npos; at = note.find("; ", at + 2)) ++n;
    return n;
}

TEST(LabelNotes, EveryLabelTellsEachOfItsPromptsInThePlayersWords) {
    for (std::size_t label = 0; label < orv::kPromptLabelCount; ++label) {
        const std::string note = sim::LabelNote(label);
        SCOPED_TRACE(sim::LabelKey(label) + ": " + note);
        std::size_t prompts = 0;
        for (std::size_t row = 0; row < orv::kPromptCount; ++row)
            if (orv::kPromptLabelOf[row] == static_cast<int>(label)) {
                ++prompts;
                EXPECT_NE(note.find(sim::PromptPlace(row)), std::string::npos);
            }
        EXPECT_EQ(Places(note), prompts);
        EXPECT_EQ(note.find('\n'), std::string::npos);
        EXPECT_EQ(note.find("Prompt"), std::string::npos) << "the code's names stay out";
    }
    EXPECT_EQ(sim::LabelKey(5), "ORV_LABEL_05");
    EXPECT_EQ(sim::LabelKey(19), "ORV_LABEL_19");
    for (const auto& [label, places] : {std::pair{1, 2}, {8, 4}, {16, 2}})
        EXPECT_EQ(Places(sim::LabelNote(label)), static_cast<std::size_t>(places)) << label;
    EXPECT_NE(sim::LabelNote(0).find("(the same words as ORV_LABEL_19)"), std::string::npos);
    EXPECT_NE(sim::LabelNote(19).find("(the same words as ORV_LABEL_00)"), std::string::npos);
    EXPECT_EQ(sim::LabelNote(8).find("the same words"), std::string::npos);
}

} // namespace
