// The timeline read back from a record: a small hand-written record with a menu, a launch, a sleep
// over midnight and a repeated option, and the SVG drawn from it and from hand-made timelines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "picture/svg.h"
#include "timeline/timeline.h"

namespace {

// Call lines as the recorder writes them; the hashes only need to look like hashes.
const char* const kRecord =
    "0 scriptRegister m1\n"
    "1 04F97DE45A519419 PromptRegisterBegin = 101\n"
    "1 B5352B7494A08258 PromptSetControl 101 0x5181713D<INPUT_CONTEXT_A>\n"
    "1 FA925AC00EB830B9 LiteralString 10 \"LITERAL_STRING\" \"Play <banjo> & sing\" = t1\n"
    "1 5DD02A8318420DD7 PromptSetText 101 t1\n"
    "1 04F97DE45A519419 PromptRegisterBegin = 102\n"
    "1 B5352B7494A08258 PromptSetControl 102 0x3B24C470<INPUT_CONTEXT_B>\n"
    "1 FA925AC00EB830B9 LiteralString 10 \"LITERAL_STRING\" \"Back\" = t2\n"
    "1 5DD02A8318420DD7 PromptSetText 102 t2\n"
    "1 B9EFD5C25018725A SetAudioFlag \"OpenWorldMusicDisabled\" 0\n"
    "1 wait 0\n"
    "2 event scenario PROP_HUMAN_SEAT_CHAIR\n"
    "2 B9EFD5C25018725A SetAudioFlag \"OpenWorldMusicDisabled\" 0\n"
    "2 8A0FB4D03A630D21 PromptSetEnabled 101 1\n"
    "2 71215ACCFDE075EE PromptSetVisible 101 1\n"
    "2 8A0FB4D03A630D21 PromptSetEnabled 102 1\n"
    "2 71215ACCFDE075EE PromptSetVisible 102 0\n"
    "2 wait 0\n"
    "3 event press INPUT_CONTEXT_A\n"
    "3 D53343AA4FB7DD28 RandomInt 0 3 = 2\n"
    "3 40C719A5E410B9E4 ScreenFadeOut 1300\n"
    "3 wait 100\n"
    "7 94B745CE41DB58A1 CreateScenarioPoint 0x1D2F4A3B<PROP_HUMAN_SEAT_CHAIR_BANJO_UPPERCLASS> "
    "f:42F10000(120.5) f:C20D0000(-35.25) f:42C00000(96) f:42B40000(90) 0 0xFFFFFFFFFFFFFFFF 1 = 501\n"
    "7 CCDAE6324B6A821C UseScenarioPoint 2 501 0 -1 1 0 0 1 f:CE810000(-1082130432) 1\n"
    "7 6A053CF596F67DF7 ScreenFadeIn 2000\n"
    "7 8A0FB4D03A630D21 PromptSetEnabled 101 0\n"
    "7 wait 0\n"
    "8 C82CF208C2B19199 ClockHours = 22\n"
    "8 wait 0\n"
    "9 AB7C251C7701D336 AddClockTime 0 0 30\n"
    "9 C82CF208C2B19199 ClockHours = 23\n"
    "9 wait 0\n"
    "10 AB7C251C7701D336 AddClockTime 0 0 30\n"
    "10 C82CF208C2B19199 ClockHours = 0\n"
    "10 C6258F41D86676E0 SetCoreValue 2 0 100\n"
    "10 wait 0\n"
    "11 AB7C251C7701D336 AddClockTime 0 0 30\n"
    "11 C82CF208C2B19199 ClockHours = 0\n"
    "11 B4FD7446BAB2F394 PostFxStop \"PhotoMode_FilterGame10\"\n"
    "11 B9EFD5C25018725A SetAudioFlag \"OpenWorldMusicDisabled\" 1\n"
    "11 wait 0\n"
    "12 event scenario none\n"
    "12 wait 0\n"
    "12 scriptUnregister m1\n";

// Frames 4, 5, 6 and 8 get no line in the text, and the audio flag set to 0 again in frame 2 is
// not told a second time, since only a new value is news.
TEST(Timeline, TellsEveryFrameInWhichSomethingChangedAndSumsUp) {
    const sim::Timeline t = sim::BuildTimeline(kRecord, 12, 12);
    // Frame n starts at (n - 1) * 33 ms. The wait of 100 ms set at 66 ms is due at 166, just after
    // frame 6 (165 ms), so it ends at frame 7 (198 ms). The draw of 2 from 0 to 3 is counted from
    // one, hence variant 3 of 3. Sleep runs from the 22 read in frame 8 over midnight to 0, which
    // is 2 hours. The 30 calls are the record's lines with a hash, and `wait 0` does not count as
    // a wait.
    EXPECT_EQ(sim::FormatTimeline(t),
              "frame 1 (0 ms)     script starts: 2 prompts created\n"
              "                   audio flag OpenWorldMusicDisabled off\n"
              "frame 2 (33 ms)    scenario PROP_HUMAN_SEAT_CHAIR\n"
              "                   prompts: \"Play <banjo> & sing\" [INPUT_CONTEXT_A]\n"
              "frame 3 (66 ms)    session: press INPUT_CONTEXT_A\n"
              "                   screen fades out over 1300 ms\n"
              "                   script waits 100 ms\n"
              "frame 7 (198 ms)   script's wait of 100 ms ends\n"
              "                   launch PROP_HUMAN_SEAT_CHAIR_BANJO_UPPERCLASS, variant 3 of 3 drawn\n"
              "                   screen fades in over 2000 ms\n"
              "                   prompts: none\n"
              "frame 9 (264 ms)   sleep begins at 22:00\n"
              "                   clock 23:00\n"
              "frame 10 (297 ms)  clock 00:00\n"
              "                   health core set to 100\n"
              "frame 11 (330 ms)  sleep ends at 00:00: 2 hours slept\n"
              "                   audio flag OpenWorldMusicDisabled on\n"
              "frame 12 (363 ms)  scenario none\n"
              "12 frames, 30 native calls, 1 wait, 1 launch, 2 hours slept; sleep budget 0 of 6 hours\n");

    // The lanes' inputs, frame by frame.
    ASSERT_EQ(t.frames.size(), 12u);
    EXPECT_TRUE(t.frames[3].waiting && t.frames[3].faded); // frame 4: inside the wait, dark
    // Frame 7 counts as lit from the call that starts the fade in, though that fade takes 2000 ms.
    EXPECT_FALSE(t.frames[6].waiting || t.frames[6].faded);
    // No event line names this scenario: it comes from the launch itself, in the same frame.
    EXPECT_EQ(t.frames[6].scenario, "PROP_HUMAN_SEAT_CHAIR_BANJO_UPPERCLASS");
    EXPECT_EQ(t.frames[7].hour, 22);
    EXPECT_TRUE(t.frames[9].sleeping);
    EXPECT_FALSE(t.frames[11].sleeping);
}

TEST(Timeline, TheSvgHasALaneForEachShownPromptAndEscapesItsLabels) {
    const std::string svg = sim::TimelineSvg(sim::BuildTimeline(kRecord, 12, 12), "a <session>");
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // the prefix.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("&quot;Play &lt;banjo&gt; &amp; sing&quot; [INPUT_CONTEXT_A]"), std::string::npos);
    EXPECT_EQ(svg.find("Back"), std::string::npos) << "never shown, so no lane";
    EXPECT_NE(svg.find("a &lt;session&gt;"), std::string::npos);
    for (const char* lane : {"scenario in use", "script waits", "screen faded out", "clock hour", "sleeping"})
        EXPECT_NE(svg.find(lane), std::string::npos) << lane;
    // The escaped label found above does not rule out a raw copy elsewhere, such as in a tooltip.
    EXPECT_EQ(svg.find("<banjo>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// The picture's element group whose tooltip holds `tip`, or empty.
std::string GroupOf(const std::string& svg, const std::string& tip) {
    // `tip` must be the whole title and already escaped, as it is matched against the SVG's raw
    // text.
    const size_t at = svg.find("<title>" + tip + "</title>");
    if (at == std::string::npos) return "";
    // The result starts at the title, so only what is drawn after it within the group can be read
    // from it.
    return svg.substr(at, svg.find("</g>", at) - at);
}

std::string Attribute(const std::string& element, const std::string& name) {
    // The space in front keeps a short name from matching the end of a longer one, as `x` would in
    // `rx`.
    const size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    // Skips the space, the equals sign and the opening quote: for ` x="12"` the value starts 4
    // past `at`.
    const size_t from = at + name.size() + 3;
    return element.substr(from, element.find('"', from) - from);
}

size_t Count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

sim::Timeline Frames(int n) {
    sim::Timeline t;
    t.frames.resize(static_cast<size_t>(n));
    // Frames are numbered from 1, so index i holds frame i + 1, as in a timeline built from a
    // record.
    for (int i = 0; i < n; ++i) t.frames[static_cast<size_t>(i)].frame = i + 1;
    return t;
}

TEST(Timeline, TheSvgMarksTheInputsThatChangedNothingAndTheLeavingOfAScenarioOverGameSeconds) {
    sim::Timeline t = Frames(100);
    // Indices 0 to 58 are frames 1 to 59, and the scenario is empty from frame 60 on.
    for (int i = 0; i < 59; ++i) t.frames[static_cast<size_t>(i)].scenario = "PROP_HUMAN_PIANO";
    // The second field says that the input changed nothing, the third why, if a reason is known.
    t.frames[9].inputs = {{"key 89 (Y) tap", false, ""}};
    // Two inputs share frame 40, one with a reason and one without, and each must get a tooltip of
    // its own.
    t.frames[39].inputs = {{"press INPUT_CONTEXT_A", true, "no prompt on screen answers to <A>"},
                           {"key 71 (G) tap", true, ""}};
    t.frames[59].left = true;
    t.frames[59].events = {"leaves PROP_HUMAN_PIANO (ClearTasks)"};
    const std::string svg = sim::TimelineSvg(t, "s");

    EXPECT_NE(svg.find(">inputs</text>"), std::string::npos);
    const std::string worked = GroupOf(svg, "key 89 (Y) tap, frame 10 (297 ms)");
    // The `&#10;` is a line break inside the tooltip, with the reason on its second line.
    const std::string nothing = GroupOf(svg, "press INPUT_CONTEXT_A, frame 40 (1287 ms)&#10;nothing changes: "
                                             "no prompt on screen answers to &lt;A&gt;");
    ASSERT_NE(worked, "");
    ASSERT_NE(nothing, "");
    // Without a reason the tooltip falls back to a general wording.
    EXPECT_NE(GroupOf(svg, "key 71 (G) tap, frame 40 (1287 ms)&#10;nothing changes on screen"), "");
    // Drawn unlike the one that worked, and like the legend's entry for an input that did nothing.
    const std::string legend = svg.substr(svg.rfind("<circle", svg.find("changed nothing")));
    EXPECT_NE(Attribute(worked, "class"), Attribute(nothing, "class"));
    // The legend's circle is the last one before the words "changed nothing", so its class is the
    // first found from there.
    EXPECT_EQ(Attribute(nothing, "class"), Attribute(legend, "class"));

    // The leave mark stands where the scenario's bar ends.
    const std::string leave = GroupOf(svg, "leaves PROP_HUMAN_PIANO (ClearTasks), frame 60 (1947 ms)");
    const std::string bar = GroupOf(svg, "PROP_HUMAN_PIANO, frames 1 to 59");
    // Both groups must exist before their places are compared: a missing attribute reads as 0, and
    // 0 would match 0.
    ASSERT_NE(leave, "");
    ASSERT_NE(bar, "");
    // The bar's right edge is x plus width. Were frame 60 still part of the bar, the mark would
    // stand one frame's width short of it.
    EXPECT_NEAR(std::atof(Attribute(leave, "x1").c_str()),
                std::atof(Attribute(bar, "x").c_str()) + std::atof(Attribute(bar, "width").c_str()), 0.2);

    // Game seconds under the frames: 3.3 s here, 11 minutes in a long session, a few ticks each.
    EXPECT_NE(svg.find(">0 s</text>"), std::string::npos);
    // Frame 100 starts at 99 * 33 = 3267 ms, so 3 is the last whole second reached.
    EXPECT_NE(svg.find(">3 s</text>"), std::string::npos);
    // 20000 frames last about 660 s. A tick for each second would give hundreds of labels, so the
    // step has to grow with the length, while the short picture already has four with 0, 1, 2 and
    // 3 s.
    for (const std::string& drawn : {svg, sim::TimelineSvg(Frames(20000), "long")}) {
        EXPECT_GE(Count(drawn, " s</text>"), 4u);
        EXPECT_LE(Count(drawn, " s</text>"), 12u);
    }
}

} // namespace
