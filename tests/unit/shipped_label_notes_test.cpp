// Every shipped label file carries, above each label, the note that tells a translator what the label
// does and where it shows: the words of labels/label_notes.h, the one source check and the translator's
// sheet read too. ORV_UPDATE=1 rewrites the note lines of dist/lml/Orv/ from that source.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/prompt_labels.h"
#include "labels/label_notes.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The label a line gives by its key, or -1.
int KeyOf(const std::string& line) {
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i)
        if (line.rfind(sim::LabelKey(i) + "=", 0) == 0) return static_cast<int>(i);
    return -1;
}

// The file with the note line above each key put in or brought up to date.
std::vector<std::string> WithNotes(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const int label = KeyOf(line);
        if (label >= 0) {
            if (!out.empty() && out.back().rfind(";", 0) == 0) out.pop_back();
            out.push_back("; " + sim::LabelNote(static_cast<std::size_t>(label)));
        }
        out.push_back(line);
    }
    return out;
}

TEST(ShippedLabelFiles, CarryTheNoteOfEachLabelAboveIt) {
    const bool update = std::getenv("ORV_UPDATE") != nullptr;
    std::size_t files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(ORV_SOURCE_DIR "/dist/lml/Orv")) {
        const std::vector<std::string> lines = Lines(e.path());
        const std::vector<std::string> expected = WithNotes(lines);
        ++files;
        if (update && lines != expected) {
            std::ofstream out(e.path(), std::ios::binary);
            for (const std::string& line : expected) out << line << '\n';
            continue;
        }
        EXPECT_EQ(lines, expected)
            << e.path().filename().string()
            << ": a label's note is missing or differs from labels/label_notes.cpp; "
               "ORV_UPDATE=1 build/linux/tests/orv-tests --gtest_filter=ShippedLabelFiles.* "
               "rewrites them";
    }
    EXPECT_EQ(files, 13u);
}

} // namespace
