// The translator's sheet, dist/Orv-TRANSLATING.txt: below its hand-written head, each label's line
// of the English file and where its prompt shows, made from the notes orv-sim check prints, so that
// the sheet says what the tools say and a label added or reworded reaches it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "config/prompt_labels.h"
#include "labels/label_notes.h"

namespace {

constexpr const char* kSheet = ORV_SOURCE_DIR "/dist/Orv-TRANSLATING.txt";
// The head ends with the paragraph under this heading; the labels follow it.
constexpr std::string_view kLabelsHeading = "\nThe labels\n----------\n";
constexpr std::size_t kColumns = 100, kIndent = 4;

// `text` wrapped at spaces into lines of at most kColumns, each indented by kIndent.
std::string Wrapped(std::string_view text) {
    std::string out, line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(at, end - at);
        if (!line.empty() && kIndent + line.size() + 1 + word.size() > kColumns) {
            out += std::string(kIndent, ' ') + line + "\n";
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        at = end + 1;
    }
    if (!line.empty()) out += std::string(kIndent, ' ') + line + "\n";
    return out;
}

std::string Labels() {
    std::string out;
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        if (i) out += "\n";
        out += sim::LabelKey(i) + "=" + std::string(orv::BuiltInPromptLabel(i)) + "\n";
        out += Wrapped(sim::LabelNote(i));
    }
    return out;
}

TEST(TranslatorSheet, ListsEveryLabelWithItsEnglishTextAndNote) {
    std::ifstream in(kSheet, std::ios::binary);
    ASSERT_TRUE(in) << kSheet;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string sheet = bytes.str();
    const std::size_t heading = sheet.find(kLabelsHeading);
    ASSERT_NE(heading, std::string::npos) << kSheet << " has no heading \"The labels\"";
    // The head, up to the blank line after that paragraph (a sheet whose labels are yet to be made
    // may end with the paragraph).
    const std::size_t blank = sheet.find("\n\n", heading + kLabelsHeading.size());
    const std::string head = blank == std::string::npos ? sheet + "\n" : sheet.substr(0, blank + 2);
    const std::string made = head + Labels();

    const char* update = std::getenv("ORV_UPDATE");
    if (update && std::string_view(update) == "1") {
        std::ofstream(kSheet, std::ios::binary) << made;
        return;
    }
    EXPECT_EQ(sheet, made) << kSheet << " is not what the label notes (sim/labels/label_notes.cpp) and the "
                           << "built-in labels make; to rewrite its labels part, run the test with "
                           << "ORV_UPDATE=1: ORV_UPDATE=1 build/linux/tests/orv-tests "
                           << "--gtest_filter=TranslatorSheet.*";
}

} // namespace
