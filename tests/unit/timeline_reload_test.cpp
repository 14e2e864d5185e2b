// The timeline tells every edit of Orv.ini and every look that reads it again, with the new text's
// warnings at that frame, a language changed while the game runs, and where a session's ini lines go.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/run_settings.h"
#include "model/model.h"
#include "session_timeline.h"
#include "sessions/scratch.h"
#include "sessions/session.h"
#include "sim_fixture.h"
#include "timeline/timeline.h"

namespace {

std::string TimelineOf(const std::string& text) {
    const std::string t = orvtest::SessionTimeline(text, "orv-reload-");
    // Spaces run together, so a case need not know how wide the frame column is.
    std::string out;
    for (char c : t)
        if (!(c == ' ' && !out.empty() && (out.back() == ' ' || out.back() == '\n'))) out += c;
    return out;
}

std::string Collapsed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

struct ReloadCase {
    const char* session;
    std::vector<const char*> holds; // texts the timeline holds; "!" first: one it must not hold
};

const ReloadCase kCases[] = {
    // A modder's lone line is the setting: under [SETTINGS], and the header says so.
    {"frames 20\nini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key G tap\n",
     {"\nPROMPTS_HOTKEY = 71 (G)\n", "ini lines before any section line are taken as [SETTINGS]'s\n",
      "!nothing changes"}},
    {"frames 5\nini [SETTINGS]\nini PROMPTS_HOTKEY=G\n", {"!before any section line"}},
    // Read again at the end of the 30th pass: each change, the new text's warnings by FILE:LINE.
    {"frames 40\nini [SETTINGS]\nini PROMPTS_HOTKEY=Y\n10 ini PROMPTS_HOTKEY=H\n",
     {"frame 30 (957 ms) settings read again: PROMPTS_HOTKEY 89 (Y) → 72 (H)\n"}},
    {"frames 40\nini [SETTINGS]\nini PROMPTS_HOTKEY=Y\nini [OTHER]\n10 ini PROMPT_HOTKEY=H\n",
     {"settings read again: no setting changed\n",
      "\nOrv.ini:3: PROMPT_HOTKEY is not a setting; did you mean PROMPTS_HOTKEY?\n"}},
    {"frames 40\nini [SETTINGS]\n10 ini PROMPTS_HOTKEY=Ctrl+G\n",
     {"settings read again: PROMPTS_HOTKEY 89 (Y) → 0 (no key can match it)\n",
      "Orv.ini:2: PROMPTS_HOTKEY=Ctrl+G is no key name"}},
    // A stamp moved alone is read all the same; a run that ends on a look's pass still tells it.
    {"frames 30\nini [SETTINGS]\n5 file stamp Orv.ini -60\n",
     {"frame 30 (957 ms) settings read again: no setting changed\n"}},
    // Held at the look: told once, and read at the first look after it is free.
    {"frames 100\nini [SETTINGS]\n5 ini PROMPTS_HOTKEY=H\n6 file hold Orv.ini\n70 file free Orv.ini\n",
     {"frame 30 (957 ms) settings not read again: Orv.ini: could not be read (another program holds it)",
      "!frame 60 (1947 ms)", "frame 90 (2937 ms) settings read again: PROMPTS_HOTKEY 89 (Y) → 72 (H)\n"}},
    // An edit after the look waits for the next one.
    {"frames 40\nini [SETTINGS]\n31 ini PROMPTS_HOTKEY=H\n", {"!settings read again"}},
    // The game's language once the script runs; before its start (frame 1, a restart) it is no news.
    {"frames 20\n10 language fr-FR\n",
     {"session: language fr-FR\ngame language fr-FR from now on; the plug-in reads it "
      "when "
      "the script starts again (restart)\n"}},
    {"frames 20\n1 language fr-FR\n10 language fr-FR\n",
     {"game language: 1 (fr-FR)\n", "!from now on", "no effect: the game's language is fr-FR already\n"}},
    {"frames 20\n10 language fr-FR\n10 restart\n", {"!from now on"}},
    // A line that changes nothing says so at its frame.
    {"frames 10\n5 scenario none\n", {"session: scenario none\nno effect: the character uses no scenario"}},
};

TEST(TimelineReload, EachEditAndLookIsToldAtItsFrame) {
    for (const ReloadCase& c : kCases) {
        SCOPED_TRACE(c.session);
        const std::string t = TimelineOf(c.session);
        for (const char* text : c.holds) {
            if (text[0] == '!')
                EXPECT_EQ(t.find(Collapsed(text + 1)), std::string::npos) << text << "\n" << t;
            else
                EXPECT_NE(t.find(Collapsed(text)), std::string::npos) << text << "\n" << t;
        }
    }
}

// A mid-run edit lands in [SETTINGS], the one section the plug-in reads.
TEST(TimelineReload, AnEditGoesIntoTheSettingsSection) {
    struct Edit {
        std::vector<std::string> before;
        const char* line;
        std::vector<std::string> after;
    };
    const Edit kEdits[] = {
        {{"[SETTINGS]", "PROMPTS_HOTKEY=Y", "", "[OTHER]", "X=1"},
         "CLEANER_HORSES=1",
         {"[SETTINGS]", "PROMPTS_HOTKEY=Y", "CLEANER_HORSES=1", "", "[OTHER]", "X=1"}},
        {{"[OTHER]", "PROMPTS_HOTKEY=Y", "[settings]", "PROMPTS_HOTKEY=G"},
         "prompts_hotkey = H",
         {"[OTHER]", "PROMPTS_HOTKEY=Y", "[settings]", "prompts_hotkey = H"}},
        {{"[OTHER]", "X=1"}, "PROMPTS_HOTKEY=H", {"[OTHER]", "X=1", "[SETTINGS]", "PROMPTS_HOTKEY=H"}},
    };
    for (const Edit& e : kEdits) {
        std::vector<std::string> lines = e.before;
        sim::EditSettingsLines(lines, e.line);
        EXPECT_EQ(lines, e.after) << e.line;
    }
    EXPECT_EQ(sim::StartSettingsLines({"; mine", "PROMPTS_HOTKEY=G"}, {}),
              (std::vector<std::string>{"[SETTINGS]", "; mine", "PROMPTS_HOTKEY=G"}));
    EXPECT_EQ(sim::StartSettingsLines({"; mine", "[SETTINGS]", "PROMPTS_HOTKEY=G"}, {}),
              (std::vector<std::string>{"; mine", "[SETTINGS]", "PROMPTS_HOTKEY=G"}));
}

} // namespace
