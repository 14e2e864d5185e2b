// Every verb of the session format either always has an effect, or its timeline says so at its
// frame when it has none: a row for each verb of the parser's own table, so a new verb without a row
// fails here.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sessions/session.h"
#include "timeline/timeline_verbs.h"

namespace {

constexpr const char* kAlways = "always has an effect";
constexpr const char* kWhyLines = "told by the why-lines"; // the menus' inputs, tests/unit/why_lines_test.cpp

struct VerbRow {
    const char* verb;
    const char* before; // lines applied first, ';' between them
    const char* line;
    const char* note; // what the line gets, kAlways or kWhyLines for none
};

const VerbRow kRows[] = {
    {"scenario", "", "scenario none", "no effect: the character uses no scenario already"},
    {"press", "", "press INPUT_CONTEXT_Y", kWhyLines},
    {"release", "", "release INPUT_CONTEXT_X", kWhyLines},
    {"key", "", "key 89 tap", kWhyLines},
    {"keyboard", "", "keyboard 1", "no effect: keyboard and mouse are in use already"},
    {"position", "position 1 2 3", "position 1.0 2 3", "no effect: the character stands at 1.0 2 3 already"},
    {"heading", "", "heading 0", "no effect: the character faces 0 already"},
    {"held", "held WEAPON_UNARMED", "held WEAPON_UNARMED",
     "no effect: the character holds WEAPON_UNARMED already"},
    {"weapon", "", "weapon 0", "no effect: the weapon in hand is entity 0 already"},
    {"wear", "wear 0x12345678", "wear 0x12345678", "no effect: 0x12345678 is worn already"},
    {"unwear", "", "unwear 0x12345678", "no effect: 0x12345678 is not worn"},
    {"hour", "", "hour 12", "no effect: the clock stands at 12:00 already"},
    {"clock", "", "clock run", "no effect: the clock runs already"},
    {"timer", "", "timer 100000", "no effect: the game timer is at 100000 already"},
    {"tick", "tick 5000", "tick 5000", "no effect: the tick count is at 5000 already"},
    {"leaving", "", "leaving 0", "no effect: the character is not leaving a scenario"},
    {"leansign", "leansign 1", "leansign 1", "no effect: leansign is 1 already"},
    {"shop", "", "shop 0", "no effect: shop is 0 already"},
    {"combat", "combat 4", "combat 4", "no effect: combat is 4 already"},
    {"incombat", "", "incombat 0", "no effect: incombat is 0 already"},
    {"horse", "horse 50", "horse 50", "no effect: the saddle horse has 50 attribute points already"},
    {"mount", "", "mount none", "no effect: the character rides no horse already"},
    {"core", "", "core 1 50", "no effect: the stamina core is 50 already"},
    {"restart", "restart", "restart", kAlways},
    {"threadattach", "threadattach", "threadattach", kAlways},
    {"ini", "ini PROMPTS_HOTKEY=G", "ini PROMPTS_HOTKEY=G", kAlways}, // the reload line tells what changed
    {"file", "", "file free Orv.ini", "no effect: no other program holds Orv.ini"},
    {"language", "", "language en-US", "no effect: the game's language is en-US already"},
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

TEST(TimelineVerbs, EveryVerbHasItsRow) {
    for (const std::string& verb : sim::SessionVerbs()) {
        bool found = false;
        for (const VerbRow& row : kRows) found = found || verb == row.verb;
        EXPECT_TRUE(found) << "no row for the verb " << verb << ": say when it has no effect";
    }
}

TEST(TimelineVerbs, ALineThatChangesNothingSaysSo) {
    for (const VerbRow& row : kRows) {
        SCOPED_TRACE(row.line);
        sim::WorldMirror mirror;
        std::istringstream before(row.before);
        for (std::string line; std::getline(before, line, ';');)
            EXPECT_EQ(sim::NoteOfVerb(mirror, Words(line)).text, "") << "the first " << line;
        const std::string note = sim::NoteOfVerb(mirror, Words(row.line)).text;
        const bool silent = row.note == std::string(kAlways) || row.note == std::string(kWhyLines);
        EXPECT_EQ(note, silent ? "" : row.note);
    }
}

// The same verbs with a value that differs are changes, and the plug-in's own calls move what a
// later line compares with: a scenario it took the character out of, a core it set.
TEST(TimelineVerbs, WhatThePlugInChangedCountsAsChanged) {
    sim::WorldMirror mirror;
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("scenario PROP_HUMAN_PIANO")).text, "");
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("scenario PROP_HUMAN_PIANO")).text,
              "no effect: the character uses PROP_HUMAN_PIANO already");
    sim::record::Line clear;
    ASSERT_TRUE(sim::record::ReadLine("60 E1EF3C1216AFF2CD ClearTasks 2 1 1", clear));
    sim::MirrorCall(mirror, clear);
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("scenario PROP_HUMAN_PIANO")).text, "");
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("language fr-FR")).text,
              "game language fr-FR from now on; the plug-in reads it when the script starts again (restart)");
    EXPECT_TRUE(sim::NoteOfVerb(mirror, Words("language en-US")).language);
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("file hold orv.ini")).text, "");
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("file hold Orv.ini")).text,
              "no effect: another program holds Orv.ini already");
    sim::MirrorFrameEnd(mirror, 33);
    EXPECT_EQ(sim::NoteOfVerb(mirror, Words("timer 100000")).text, "");
}

} // namespace
