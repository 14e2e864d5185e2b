#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/label_warnings.h"
#include "config/languages.h"
#include "config/prompt_labels.h"
#include "utf16.h"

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

// As many labels as the prompt table names.
const int kLabels = static_cast<int>(orv::kPromptLabelCount);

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

std::vector<std::string> With(std::vector<std::string> labels, size_t n, const std::string& text) {
    labels.at(n) = text;
    return labels;
}

std::string BuiltIn(size_t n) { return std::string(orv::BuiltInPromptLabel(n)); }

constexpr orvtest::Endian kLe = orvtest::Endian::Little, kBe = orvtest::Endian::Big;
std::string Unmarked(const std::string& utf8, orvtest::Endian endian) {
    return orvtest::Utf16Bytes(orvtest::Utf16Units(utf8), endian, false);
}
const std::string kBanjo = "\xE6\x96\x91\xE9\xB3\xA9\xE7\x90\xB4"; // 斑鳩琴, no NUL byte in UTF-16
const std::string kOne = "\xE4\xB8\x80";                           // U+4E00, a NUL byte in UTF-16
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

struct Case {
    std::string name;
    std::string file;
    std::vector<std::string> expected; // labels 0.., the rest must be the built-in ones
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
        {"every label's line, the last without a line feed",
         Lines(0, kLabels - 1) + "K=label " + std::to_string(kLabels - 1), Labels(kLabels)},
        {"five lines more: they are ignored", Lines(0, kLabels + 5), Labels(kLabels)},
        {"empty file", "", {}},
        // Keys.
        {"a keyed line beats the line in its place, before it",
         "ORV_LABEL_01=keyed\nA=place\n",
         {BuiltIn(0), "keyed"}},
        {"a keyed line beats the line in its place, after it",
         "A=place\nB=place\nORV_LABEL_00=keyed\n",
         {"keyed", "place"}},
        {"of two keyed lines for one label the first counts",
         "ORV_LABEL_00=first\nORV_LABEL_00=second\n",
         {"first"}},
        {"a keyed line past the last label's counts", Lines(0, kLabels + 5) + "ORV_LABEL_03=late\n",
         With(Labels(kLabels), 3, "late")},
        {"keys that are no label key count by their place",
         "ORV_LABEL_5=a\norv_label_01=b\n ORV_LABEL_02=c\nORV_LABEL_03 =d\nORV_LABEL_004=e\nORV_LABEL_" +
             std::to_string(kLabels) + "=f\nORV_LABEL_-1=g\nORV_LABEL_1a=h\nORV_LABEL_08\n",
         {"a", "b", "c", "d", "e", "f", "g", "h", "ORV_LABEL_08"}},
        {"the key is what stands before the first '='", "A=ORV_LABEL_05=x\n", {"ORV_LABEL_05=x"}},
        {"an empty key", "=x\n", {"x"}},
        // Notes for translators.
        {"a ';' line in a keyed file takes no place",
         "; the guitar\nA=place\nORV_LABEL_02=keyed\n",
         {BuiltIn(0), "place", "keyed"}},
        {"a ';' line in a keyed file gives no label, the key later", "; x\nORV_LABEL_00=keyed\n", {"keyed"}},
        {"only a ';' at the very start makes a note", " ; x\nORV_LABEL_01=keyed\n", {" ; x", "keyed"}},
        {"a ';' line in a file without keys is the label of its place", "; x\nB=y\n", {"; x", "y"}},
        // Encodings.
        {"a UTF-8 byte order mark is dropped", "\xEF\xBB\xBFORV_LABEL_01=x\n", {BuiltIn(0), "x"}},
        {"a UTF-8 byte order mark later on is text", "A=\xEF\xBB\xBFx\n", {"\xEF\xBB\xBFx"}},
        {"a second UTF-8 byte order mark is dropped too",
         "\xEF\xBB\xBF\xEF\xBB\xBFORV_LABEL_01=x\n",
         {BuiltIn(0), "x"}},
        {"a second mark after a UTF-16 one too", orvtest::Utf16("\xEF\xBB\xBFPlay\n", kLe), {"Play"}},
        {"UTF-16 LE",
         orvtest::Utf16("A=Gitarre\r\nB=Zur\xC3\xBC"
                        "ck \xF0\x9F\x8E\xB8\r\n",
                        orvtest::Endian::Little),
         {"Gitarre", "Zur\xC3\xBC"
                     "ck \xF0\x9F\x8E\xB8"}},
        {"UTF-16 BE",
         orvtest::Utf16("ORV_LABEL_02=\xE2\x99\xAA\r\nB=\xC3\xA9t\xC3\xA9\r\n", orvtest::Endian::Big),
         {BuiltIn(0), "\xC3\xA9t\xC3\xA9", "\xE2\x99\xAA"}},
        {"UTF-16 lone surrogates keep their numbers",
         orvtest::Utf16Bytes({'A', '=', 0xD834, 'x', '\n', 'B', '=', 0xDD1E, '\n', 'C', '=', 0xD800},
                             orvtest::Endian::Little),
         {"\xED\xA0\xB4x", "\xED\xB4\x9E", "\xED\xA0\x80"}},
        {"UTF-16: an odd last byte is dropped", orvtest::Utf16("A=x", orvtest::Endian::Little) + "y", {"x"}},
        {"a UTF-16 NUL is kept as a NUL byte",
         orvtest::Utf16("A=x", orvtest::Endian::Big) + "\0\0\0y"s,
         {"x\0y"s}},
        // UTF-16 without a byte order mark: told by the NUL beside each key letter, '=' and line end.
        {"UTF-16 LE without a mark",
         Unmarked("ORV_LABEL_00=Gitarre\r\nB=Zur\xC3\xBC"
                  "ck\r\n",
                  kLe),
         {"Gitarre", "Zur\xC3\xBC"
                     "ck"}},
        {"UTF-16 BE without a mark, in Chinese",
         Unmarked("ORV_LABEL_06=" + kBanjo + "\r\n", kBe),
         {BuiltIn(0), BuiltIn(1), BuiltIn(2), BuiltIn(3), BuiltIn(4), BuiltIn(5), kBanjo}},
        {"UTF-16 LE without a mark or keys, in Chinese, with letters that have a NUL",
         Unmarked(kOne + kOne + "\n" + kOne + "\n" + Repeat(kBanjo + "\n", 10), kLe),
         {kOne + kOne, kOne, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo, kBanjo}},
        {"three UTF-16 units without a mark are too few to tell: bytes",
         orvtest::Utf16Bytes({'A', '=', 'x'}, orvtest::Endian::Little, false),
         {"\0x\0"s}},
        {"UTF-8 in Chinese stays UTF-8",
         "ORV_LABEL_06=" + kBanjo + "\n",
         {BuiltIn(0), BuiltIn(1), BuiltIn(2), BuiltIn(3), BuiltIn(4), BuiltIn(5), kBanjo}},
        {"stray NULs in a byte file are bytes",
         "ORV_LABEL_00=\0Play\nORV_LABEL_01=Smoke\0\n"s,
         {"\0Play"s, "Smoke\0"s}},
        {"FF FE later on is text", "A=x\n\xFF\xFE\n", {"x", "\xFF\xFE"}},
        {"4 MB line: the label is cut, the next line still read", "A=" + big + "\r\nB=x\n", {cut, "x"}},
        {"the cut applies to the label, not the key", big + "=y\n", {"y"}},
        {"a cut inside a letter goes back to its start",
         "A=" + Repeat("\xE4\xB8\xAD", 400) + "\nB=x\n",
         {Repeat("\xE4\xB8\xAD", orv::kPromptLabelBytes / 3), "x"}},
        {"a cut inside a UTF-16 letter too",
         orvtest::Utf16("A=x" + Repeat("\xF0\x9F\x8E\xB8", 300), kBe),
         {"x" + Repeat("\xF0\x9F\x8E\xB8", (orv::kPromptLabelBytes - 1) / 4)}},
        {"a label one short of the cut keeps its CRLF rule", "A=" + cut.substr(1) + "\r\n", {cut.substr(1)}},
        {"a label of exactly the cut drops the CR past it", "A=" + cut + "\r\n", {cut}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const orv::PromptLabels& labels = Read(Write(std::to_string(i), c.file));
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
            const std::string expected = n < c.expected.size() ? c.expected[n] : BuiltIn(n);
            EXPECT_TRUE(labels.Text(n) == expected) << "label " << n << " has " << labels.Text(n).size()
                                                    << " bytes, expected " << expected.size();
            EXPECT_EQ(labels.text[n][labels.length[n]], '\0') << "label " << n << " is not terminated";
        }
    }
}

// Which labels the game gets as something other than UTF-8, judged on the text after the key.
TEST_F(PromptLabelsTest, TellsWhichLabelsAreNotUtf8) {
    struct Line {
        std::string text;
        bool valid;
    };
    const std::vector<Line> lines = {
        {"caf\xC3\xA9 \xE2\x99\xAA \xF0\x9F\x8E\xB8", true},
        {"\xFF", false},
        {"\x80", false},                         // a continuation byte without its lead
        {"\xC0\xAF", false},                     // overlong
        {"\xE0\x80\xAF", false},                 // overlong
        {"\xF0\x8F\xBF\xBF", false},             // overlong
        {"\xED\xA0\x80", false},                 // a surrogate
        {"\xED\x9F\xBF \xF0\x90\x80\x80", true}, // just below the surrogates; the first of four bytes
        {"\xF4\x8F\xBF\xBF", true},              // U+10FFFF
        {"\xF4\x90\x80\x80", false},             // past it
        {"\xE2\x99", false},                     // cut short by the line end
        {"\xE2\x99\r", false},                   // and by the CR of a CRLF
        {"\xC3\xA9\r", true},
    };
    std::string file;
    for (const Line& l : lines) file += "\xFF=" + l.text + "\n"; // the key's bytes do not count
    file += "A=\xFF\nB=ok\n" + std::string("ORV_LABEL_13=ok\nORV_LABEL_14=\xFF\n");
    file += "; \xFF\n"; // a note for translators in the place of label 17: no label's text
    orv::PromptLabelFileFacts facts;
    orv::ReadPromptLabelsFrom(Write("utf8", file).c_str(), labelsRead, &facts);
    for (size_t n = 0; n < lines.size(); ++n)
        EXPECT_EQ((facts.notUtf8 >> n & 1) == 0, lines[n].valid) << "label " << n;
    EXPECT_EQ(facts.notUtf8 >> 13 & 3, 2u) << "a keyed line's text counts, not the one it beat";
    EXPECT_EQ(facts.notUtf8 >> 15, 0u) << "the built-in labels";
}

// What a label's own text holds that its prompt will not show as written, label by label: the masks
// the load report warns from. Each line gives the label of its place.
TEST_F(PromptLabelsTest, TellsWhatALabelHolds) {
    struct Line {
        std::string text;
        const char* holds; // n NUL, c cut, r CR, e empty, l long
    };
    const std::string english4 = "Smoke a cigar Smoke a cigar Smoke a cigar Smoke a cigar";
    const std::vector<Line> lines = {
        {"A=Play guitar", ""},
        {"A=Smo\0ke"s, "n"},
        {"A=" + std::string(orv::kPromptLabelBytes, 'x'), "l"},     // exactly what a label holds
        {"A=" + std::string(orv::kPromptLabelBytes + 1, 'x'), "c"}, // a byte more; long, but told as cut
        {"A=Roll\r", "r"},                                          // a CR before the CR LF
        {"A=Mu\rsic", "r"},
        {"A=", "e"},
        {"", ""}, // an empty line is told as such, not as an empty text
        {"A=" + english4, "l"},
        {"A=Sleep two hours, please", ""}, // 23 letters: long beside "Sleep 2 hours", but it fits
        {"A=Schlafen f\xC3\xBCr vier Stunden lang", "l"}, // 30 letters, more than twice 13 and 24
        {"A=" + Repeat("\xE4\xB8\xAD", 12), ""},          // 12 letters in 36 bytes
    };
    std::string file;
    for (const Line& l : lines) file += l.text + "\r\n";
    orv::PromptLabelFileFacts facts;
    orv::ReadPromptLabelsFrom(Write("holds", file).c_str(), labelsRead, &facts);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string holds = lines[n].holds;
        SCOPED_TRACE("label " + std::to_string(n));
        EXPECT_EQ((facts.nul >> n & 1) != 0, holds.find('n') != std::string::npos);
        EXPECT_EQ((facts.cut >> n & 1) != 0, holds.find('c') != std::string::npos);
        EXPECT_EQ((facts.cr >> n & 1) != 0, holds.find('r') != std::string::npos);
        EXPECT_EQ((facts.emptyText >> n & 1) != 0, holds.find('e') != std::string::npos);
        EXPECT_EQ(((facts.longText & ~facts.cut) >> n & 1) != 0, holds.find('l') != std::string::npos);
    }
    EXPECT_EQ((facts.nul | facts.cut | facts.cr | facts.emptyText | facts.longText) >> lines.size(), 0u)
        << "the built-in labels hold nothing to tell";
}

// UTF-16 without a byte order mark is told on the first block, by the NULs beside its ASCII parts; any
// text of bytes stays bytes, whatever its letters.
TEST_F(PromptLabelsTest, TellsUtf16WithoutAMarkByItsAsciiPartsOnly) {
    using orv::TextEncoding;
    std::string keyed, chinese, plain; // every label, keyed and in English or Chinese; every label, no keys
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
        const std::string key = (n < 10 ? "ORV_LABEL_0" : "ORV_LABEL_") + std::to_string(n) + "=";
        keyed += key + BuiltIn(n) + "\r\n";
        chinese += key + kBanjo + kOne + "\r\n";
        plain += BuiltIn(n) + "\n";
    }
    struct Tell {
        const char* name;
        std::string bytes;
        TextEncoding told;
    };
    const std::vector<Tell> cases = {
        {"LE", Unmarked(keyed, kLe), TextEncoding::Utf16Le},
        {"BE", Unmarked(keyed, kBe), TextEncoding::Utf16Be},
        {"LE in Chinese", Unmarked(chinese, kLe), TextEncoding::Utf16Le},
        {"BE in Chinese", Unmarked(chinese, kBe), TextEncoding::Utf16Be},
        {"BE without keys", Unmarked(plain, kBe), TextEncoding::Utf16Be},
        {"one line of Chinese in LE", Unmarked("ORV_LABEL_06=" + kBanjo + "\n", kLe), TextEncoding::Utf16Le},
        {"with a mark it is no guess", orvtest::Utf16(keyed, kLe), TextEncoding::Bytes},
        {"UTF-8", keyed, TextEncoding::Bytes},
        {"UTF-8 in Chinese", chinese, TextEncoding::Bytes},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + chinese, TextEncoding::Bytes},
        {"Windows-1252 with a NUL or two",
         "ORV_LABEL_00=Zur\xFC"
         "ck\0\nORV_LABEL_01=\0x\n"s +
             keyed,
         TextEncoding::Bytes},
        {"NULs on both sides", Unmarked(keyed, kLe).substr(0, 64) + "\0"s + Unmarked(keyed, kLe),
         TextEncoding::Bytes},
        {"no line end nor '=' beside a NUL", Unmarked("Play guitar Play banjo", kLe), TextEncoding::Bytes},
        {"UTF-16 past the first block", std::string(4096, 'x') + "\n" + Unmarked(keyed, kLe),
         TextEncoding::Bytes},
        {"empty", "", TextEncoding::Bytes},
    };
    for (const Tell& c : cases) {
        SCOPED_TRACE(c.name);
        orv::PromptLabelFileFacts facts;
        orv::ReadPromptLabelsFrom(Write("tell", c.bytes).c_str(), labelsRead, &facts);
        EXPECT_EQ(facts.unmarked, c.told);
        if (c.told != TextEncoding::Bytes) {
            EXPECT_EQ(labelsRead.Text(5),
                      c.bytes == Unmarked(chinese, c.told == TextEncoding::Utf16Le ? kLe : kBe)
                          ? kBanjo + kOne
                          : BuiltIn(5));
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
    // The two units of a surrogate pair on either side of a boundary.
    const std::string guitar = "\xF0\x9F\x8E\xB8";
    for (size_t pad = 2040; pad <= 2050; ++pad) { // the pair starts at byte 2 + 2 * (pad + 3)
        const auto file =
            orvtest::Utf16(std::string(pad, 'p') + "\nA=" + guitar + "\r\nB=y\r\n", orvtest::Endian::Big);
        const orv::PromptLabels& labels = Read(Write("boundary16", file));
        EXPECT_EQ(labels.Text(0), std::string(orv::kPromptLabelBytes, 'p')) << pad;
        EXPECT_EQ(labels.Text(1), guitar) << pad;
        EXPECT_EQ(labels.Text(2), "y") << pad;
    }
}

TEST_F(PromptLabelsTest, MissingFileGivesTheBuiltInLabels) {
    for (const fs::path& path : {dir / "absent.gxt2", dir}) { // nothing there, and a directory
        const orv::PromptLabels& labels = Read(path.string());
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
            EXPECT_EQ(labels.Text(n), BuiltIn(n));
            EXPECT_EQ(labels.text[n][labels.length[n]], '\0');
        }
    }
}

// A file's lines but its notes for translators (those that begin with ';'), and the line number of each.
std::string WithoutNotes(const std::string& bytes, std::vector<size_t>* lines = nullptr) {
    std::string out;
    size_t number = 0;
    for (size_t at = 0; at < bytes.size();) {
        const size_t end = std::min(bytes.find('\n', at), bytes.size() - 1);
        ++number;
        if (bytes[at] != ';' && bytes[at] != '\n') { // notes and blank lines give no label
            out += bytes.substr(at, end + 1 - at);
            if (lines) lines->push_back(number);
        }
        at = end + 1;
    }
    return out;
}

// The shipped file is the built-in labels written out: each keyed by its number, in order, LF only,
// with notes for translators between them.
TEST_F(PromptLabelsTest, ShippedFileIsTheBuiltInLabels) {
    const std::string path = ORV_SOURCE_DIR "/dist/lml/Orv/prompts.gxt2";
    std::ifstream in(path, std::ios::binary);
    const std::string bytes =
        WithoutNotes(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::string expected;
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
        EXPECT_FALSE(orv::BuiltInPromptLabel(n).empty()) << n;
        expected += (n < 10 ? "ORV_LABEL_0" : "ORV_LABEL_") + std::to_string(n) + "=" + BuiltIn(n) + "\n";
    }
    EXPECT_EQ(bytes, expected);
    const orv::PromptLabels& labels = Read(path);
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) EXPECT_EQ(labels.Text(n), BuiltIn(n));
}

// The file of each language the package ships, read by the plug-in's own reader: every label, each
// on the line of its key in order (notes for translators between them), UTF-8 without a byte order
// mark, LF only; the translations give every label a text of their own.
TEST_F(PromptLabelsTest, EveryShippedLanguageFileGivesEveryLabel) {
    for (const char* code : orv::kLanguageCodes) {
        const bool english = std::string(code) == "en-US";
        const std::string path =
            ORV_SOURCE_DIR "/dist/lml/Orv/prompts" + (english ? "" : "." + std::string(code)) + ".gxt2";
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<size_t> lines; // of the lines that are no note
        EXPECT_EQ(WithoutNotes(bytes, &lines).rfind("ORV_LABEL_00=", 0), 0u)
            << "a byte order mark or another first line";
        EXPECT_EQ(bytes.find('\r'), std::string::npos);
        ASSERT_EQ(lines.size(), orv::kPromptLabelCount);
        orv::PromptLabelFileFacts facts;
        orv::ReadPromptLabelsFrom(path.c_str(), labelsRead, &facts);
        ASSERT_TRUE(facts.found);
        EXPECT_EQ(facts.lines, std::count(bytes.begin(), bytes.end(), '\n'));
        auto warnings = std::make_unique<orv::LoadWarnings>();
        orv::AddLabelWarnings(facts, *warnings);
        EXPECT_EQ(warnings->count, 0u) << (warnings->count ? warnings->list[0].text : "");
        EXPECT_EQ(facts.notUtf8, 0u);
        EXPECT_EQ(facts.unmarked, orv::TextEncoding::Bytes);
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
            EXPECT_EQ(facts.from[n], lines[n]) << "label " << n;
            EXPECT_FALSE(labelsRead.Text(n).empty()) << "label " << n;
            if (!english) {
                EXPECT_NE(labelsRead.Text(n), BuiltIn(n)) << "label " << n << " left in English";
            }
        }
    }
}

TEST_F(PromptLabelsTest, ReadsFromTheCurrentDirectory) {
    fs::create_directories(dir / "lml" / "Orv");
    Write("lml/Orv/prompts.gxt2", "A=first\n");
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    orv::PromptLabels labels;
    orv::ReadPromptLabels(labels, -1);
    fs::current_path(previous);
    EXPECT_EQ(labels.Text(0), "first");
}

} // namespace
