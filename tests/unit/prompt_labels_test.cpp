#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "config/prompt_labels.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PromptLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orv-prompt-labels-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir;
};

std::string Lines(int from, int to) { // "K<n>=label <n>\n" for n in [from, to)
    std::string s;
    for (int n = from; n < to; ++n) s += "K" + std::to_string(n) + "=label " + std::to_string(n) + "\n";
    return s;
}

std::vector<std::string> Labels(int count) {
    std::vector<std::string> v;
    for (int n = 0; n < count; ++n) v.push_back("label " + std::to_string(n));
    return v;
}

struct Case {
    std::string name;
    std::string file;
    std::vector<std::string> expected; // labels 0.., the rest must be empty
};

TEST_F(PromptLabelsTest, LinesBecomeLabels) {
    const std::string big(4 << 20, 'g');
    const std::vector<Case> cases = {
        {"key and text", "ORV_LABEL_00=Play guitar\n", {"Play guitar"}},
        {"no equals sign: the whole line", "Play guitar\n", {"Play guitar"}},
        {"two equals signs: all after the first", "A=b=c\n", {"b=c"}},
        {"equals sign last: empty", "A=\nB=x\n", {"", "x"}},
        {"empty lines give empty labels", "\n\nC=x\n", {"", "", "x"}},
        {"last line without a line feed", "A=x\nB=y", {"x", "y"}},
        {"CRLF line ends", "A=x\r\nB=y\r\n", {"x", "y"}},
        {"only the CR before the LF goes", "A=x\r\r\n", {"x\r"}},
        {"lone CR is kept", "A=x\ry\nB=z\n", {"x\ry", "z"}},
        {"CR at the end of the file is kept", "A=x\r", {"x\r"}},
        {"0x1A is kept and does not end the file", "A=x\x1Ay\nB=z\n", {"x\x1Ay", "z"}},
        {"NUL is kept", "A=x\0y\nB=\0\n"s, {"x\0y"s, "\0"s}},
        {"high bytes pass unchanged", "A=caf\xc3\xa9\xff\n", {"caf\xc3\xa9\xff"}},
        {"5 lines", Lines(0, 5), Labels(5)},
        {"20 lines without a final line feed", Lines(0, 19) + "K19=label 19", Labels(20)},
        {"25 lines: the rest is ignored", Lines(0, 25), Labels(20)},
        {"empty file", "", {}},
        {"4 MB line: cut at 16 KiB, the next line still read",
         "A=" + big + "\r\nB=x\n",
         {big.substr(0, 16 * 1024 - 2), "x"}},
        {"a line of exactly 16 KiB keeps its CRLF rule",
         "A=" + big.substr(0, 16 * 1024 - 2) + "\r\nB=x\n",
         {big.substr(0, 16 * 1024 - 2), "x"}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const orv::PromptLabels labels = orv::ReadPromptLabelsFrom(Write(std::to_string(i), c.file).c_str());
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
            const std::string expected = n < c.expected.size() ? c.expected[n] : "";
            EXPECT_TRUE(labels.text[n] == expected) << "label " << n << " has " << labels.text[n].size()
                                                    << " bytes, expected " << expected.size();
        }
    }
}

// The reader works in blocks; a CRLF may straddle a block boundary wherever it falls.
TEST_F(PromptLabelsTest, CrlfAcrossReadBoundaries) {
    for (size_t length = 4085; length <= 4100; ++length) {
        const std::string text(length, 'x');
        const std::string path = Write("boundary", "A=" + text + "\r\nB=y\r\n");
        const orv::PromptLabels labels = orv::ReadPromptLabelsFrom(path.c_str());
        EXPECT_TRUE(labels.text[0] == text) << length;
        EXPECT_EQ(labels.text[1], "y") << length;
    }
}

TEST_F(PromptLabelsTest, MissingFileGivesEmptyLabels) {
    for (const fs::path& path : {dir / "absent.gxt2", dir}) { // nothing there, and a directory
        const orv::PromptLabels labels = orv::ReadPromptLabelsFrom(path.string().c_str());
        for (const std::string& text : labels.text) EXPECT_EQ(text, "");
    }
}

// The shipped file: twenty key=text lines, LF only, none of them empty.
TEST_F(PromptLabelsTest, ShippedFileHasTwentyLabels) {
    const std::string path = ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')), orv::kPromptLabelCount);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const orv::PromptLabels labels = orv::ReadPromptLabelsFrom(path.c_str());
    for (const std::string& text : labels.text) EXPECT_FALSE(text.empty());
    EXPECT_EQ(labels.text[0], "Play guitar");
    EXPECT_EQ(labels.text[19], "Play guitar");
}

TEST_F(PromptLabelsTest, ReadsFromTheCurrentDirectory) {
    fs::create_directories(dir / "lml" / "Orv");
    Write("lml/Orv/prompts.gxt2", "A=first\n");
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    const orv::PromptLabels labels = orv::ReadPromptLabels();
    fs::current_path(previous);
    EXPECT_EQ(labels.text[0], "first");
}

} // namespace
