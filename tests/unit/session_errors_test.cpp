// Bad session files: each malformed line gets its file, its line and what was expected, and no run
// starts, so nothing half-done is reported as a success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/host.h"
#include "driver/world.h"
#include "sessions/session.h"

namespace {

namespace fs = std::filesystem;

TEST(SessionErrors, EachMalformedLineNamesFileLineAndWhatWasExpected) {
    struct Case {
        std::string line;     // line 4, after an event at frame 2
        std::string expected; // after "PATH:4: "
    };
    std::vector<Case> cases = {
        {"frames", "expected frames N, N a whole number from 0 to 1000000"},
        {"frames ten", "expected frames N, N a whole number from 0 to 1000000"},
        {"frames 99999999999", "expected frames N, N a whole number from 0 to 1000000"},
        {"seed -1", "expected seed N, N a whole number from 0 to 4294967295"},
        {"scenario PROP_HUMAN_SEAT_CHAIR",
         "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"0 scenario none",
         "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"12", "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"4 key 89 sideways", "expected key CODE|NAME down|up|tap"},
        {"4 key Y", "expected key CODE|NAME down|up|tap"},
        {"4 scenario", "expected scenario NAME|0xHASH|none"},
        {"4 position 1 2", "expected position X Y Z"},
        {"4 hour 24", "expected hour H, H from 0 to 23"},
        {"4 clock stop", "expected clock hold|run"},
        {"4 core 3 100", "expected core INDEX VALUE, INDEX 0 health, 1 stamina or 2 dead eye"},
        {"4 keyboard gamepad", "expected keyboard 0|1, 0 a gamepad, 1 keyboard and mouse"},
        {"4 mount horse", "expected mount none|saddle|other [POINTS]"},
        {"4 mount saddle many", "expected mount none|saddle|other [POINTS]"},
        {"4 restart now", "expected restart, without arguments"},
        // Names the plug-in does not know, each with the nearest it does, when one is near, and the
        // line that gives the name by its hash (the game's hash of the name lower-cased), for a name
        // the game has but the simulator does not list. A key goes by its code instead.
        {"4 scenario PROP_HUMAN_SLEEP_BED",
         "unknown scenario 'PROP_HUMAN_SLEEP_BED'; did you mean PROP_HUMAN_SLEEP_BED_PILLOW? A scenario "
         "orv-sim names does not list goes by its name's hash: 4 scenario 0x36F715B7"},
        {"4 scenario world_human_sit_guitar",
         "unknown scenario 'world_human_sit_guitar'; did you mean WORLD_HUMAN_SIT_GUITAR_BLUES? A scenario "
         "orv-sim names does not list goes by its name's hash: 4 scenario 0x987B13F2"},
        {"4 scenario WORLD_HUMAN_SMOKE_CIGAR",
         "unknown scenario 'WORLD_HUMAN_SMOKE_CIGAR'; orv-sim names lists no scenario near it. A scenario "
         "orv-sim names does not list goes by its name's hash: 4 scenario 0xA406C638"},
        {"4 press INPUT_CONTEXT_Z",
         "unknown control 'INPUT_CONTEXT_Z'; did you mean INPUT_CONTEXT_Y? A control orv-sim names does not "
         "list goes by its name's hash: 4 press 0x23CD15B9"},
        {"4 release INPUT_FRONTEND_NAV_DWN",
         "unknown control 'INPUT_FRONTEND_NAV_DWN'; did you mean INPUT_FRONTEND_NAV_DOWN? A control orv-sim "
         "names does not list goes by its name's hash: 4 release 0xB85619D1"},
        {"4 press none",
         "unknown control 'none'; orv-sim names lists no control near it. A control orv-sim names does not "
         "list goes by its name's hash: 4 press 0x1D632BA1"},
        {"4 key YY tap", "unknown key 'YY'; did you mean Y?"},
        {"4 key SPCAE down", "unknown key 'SPCAE'; did you mean SPACE?"},
        {"4 wear HAT",
         "unknown clothing category 'HAT'; did you mean HATS? A clothing category orv-sim names does not "
         "list goes by its name's hash: 4 wear 0x973DE809"},
        {"4 unwear boot",
         "unknown clothing category 'boot'; did you mean BOOTS? A clothing category orv-sim names does not "
         "list goes by its name's hash: 4 unwear 0xB55E9119"},
        {"4 held WEAPON_UNARMD",
         "unknown held item 'WEAPON_UNARMD'; did you mean WEAPON_UNARMED? A held item orv-sim names does "
         "not list goes by its name's hash: 4 held 0xECBDD3C2"},
        {"4 key F25 tap", "unknown key 'F25'; the F keys go from F1 to F24"},
        {"4 key numpad10 down", "unknown key 'numpad10'; the NUMPAD keys go from NUMPAD0 to NUMPAD9"},
        // A name of another kind gets the line that gives it to its own verb, at the same frame.
        {"4 key INPUT_CONTEXT_Y tap", "INPUT_CONTEXT_Y is a control: 4 press INPUT_CONTEXT_Y"},
        {"4 key INPUT_CONTEXT_B up", "INPUT_CONTEXT_B is a control: 4 release INPUT_CONTEXT_B"},
        {"4 press Y", "Y is a key: 4 key Y tap"},
        {"4 release space", "space is a key: 4 key space up"},
        {"4 scenario HATS", "HATS is a clothing category: 4 wear HATS"},
        {"4 held PROP_HUMAN_SEAT_CHAIR",
         "PROP_HUMAN_SEAT_CHAIR is a scenario: 4 scenario PROP_HUMAN_SEAT_CHAIR"},
        {"4 unwear WEAPON_UNARMED", "WEAPON_UNARMED is a held item: 4 held WEAPON_UNARMED"},
        // A mistyped verb gets the nearest one; a word near none gets the list (below).
        {"4 presss INPUT_CONTEXT_Y", "unknown verb 'presss'; did you mean press?"},
        {"4 keys Y tap", "unknown verb 'keys'; did you mean key?"},
        {"4 hold none", "unknown verb 'hold'; did you mean held?"},
        {"frames 20", "a second frames line; the first, on line 2, gives 10"},
        // Events stand in frame order and within the session's frames.
        {"1 scenario none", "frame 1 comes after frame 2 (line 3); events stand in frame order"},
        {"11 scenario none", "frame 11 is past the end of the session, frames 10 (line 2)"},
    };
    const std::string language =
        "expected language CODE, CODE one of en-US fr-FR de-DE it-IT es-ES pt-BR pl-PL ru-RU ko-KR zh-TW "
        "ja-JP es-MX zh-CN";
    for (const char* line :
         {"4 language", "4 language fr", "4 language en-GB", "4 language 1", "4 language fr-FR de-DE"})
        cases.push_back({line, language});
    const fs::path dir =
        fs::temp_directory_path() / ("orv-session-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string path = (dir / "bad.session").string();
    const std::string record = (dir / "record.txt").string();
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << "# a session\nframes 10\n2 scenario none\n"
                                              << c.line << "\n";
        sim::World world;
        std::string error;
        EXPECT_EQ(sim::RunSessionFiles(world, nullptr, path.c_str(), nullptr, record.c_str(), error), 2)
            << c.line;
        EXPECT_EQ(error, path + ":4: " + c.expected) << c.line;
        EXPECT_FALSE(fs::exists(record)) << c.line;
        EXPECT_EQ(world.host.frame, 0) << c.line; // not one frame ran
    }

    std::ofstream(path, std::ios::binary) << "frames 3\n2 fly away\n";
    sim::World world;
    std::string error;
    EXPECT_EQ(sim::RunSessionFiles(world, nullptr, path.c_str(), nullptr, nullptr, error), 2);
    EXPECT_EQ(error.rfind(path + ":2: unknown verb 'fly'; expected one of scenario, press, release, key,", 0),
              0u)
        << error;

    error.clear();
    EXPECT_EQ(sim::RunSessionFiles(world, nullptr, (dir / "missing.session").string().c_str(), nullptr,
                                   nullptr, error),
              2);
    EXPECT_EQ(error, "orv-sim: " + (dir / "missing.session").string() +
                         ": cannot read the session file: No such file or directory");
    error.clear();
    EXPECT_EQ(sim::RunSessionFiles(world, nullptr, dir.string().c_str(), nullptr, nullptr, error), 2);
    EXPECT_EQ(error, "orv-sim: " + dir.string() + ": a folder, not a session file");
    fs::remove_all(dir);
}

// What a session file is as a whole: a byte order mark is no part of it, comments alone are no
// session, and frames and seed are given once.
TEST(SessionErrors, AWholeFileIsReadOrRefusedWithTheLineToLookAt) {
    struct Case {
        std::string text;
        std::string error; // empty: it reads, as frames 5 and one event
    };
    const std::string empty = "1: the session holds only comments and blank lines; give it events (5 key Y "
                              "tap), or frames N to play N frames without any";
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "frames 5\n2 key Y tap\n",
         ""},
        {"\xEF\xBB\xBF"
         "# a session\r\nframes 5\r\n2 key Y tap\r\n",
         ""},
        {"frames 5\n2 key Y tap\n", ""},
        {"", empty},
        {"\xEF\xBB\xBF", empty},
        {"# nothing yet\n\n   \n# still nothing\n", empty},
        {"seed 1\n2 key Y tap\nseed 2\n", "3: a second seed line; the first, on line 1, gives 1"},
    };
    for (const Case& c : cases) {
        sim::Session s;
        std::string error;
        EXPECT_EQ(sim::ParseSession(c.text, s, error), c.error.empty()) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        if (!c.error.empty()) continue;
        EXPECT_EQ(s.frames, 5) << c.text;
        ASSERT_EQ(s.events.size(), 1u) << c.text;
        EXPECT_EQ(s.events[0].words[0], "key") << c.text; // not the mark glued to the first word
    }
    sim::Session s;
    std::string error;
    EXPECT_TRUE(sim::ParseSession("frames 5\n", s, error)) << error; // frames alone plays them
    EXPECT_EQ(s.frames, 5);
}

// `text` as a UTF-16 file's bytes, little or big endian, after a byte order mark or without one.
std::string Utf16File(std::u16string_view text, bool little, bool mark) {
    std::u16string units = mark ? u"\uFEFF" : u"";
    units += text;
    std::string bytes;
    for (char16_t u : units) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

// A session saved as UTF-16 (Notepad's "Unicode", or a tool's without a mark, told as the label reader
// tells a label file) is read as its text: the same session as the file saved as UTF-8, its letters
// beyond ASCII as UTF-8 in its ini lines.
TEST(SessionErrors, ASessionInUtf16IsReadAsItsText) {
    const std::u16string text = u"# \u6905\u5B50\u306B\u5EA7\u308B\r\nframes 9\r\nseed 3\r\n"
                                u"ini ; \u6905\u5B50 \U0001F600\r\nini PROMPTS_HOTKEY=G\r\n"
                                u"3 scenario PROP_HUMAN_SEAT_CHAIR\r\n5 key G tap\r\n";
    const std::string chair = "\xE6\xA4\x85\xE5\xAD\x90", grin = "\xF0\x9F\x98\x80";
    const std::vector<std::string> ini = {"; " + chair + " " + grin, "PROMPTS_HOTKEY=G"};
    for (const bool little : {true, false})
        for (const bool mark : {true, false}) {
            const std::string what =
                std::string(little ? "LE" : "BE") + (mark ? " with" : " without") + " a mark";
            sim::Session s;
            std::string error;
            ASSERT_TRUE(sim::ParseSession(Utf16File(text, little, mark), s, error)) << what << ": " << error;
            EXPECT_EQ(s.frames, 9) << what;
            EXPECT_EQ(s.framesLine, 2) << what;
            EXPECT_EQ(s.seed, 3u) << what;
            EXPECT_EQ(s.ini, ini) << what;
            ASSERT_EQ(s.events.size(), 2u) << what;
            EXPECT_EQ(s.events[1].words, (std::vector<std::string>{"key", "G", "tap"})) << what;
            EXPECT_EQ(s.events[1].line, 7) << what;
        }
    // Bytes with a NUL are no text: UTF-16 too short for the rule to tell (one line, no line end), or
    // a stray NUL in UTF-8. The line says so, not that its words are wrong.
    const std::string nul = ": a NUL byte in this line, so the file is not text orv-sim can read; save the "
                            "session as UTF-8, or as UTF-16 with its byte order mark (Notepad's Unicode)";
    for (const auto& [bytes, line] : {std::pair<std::string, int>{Utf16File(u"1 restart", true, false), 1},
                                      {std::string("frames 5\n2 key Y tap\0\n", 22), 2}}) {
        sim::Session s;
        std::string error;
        EXPECT_FALSE(sim::ParseSession(bytes, s, error));
        EXPECT_EQ(error, std::to_string(line) + nul);
    }
}

} // namespace
