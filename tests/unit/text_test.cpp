// The text rules the plug-in and the simulator share (src/text/): each is written once, so each is
// held here to what every reader of it expects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/edit_distance.h"
#include "text/integer.h"
#include "text/key_names.h"
#include "text/text_out.h"
#include "text/unit_reader.h"
#include "text/utf8.h"

namespace {

TEST(EditDistance, WeighsASlipByHowLikelyItIs) {
    struct Case {
        const char* typed;
        const char* name;
        uint32_t distance;
    };
    const std::vector<Case> cases = {
        {"LANGUAGE", "language", 0},            // letter case aside
        {"PROMPT_HOTKEY", "PROMPTS_HOTKEY", 1}, // a letter left out
        {"LANGAUGE", "LANGUAGE", 1},            // two letters swapped
        {"LANGUAHE", "LANGUAGE", 2},            // one mistyped
        {"LANGUAGES", "LANGUAGE", 3},           // one too many
        {"HOTKEY", "PROMPTS_HOTKEY", 8},        // a word left out
        {"", "ABC", 3},
        {"ABC", "", 9},
    };
    for (const Case& c : cases) EXPECT_EQ(orv::EditDistance(c.typed, c.name), c.distance) << c.typed;
    // Typed short is nearer than mistyped, nearer than typed long.
    EXPECT_LT(orv::EditDistance("PROP_HUMAN_SLEEP_BED", "PROP_HUMAN_SLEEP_BED_PILLOW"),
              orv::EditDistance("PROP_HUMAN_SLEEP_BED", "PROP_HUMAN_SEAT_BENCH"));
    // Past its bound a name is compared by its head, without memory of its own.
    const std::string longName(200, 'A');
    EXPECT_EQ(orv::EditDistance(longName.c_str(), (longName + "B").c_str()), 0u);
    EXPECT_EQ(
        orv::EditDistance((longName.substr(0, orv::kEditNameBytes - 1) + "B").c_str(), longName.c_str()), 2u);
}

TEST(TextOut, FormatPutsEachArgumentInItsPlace) {
    struct Case {
        const char* pattern; // each takes its arguments from "KEY", -7, 4294967294, in that order
        const char* text;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"no arguments", "no arguments"},
        {"%s is %d, line %u", "KEY is -7, line 4294967294"}, // a line past the largest int
        {"%s%d%u", "KEY-74294967294"},
        {"[%s]", "[KEY]"},
        {"%s %d U+%04X", "KEY -7 U+FFFE"}, // hexadecimal digits in capitals, as many as asked
        {"%s %d 0x%02X", "KEY -7 0xFE"},
        {"%s %d %04u", "KEY -7 7294"}, // the last digits, as a year is written
        {"%s %d %02u", "KEY -7 94"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        orv::TextOut t{buffer, sizeof buffer};
        t.Format(c.pattern, "KEY", -7, 4294967294u);
        EXPECT_STREQ(buffer, c.text) << c.pattern;
        EXPECT_EQ(t.size, std::strlen(c.text)) << c.pattern;
    }
    // What does not fit is cut; a text with no room (a warning past the last slot) takes nothing.
    char small[8];
    orv::TextOut cut{small, sizeof small};
    cut.Format("%s is %d", "KEY", 1234);
    EXPECT_STREQ(small, "KEY is ");
    orv::TextOut none{nullptr, 0};
    none.Format("%s is %d", "KEY", 1234);
    EXPECT_EQ(none.size, 0u);
}

TEST(ProfileInteger, ReadsAsTheProfileApiDoes) {
    struct Case {
        const char* text;
        int32_t value;
        std::size_t end; // 0: no digit
    };
    const std::vector<Case> cases = {
        {"89", 89, 2},   {" \t 89", 89, 5}, {"-5", -5, 2},         {"+5x", 5, 2},
        {"0x59", 89, 4}, {"0X59", 0, 1},    {"0o17", 15, 4},       {"0b101", 5, 5},
        {"0x", 0, 0},    {"1f", 1, 1},      {"4294967297", 1, 10}, {"-", 0, 0},
        {"", 0, 0},      {"Y", 0, 0},       {"\xC2\xB9", 0, 0},    {"7 ; G", 7, 1},
    };
    for (const Case& c : cases) {
        const orv::ProfileInteger got = orv::ReadProfileInteger(c.text);
        EXPECT_EQ(got.value, c.value) << c.text;
        EXPECT_EQ(got.end, c.end) << c.text;
    }
}

// The bytes of `text` handed over `step` at a time, as a disk may.
struct Trickle {
    std::string text;
    std::size_t step, at = 0;
    bool fail = false; // the read after the last fails rather than ending

    static int64_t Read(void* source, void* out, std::size_t size) {
        Trickle& t = *static_cast<Trickle*>(source);
        if (t.at == t.text.size()) return t.fail ? -1 : 0;
        std::size_t n = t.text.size() - t.at;
        if (n > t.step) n = t.step;
        if (n > size) n = size;
        std::memcpy(out, t.text.data() + t.at, n);
        t.at += n;
        return static_cast<int64_t>(n);
    }
};

std::vector<int32_t> Units(orv::UnitReader in, bool codePoints) {
    std::vector<int32_t> out;
    for (int32_t c; (c = codePoints ? in.NextCodePoint() : in.Next()) >= 0;) out.push_back(c);
    return out;
}

TEST(UnitReader, TheSameUnitsHoweverTheBytesCome) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int32_t> units, codePoints;
    };
    const std::vector<Case> cases = {
        {"bytes", "a\xFF", {'a', 0xFF}, {'a', 0xFF}},
        {"a UTF-8 mark is dropped",
         "\xEF\xBB\xBF"
         "a",
         {'a'},
         {'a'}},
        {"a mark later on is text", "a\xFF\xFE", {'a', 0xFF, 0xFE}, {'a', 0xFF, 0xFE}},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\x3B\x04",
                     6),
         {'a', 0x43B},
         {'a', 0x43B}},
        {"UTF-16 BE", std::string("\xFE\xFF\0a", 4), {'a'}, {'a'}},
        {"an odd last byte is no unit",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         {'a'},
         {'a'}},
        {"a pair joined", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), {0xD83D, 0xDE00}, {0x1F600}},
        {"a lone high surrogate, then a letter",
         std::string("\xFF\xFE\x3D\xD8"
                     "a\0",
                     6),
         {0xD83D, 'a'},
         {0xD83D, 'a'}},
        {"a lone high surrogate at the end", "\xFF\xFE\x3D\xD8", {0xD83D}, {0xD83D}},
        {"a lone low surrogate", std::string("\xFF\xFE\x00\xDE", 4), {0xDE00}, {0xDE00}},
        {"two high surrogates",
         std::string("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE", 8),
         {0xD83D, 0xD83D, 0xDE00},
         {0xD83D, 0x1F600}},
        {"a mark alone", "\xFF\xFE", {}, {}},
        {"empty", "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Units(orv::ReaderOf(c.bytes), false), c.units);
        EXPECT_EQ(Units(orv::ReaderOf(c.bytes), true), c.codePoints);
        for (std::size_t step : {1, 2, 3, 64}) {
            Trickle t{c.bytes, step};
            unsigned char chunk[4];
            EXPECT_EQ(Units(orv::ReaderOf(Trickle::Read, &t, chunk), false), c.units) << step;
            t.at = 0;
            EXPECT_EQ(Units(orv::ReaderOf(Trickle::Read, &t, chunk), true), c.codePoints) << step;
        }
    }
}

TEST(UnitReader, AFailedReadEndsTheTextAndIsKnown) {
    Trickle t{"abc", 2, 0, true};
    unsigned char chunk[8];
    orv::UnitReader in = orv::ReaderOf(Trickle::Read, &t, chunk);
    EXPECT_EQ(Units(in, false), (std::vector<int32_t>{'a', 'b', 'c'}));
    in = orv::ReaderOf(Trickle::Read, &t, chunk);
    t.at = 0;
    while (in.Next() >= 0) {
    }
    EXPECT_TRUE(in.failed);
    EXPECT_FALSE(orv::ReaderOf("abc").failed);
}

TEST(Utf8, ValidLettersOnly) {
    struct Case {
        const char* bytes;
        std::size_t first; // the bytes of its first letter; 0: not valid
        bool valid;
    };
    const std::vector<Case> cases = {
        {"a", 1, true},
        {"\xC3\xA9", 2, true},
        {"\xE2\x82\xAC", 3, true},
        {"\xF0\x9F\x98\x80", 4, true},
        {"\x80", 0, false},             // a stray continuation byte
        {"\xC0\xAF", 0, false},         // overlong
        {"\xE0\x80\xAF", 0, false},     // overlong
        {"\xED\xA0\x80", 0, false},     // a surrogate
        {"\xF4\x90\x80\x80", 0, false}, // past U+10FFFF
        {"\xE2\x82", 0, false},         // cut short
        {"\xC3\xA9\xFF", 2, false},     // a good letter, then a bad byte
    };
    for (const Case& c : cases) {
        const auto* s = reinterpret_cast<const unsigned char*>(c.bytes);
        EXPECT_EQ(orv::Utf8LetterBytes(s, std::strlen(c.bytes)), c.first) << c.bytes;
        EXPECT_EQ(orv::IsUtf8(s, std::strlen(c.bytes)), c.valid) << c.bytes;
    }
    for (uint32_t code : {0x41u, 0xE9u, 0x43Bu, 0x20ACu, 0x1F600u}) {
        unsigned char out[4];
        const std::size_t n = orv::PutUtf8(code, out);
        EXPECT_EQ(orv::Utf8LetterBytes(out, n), n) << code;
    }
    unsigned char surrogate[4];
    EXPECT_EQ(orv::PutUtf8(0xD83D, surrogate), 3u);
    EXPECT_FALSE(orv::IsUtf8(surrogate, 3)) << "a lone surrogate stays no UTF-8";
}

// Orv.ini takes the names of one column only: a name shown for a code is never read as that key.
TEST(KeyNames, ShownNamesAreNeverTaken) {
    int accepted = 0, shown = 0;
    for (int32_t code = -1; code < 300; ++code) {
        char name[orv::kKeyNameBytes];
        const orv::KeyNameKind kind = orv::NameOfKey(code, name);
        if (kind == orv::KeyNameKind::Accepted) {
            ++accepted;
            EXPECT_EQ(orv::KeyCodeOfName(name), code) << name;
        } else if (kind == orv::KeyNameKind::Shown) {
            ++shown;
            EXPECT_EQ(orv::KeyCodeOfName(name), 0) << name;
        } else {
            EXPECT_STREQ(name, "") << code;
        }
    }
    EXPECT_EQ(accepted, 26 + 24 + 10 + 15);
    EXPECT_EQ(shown, 10 + 5) << "the digits, Shift, Ctrl, Alt, Pause and Caps Lock";
    char name[orv::kKeyNameBytes];
    EXPECT_EQ(orv::NameOfKey('5', name), orv::KeyNameKind::Shown);
    EXPECT_STREQ(name, "5");
    EXPECT_EQ(orv::NameOfKey(20, name), orv::KeyNameKind::Shown);
    EXPECT_STREQ(name, "Caps Lock");
    EXPECT_FALSE(orv::KeyNameOfCode(20, name));
    EXPECT_STREQ(name, "");
}

} // namespace
