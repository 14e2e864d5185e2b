// Why an input changed nothing: each reason in a session that has its cause, and in a twin with the
// cause removed, in which the same input works. The reasons come from the session, the settings file
// and the record alone, as `orv-sim run` prints them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cli/run_settings.h"
#include "model/model.h"
#include "session_timeline.h"
#include "sessions/session.h"
#include "sim_fixture.h"
#include "timeline/timeline.h"

namespace {

std::string TimelineOf(const std::string& text) { return orvtest::SessionTimeline(text, "orv-why-"); }

constexpr const char* kBed = "PROP_HUMAN_SLEEP_BED_PILLOW";

struct WhyCase {
    const char* cause; // the session with the cause
    const char* twin;  // the same input without it
    const char* why;   // the line the input gets in `cause`
};

const WhyCase kCases[] = {
    // Inside the bed menu's wait of 15000 ms, then after it.
    {"frames 120\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n100 key 89 tap\n",
     "frames 120\n5 scenario PROP_HUMAN_SEAT_CHAIR\n100 key 89 tap\n",
     "the script is inside a wait until frame 460"},
    // Another key than the hotkey; the hotkey named in the session's settings.
    {"frames 20\nini [SETTINGS]\nini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n",
     "frames 20\nini [SETTINGS]\nini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 71 tap\n",
     "key 89 (Y) is not the hotkey: PROMPTS_HOTKEY is 71 (G)"},
    // The keyboard turned off in the settings.
    {"frames 20\nini [SETTINGS]\nini PROMPTS_HOTKEY=255\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n",
     "frames 20\nini [SETTINGS]\nini PROMPTS_HOTKEY=89\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n",
     "PROMPTS_HOTKEY is 255, so no key opens a menu"},
    // An edit of the hotkey counts from the plug-in's next look at the file, after pass 30.
    {"frames 60\nini [SETTINGS]\n1 ini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n20 key 71 tap\n",
     "frames 60\nini [SETTINGS]\n1 ini PROMPTS_HOTKEY=G\n5 scenario PROP_HUMAN_SEAT_CHAIR\n40 key 71 tap\n",
     "key 71 (G) is not the hotkey: PROMPTS_HOTKEY is 89 (Y)"},
    // No scenario at all, and one the menus do not know.
    {"frames 20\n10 key 89 tap\n", "frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n",
     "the character uses no scenario"},
    {"frames 20\n5 scenario PROP_HUMAN_PIANO\n10 key 89 tap\n",
     "frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n",
     "PROP_HUMAN_PIANO is not a scenario the menus know (orv-sim names lists them)"},
    // The gamepad's release while keyboard and mouse are in use.
    {"frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 release INPUT_CONTEXT_X\n",
     "frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n6 keyboard 0\n10 release INPUT_CONTEXT_X\n",
     "keyboard and mouse are in use; the release of INPUT_CONTEXT_X opens a menu only on a gamepad"},
    // Getting out of bed.
    {"frames 480\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n465 leaving 1\n470 key 89 tap\n",
     "frames 480\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n465 leaving 0\n470 key 89 tap\n",
     "the character is leaving the scenario"},
    // A press with no prompt of its control on screen.
    {"frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n15 press INPUT_CONTEXT_Y\n",
     "frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key 89 tap\n15 press INPUT_CONTEXT_Y\n",
     "no prompt on screen answers to INPUT_CONTEXT_Y"},
    // The seat menu asked for again while it shows.
    {"frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n8 key 89 tap\n10 key 89 tap\n",
     "frames 20\n5 scenario PROP_HUMAN_SEAT_CHAIR\n8 key 89 tap\n9 press INPUT_CONTEXT_B\n10 key 89 tap\n",
     "the menu is on screen already"},
    // During a sleep, and after six hours the budget spent; two hours leave it open.
    {"frames 1200\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n465 key 89 tap\n470 press INPUT_CONTEXT_A\n"
     "500 key 89 tap\n",
     "frames 1200\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n465 key 89 tap\n470 press INPUT_CONTEXT_A\n",
     "the character sleeps until frame 1190"},
};

TEST(WhyLines, EachReasonHasItsCauseAndTheSameInputWorksWithout) {
    for (const WhyCase& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string caused = TimelineOf(c.cause);
        EXPECT_NE(caused.find("nothing changes: " + std::string(c.why) + "\n"), std::string::npos) << caused;
        const std::string twin = TimelineOf(c.twin);
        EXPECT_EQ(twin.find("nothing changes"), std::string::npos) << twin;
    }
}

// Six hours slept shut the bed menu; the character, taken out of bed, lies down again and the tap
// is refused for the budget, with the game timer and the frame at which it opens again. Two hours
// leave it open, and the same tap opens the menu.
TEST(WhyLines, TheSpentSleepBudgetSaysWhenTheBedMenuOpensAgain) {
    auto session = [](const char* sleepControl) {
        return std::string("frames 1800\n5 scenario ") + kBed + "\n465 key 89 tap\n470 press " +
               sleepControl + "\n1300 scenario " + kBed + "\n1780 key 89 tap\n";
    };
    const std::string six = TimelineOf(session("INPUT_CONTEXT_A"));
    EXPECT_NE(six.find("leaves PROP_HUMAN_SLEEP_BED_PILLOW (ClearTasks)"), std::string::npos) << six;
    // The stamp is taken in the frame the sleep ends (1190), at timer 100000 + 1189 * 33.
    EXPECT_NE(six.find("nothing changes: the sleep budget is spent: 6 hours slept; the bed menu opens "
                       "again once the game timer passes 739237, from frame 19373\n"),
              std::string::npos)
        << six;
    EXPECT_NE(six.find("sleep budget 6 of 6 hours, spent"), std::string::npos);
    const std::string two = TimelineOf(session("INPUT_CONTEXT_Y"));
    EXPECT_EQ(two.find("nothing changes"), std::string::npos) << two;
    EXPECT_NE(two.find("sleep budget 2 of 6 hours\n"), std::string::npos) << two;
}

} // namespace
