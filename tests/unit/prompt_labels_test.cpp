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

    const orv::PromptLabels& Read(const std::string& path) {
        orv::ReadPromptLabelsFrom(path.c_str(), labelsRead);
        return labelsRead;
    }

    fs::path dir;
    orv::PromptLabels labelsRead;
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
    const std::string cut = big.substr(0, orv::kPromptLabelBytes);
    const std::vector<Case> cases = {
        {"key and text", "ORV_LABEL_00=Play guitar\n", {"Play guitar"}},
        {"no equals sign: the whole line", "Play guitar\n", {"Play guitar"}},
        {"two equals signs: all after the first", "A=b=c\n", {"b=c"}},
        {"equals sign last: empty", "A=\nB=x\n", {"", "x"}},
        {"empty lines give empty labels", "\n\nC=x\n", {"", "", "x"}},
        {"last line without a line feed", "A=x\nB=y", {"x", "y"}},
        {"last line is a key and its equals sign", "A=x\nBB=", {"x", ""}},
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
        {"4 MB line: the label is cut, the next line still read", "A=" + big + "\r\nB=x\n", {cut, "x"}},
        {"the cut applies to the label, not the key", big + "=y\n", {"y"}},
        {"a label one short of the cut keeps its CRLF rule", "A=" + cut.substr(1) + "\r\n", {cut.substr(1)}},
        {"a label of exactly the cut drops the CR past it", "A=" + cut + "\r\n", {cut}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const orv::PromptLabels& labels = Read(Write(std::to_string(i), c.file));
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
            const std::string expected = n < c.expected.size() ? c.expected[n] : "";
            EXPECT_TRUE(labels.Text(n) == expected) << "label " << n << " has " << labels.Text(n).size()
                                                    << " bytes, expected " << expected.size();
            EXPECT_EQ(labels.text[n][labels.length[n]], '\0') << "label " << n << " is not terminated";
        }
    }
}

// The reader works in blocks; a CRLF may straddle a block boundary wherever it falls.
TEST_F(PromptLabelsTest, CrlfAcrossReadBoundaries) {
    for (size_t pad = 4085; pad <= 4097; ++pad) { // the CR of line 2 lands at byte pad + 4
        const orv::PromptLabels& labels = Read(Write("boundary", std::string(pad, 'p') + "\nA=x\r\nB=y\r\n"));
        EXPECT_EQ(labels.Text(0), std::string(orv::kPromptLabelBytes, 'p')) << pad;
        EXPECT_EQ(labels.Text(1), "x") << pad;
        EXPECT_EQ(labels.Text(2), "y") << pad;
    }
}

TEST_F(PromptLabelsTest, MissingFileGivesEmptyLabels) {
    for (const fs::path& path : {dir / "absent.gxt2", dir}) { // nothing there, and a directory
        const orv::PromptLabels& labels = Read(path.string());
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) EXPECT_EQ(labels.Text(n), "");
    }
}

// The shipped file: twenty key=text lines, LF only, none of them empty.
TEST_F(PromptLabelsTest, ShippedFileHasTwentyLabels) {
    const std::string path = ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')), orv::kPromptLabelCount);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    const orv::PromptLabels& labels = Read(path);
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) EXPECT_FALSE(labels.Text(n).empty());
    EXPECT_EQ(labels.Text(0), "Play guitar");
    EXPECT_EQ(labels.Text(19), "Play guitar");
}

TEST_F(PromptLabelsTest, ReadsFromTheCurrentDirectory) {
    fs::create_directories(dir / "lml" / "Orv");
    Write("lml/Orv/prompts.gxt2", "A=first\n");
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    orv::PromptLabels labels;
    orv::ReadPromptLabels(labels);
    fs::current_path(previous);
    EXPECT_EQ(labels.Text(0), "first");
}

} // namespace
