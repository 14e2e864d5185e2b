/*
 * Turns a finished Timeline into the text of one SVG picture. TimelineSvg hands out lane numbers
 * from the top down, and for each lane the helpers append names, bars, dots and strokes to one
 * Canvas, whose body string they share. Horizontal places come from the frame count kept in that
 * Canvas, so it has to be set before anything is drawn. The axes and the legend are built last,
 * since their height depends on how many lanes there turned out to be, but the axes are put before
 * the lanes in the output so that they lie beneath them.
 */
#include "cli/svg.h"

#include <algorithm>
#include <cstdio>

#include "driver/host.h"

namespace sim::cli {

namespace {

constexpr int kLeft = 340;  // room for the lane names
constexpr int kPlot = 1000; // width of the time axis
constexpr int kLane = 22;   // height of a lane
constexpr int kTop = 56;    // title and frame axis
constexpr int kFoot = 58;   // seconds axis and legend under the lanes

// Makes text fit to stand between SVG tags. Control characters, line breaks among them, become
// spaces, as XML 1.0 forbids most of them. Text passed through twice would show its entities as
// words: "&" becomes "&amp;" and then "&amp;amp;".
std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Without the cast, where char is signed, the bytes of a UTF-8 letter are negative and
            // would all turn into spaces.
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

// A coordinate with one decimal: 343.333 becomes "343.3".
std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// Where frame `frame` is said to happen: its number and the game time at its start.
std::string FrameAt(int frame) {
    return "frame " + std::to_string(frame) + " (" + std::to_string((frame - 1) * frameMs) + " ms)";
}

struct Canvas {
    std::string body;
    // The divisor of X and XMs, so never 0; TimelineSvg sets it from the timeline, with 1 as the
    // least.
    int frames = 1;
    // The left edge of a frame; frame f spans X(f) to X(f + 1).
    double X(int frame) const { return kLeft + kPlot * static_cast<double>(frame - 1) / frames; }
    // The place of a game time on the same scale as X: the start of frame f, (f - 1) * frameMs,
    // lands on X(f). `ms` is a double, so times inside a frame keep their fraction.
    double XMs(double ms) const { return kLeft + kPlot * ms / frameMs / frames; }
    double LaneTop(int lane) const { return kTop + lane * kLane; }

    void Text(double x, double y, const std::string& s, const char* cls) {
        body += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" class=\"" + cls + "\">" + Escaped(s) +
                "</text>\n";
    }
    // Draws frames `from` to `to`, both included, hence the right edge at X(to + 1). The width is
    // at least 1.5 px: in a session of 2000 frames one frame takes 0.5 px and would hardly be
    // seen. `tip` is in the bar's title, so a bar too narrow for its label still tells what it is.
    void Bar(int from, int to, int lane, const char* cls, const std::string& label, const std::string& tip) {
        double x = X(from), w = std::max(X(to + 1) - x, 1.5);
        double y = kTop + lane * kLane + 3;
        body += "<g><title>" + Escaped(tip) + "</title><rect x=\"" + Num(x) + "\" y=\"" + Num(y) +
                "\" width=\"" + Num(w) + "\" height=\"" + std::to_string(kLane - 6) + "\" class=\"" + cls +
                "\"/>";
        // A label goes inside its bar only where it fits, roughly 6.5 px a character.
        if (!label.empty() && w > 6.5 * static_cast<double>(label.size()) + 6)
            body += "<text x=\"" + Num(x + 4) + "\" y=\"" + Num(y + kLane - 10) + "\" class=\"in\">" +
                    Escaped(label) + "</text>";
        body += "</g>\n";
    }
    void LaneName(int lane, const std::string& name) {
        Text(8, kTop + lane * kLane + kLane - 7, name, "lane");
        // The rule runs along the lane's lower edge, under the names as well as the plot.
        double y = kTop + (lane + 1) * kLane;
        body += "<line x1=\"0\" x2=\"" + std::to_string(kLeft + kPlot) + "\" y1=\"" + Num(y) + "\" y2=\"" +
                Num(y) + "\" class=\"rule\"/>\n";
    }
};

std::string FrameSpan(int from, int to) {
    return from == to ? "frame " + std::to_string(from)
                      : "frames " + std::to_string(from) + " to " + std::to_string(to);
}

// Each input a dot at the middle of its frame, hollow and red where it changed nothing. Dots too
// close to tell apart (several in one frame, or frames a few pixels apart) take turns above and
// below the middle, so each stays on its frame and can be seen. A dot with room to its right, up to
// the next, carries its text.
void Inputs(Canvas& c, const Timeline& t, int lane) {
    // Points into the timeline's own inputs, which outlive the marks because the caller holds the
    // Timeline unchanged while the picture is made.
    struct Mark {
        int frame;
        const TimelineInput* input;
        double x;
    };
    std::vector<Mark> marks;
    // Half a frame's width, but no more than 6 px: with 200 frames a frame is 5 px and the dot
    // stands 2.5 px in, while with 10 frames it stays 6 px from the left edge and leaves the rest
    // of the frame to its text.
    const double half = std::min((c.X(2) - c.X(1)) / 2, 6.0);
    for (const TimelineFrame& f : t.frames)
        for (const TimelineInput& in : f.inputs) marks.push_back({f.frame, &in, c.X(f.frame) + half});
    if (marks.empty()) {
        c.Text(kLeft + 6, c.LaneTop(lane) + kLane - 7, "the session gives no input the menus answer to",
               "note");
        return;
    }
    constexpr double kApart = 9; // centre to centre, for two dots of radius 3.5 and their strokes
    const double middle = c.LaneTop(lane) + kLane / 2.0;
    int turn = 0; // within a crowd: 0 above, 1 below
    // Each dot is compared with its neighbours only, which works because the frames, and so the
    // marks, run in rising order of x.
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        const bool crowdBefore = i > 0 && m.x - marks[i - 1].x < kApart;
        const bool crowdAfter = i + 1 < marks.size() && marks[i + 1].x - m.x < kApart;
        // The first dot of a crowd goes above and each one after it changes sides; a gap of 9 px
        // or more starts again at 0. Two inputs in one frame thus stand at middle - 5 and middle +
        // 5, 10 px apart.
        turn = crowdBefore ? 1 - turn : 0;
        const double y = crowdBefore || crowdAfter ? middle + (turn ? 5 : -5) : middle;
        // The last dot has room up to the right edge of the plot. Of two dots in one frame the
        // first has room 0, so it shows its text only in its title.
        const double room = (i + 1 < marks.size() ? marks[i + 1].x : kLeft + kPlot) - m.x;
        const TimelineInput& in = *m.input;
        // `tip` is escaped piece by piece and written as it is below: the line break "&#10;" added
        // to it would lose its meaning if it went through Escaped.
        std::string tip = Escaped(in.text + ", " + FrameAt(m.frame));
        if (in.nothing)
            tip += "&#10;" +
                   Escaped(in.why.empty() ? "nothing changes on screen" : "nothing changes: " + in.why);
        c.body += "<g><title>" + tip + "</title><circle cx=\"" + Num(m.x) + "\" cy=\"" + Num(y) +
                  "\" r=\"3.5\" class=\"" + (in.nothing ? "input nothing" : "input") + "\"/>";
        // Roughly 6.2 px a character at this size.
        if (room > 6.2 * static_cast<double>(in.text.size()) + 16)
            c.body += "<text x=\"" + Num(m.x + 7) + "\" y=\"" + Num(y + 4) + "\" class=\"" +
                      (in.nothing ? "mark nothing" : "mark") + "\">" + Escaped(in.text) + "</text>";
        c.body += "</g>\n";
    }
}

// A red stroke across the scenario lane where the plug-in took the character out: the start of that
// frame, where the scenario's bar ends.
void Leaves(Canvas& c, const Timeline& t, int lane) {
    // The scenario at the end of the frame before. The leaving frame's own value is of no use for
    // the name, as it is already empty or, after a launch in the same frame, the new scenario.
    std::string before;
    for (const TimelineFrame& f : t.frames) {
        if (f.left) {
            std::string what = "leaves " + (before.empty() ? std::string("its scenario") : before);
            for (const std::string& e : f.events)
                if (e.rfind("leaves ", 0) == 0) what = e;
            const double x = c.X(f.frame), y = c.LaneTop(lane);
            // The clear rectangle, 8 px wide, gives the pointer more to meet than the thin stroke.
            // It has a fill of opacity 0 because a shape with no fill at all would not catch the
            // pointer. When the same scenario is launched again in that frame, its bar runs on
            // unbroken and this stroke alone shows the break.
            c.body += "<g><title>" + Escaped(what + ", " + FrameAt(f.frame)) + "</title><rect x=\"" +
                      Num(x - 4) + "\" y=\"" + Num(y) + "\" width=\"8\" height=\"" + std::to_string(kLane) +
                      "\" class=\"hover\"/><line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" +
                      Num(y + 1) + "\" y2=\"" + Num(y + kLane - 1) + "\" class=\"leave\"/></g>\n";
        }
        before = f.scenario;
    }
}

// A step in ms that puts no more than about ten ticks on `totalMs`.
int SecondsStep(double totalMs) {
    // The first step that fits wins, so the list must stay in rising order: 12000 ms gives 12
    // parts at 1000 and 6 at 2000, so 2000 is taken. The last resort of two hours serves sessions
    // longer than ten hours.
    for (int step : {100, 200, 500, 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000,
                     900000, 1800000, 3600000})
        if (totalMs / step <= 10) return step;
    return 7200000;
}

std::string SecondsLabel(int ms) {
    char b[32];
    // %g drops zeros that say nothing: 500 gives "0.5 s" and 2000 gives "2 s".
    std::snprintf(b, sizeof b, "%g s", ms / 1000.0);
    return b;
}

// Runs of frames in which `key` gives the same non-empty value: one bar each.
template <typename Key>
void Runs(Canvas& c, const Timeline& t, int lane, const char* cls, Key key, bool labelled) {
    size_t i = 0;
    while (i < t.frames.size()) {
        std::string v = key(t.frames[i]);
        size_t j = i;
        while (j + 1 < t.frames.size() && key(t.frames[j + 1]) == v) ++j;
        // An empty value is a stretch without a bar; it is still gathered as a run, so that `i`
        // moves past it.
        if (!v.empty()) {
            int from = t.frames[i].frame, to = t.frames[j].frame;
            // Without `labelled` the value is told in the title only, enough where a lane has just
            // one value to show.
            c.Bar(from, to, lane, cls, labelled ? v : "", v + ", " + FrameSpan(from, to));
        }
        i = j + 1;
    }
}

} // namespace

std::string TimelineSvg(const Timeline& t, const std::string& title) {
    Canvas c;
    // Counts the frames held, not the summary's number; an empty timeline still gets an axis of
    // one frame.
    c.frames = std::max<int>(1, static_cast<int>(t.frames.size()));
    int lane = 0;

    c.LaneName(lane, "inputs");
    Inputs(c, t, lane++);

    // Prompts in their order of creation, leaving out those shown in no frame.
    std::vector<const TimelinePrompt*> lanes;
    for (const TimelinePrompt& p : t.prompts) {
        bool ever = false;
        for (const TimelineFrame& f : t.frames)
            ever = ever || std::find(f.shown.begin(), f.shown.end(), p.handle) != f.shown.end();
        if (ever) lanes.push_back(&p);
    }
    for (const TimelinePrompt* p : lanes) {
        c.LaneName(lane,
                   "\"" + p->label + "\" [" + p->control + "]" + (p->name.empty() ? "" : "  " + p->name));
        // The same text for each frame that shows the prompt, so a bar breaks only where the
        // prompt is hidden.
        std::string text = "\"" + p->label + "\" [" + p->control + "]";
        Runs(
            c, t, lane, "prompt",
            [&](const TimelineFrame& f) {
                return std::find(f.shown.begin(), f.shown.end(), p->handle) != f.shown.end() ? text : "";
            },
            true);
        ++lane;
    }
    if (lanes.empty()) {
        c.LaneName(lane, "prompts");
        c.Text(kLeft + 6, kTop + lane * kLane + kLane - 7, "no prompt is shown in this session", "note");
        ++lane;
    }
    c.LaneName(lane, "scenario in use");
    Runs(
        c, t, lane, "scenario", [](const TimelineFrame& f) { return f.scenario; }, true);
    // Shares the lane of the scenario bars, so the lane number moves on only here; drawn after
    // them, the strokes lie on top.
    Leaves(c, t, lane++);
    c.LaneName(lane, "script waits");
    Runs(
        c, t, lane++, "wait", [](const TimelineFrame& f) { return std::string(f.waiting ? "waiting" : ""); },
        false);
    c.LaneName(lane, "screen faded out");
    Runs(
        c, t, lane++, "fade", [](const TimelineFrame& f) { return std::string(f.faded ? "faded out" : ""); },
        false);
    c.LaneName(lane, "clock hour");
    Runs(
        c, t, lane++, "hour",
        [](const TimelineFrame& f) {
            // A negative hour gives an empty text and so no bar; 7 gives "07:00".
            return f.hour < 0 ? std::string() : (f.hour < 10 ? "0" : "") + std::to_string(f.hour) + ":00";
        },
        true);
    c.LaneName(lane, "sleeping");
    Runs(
        c, t, lane++, "sleep",
        [](const TimelineFrame& f) { return std::string(f.sleeping ? "sleeping" : ""); }, false);

    // The frame axis over the lanes: about ten ticks, each a rule down through them.
    const int bottom = kTop + lane * kLane;
    // Climbs 1, 2, 5, 10, 20, 50 and so on, and stops at the first step that fits, as the test is
    // made again before each change. 200 frames give 40 parts at 5, 20 at 10 and 10 at 20, so the
    // ticks stand at frames 1, 21, 41 up to 181.
    int step = 1;
    for (int scale = 1; c.frames / step > 10; scale *= 10)
        for (int m : {1, 2, 5})
            if (c.frames / step > 10) step = m * scale;
    std::string axis = "<text x=\"8\" y=\"" + std::to_string(kTop - 10) + "\" class=\"lane\">frame</text>\n";
    for (int f = 1; f <= c.frames; f += step) {
        double x = c.X(f);
        axis += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + std::to_string(kTop - 6) +
                "\" y2=\"" + std::to_string(bottom) + "\" class=\"tick\"/>";
        axis += "<text x=\"" + Num(x) + "\" y=\"" + std::to_string(kTop - 10) + "\" class=\"axis\">" +
                std::to_string(f) + "</text>\n";
    }
    // The game time under them, from the start of frame 1 to the end of the last.
    const double totalMs = static_cast<double>(c.frames) * frameMs;
    const int msStep = SecondsStep(totalMs);
    axis += "<line x1=\"" + std::to_string(kLeft) + "\" x2=\"" + std::to_string(kLeft + kPlot) + "\" y1=\"" +
            std::to_string(bottom) + "\" y2=\"" + std::to_string(bottom) + "\" class=\"base\"/>";
    axis += "<text x=\"8\" y=\"" + std::to_string(bottom + 17) + "\" class=\"lane\">game time</text>\n";
    // The end counts too, so a step that divides the whole time puts a mark on the right edge.
    for (int ms = 0; ms <= totalMs; ms += msStep) {
        double x = c.XMs(ms);
        axis += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + std::to_string(bottom) +
                "\" y2=\"" + std::to_string(bottom + 5) + "\" class=\"base\"/>";
        axis += "<text x=\"" + Num(x) + "\" y=\"" + std::to_string(bottom + 17) + "\" class=\"axis secs\">" +
                SecondsLabel(ms) + "</text>\n";
    }
    // What the marks mean.
    const int ly = bottom + 42;
    // The legend's places are fixed offsets fitted to the length of its texts: a longer text needs
    // the entries after it moved. The texts go in unescaped, so they must hold none of the
    // characters Escaped replaces.
    std::string legend = "<circle cx=\"" + std::to_string(kLeft + 4) + "\" cy=\"" + std::to_string(ly - 4) +
                         "\" r=\"3.5\" class=\"input\"/><text x=\"" + std::to_string(kLeft + 12) + "\" y=\"" +
                         std::to_string(ly) + "\" class=\"note\">an input the menus answered</text>";
    legend += "<circle cx=\"" + std::to_string(kLeft + 204) + "\" cy=\"" + std::to_string(ly - 4) +
              "\" r=\"3.5\" class=\"input nothing\"/><text x=\"" + std::to_string(kLeft + 212) + "\" y=\"" +
              std::to_string(ly) + "\" class=\"note\">an input that changed nothing on screen</text>";
    legend += "<line x1=\"" + std::to_string(kLeft + 446) + "\" x2=\"" + std::to_string(kLeft + 446) +
              "\" y1=\"" + std::to_string(ly - 11) + "\" y2=\"" + std::to_string(ly + 3) +
              "\" class=\"leave\"/><text x=\"" + std::to_string(kLeft + 454) + "\" y=\"" +
              std::to_string(ly) +
              "\" class=\"note\">the plug-in takes the character out of its scenario</text>\n";

    // The 20 px at the right keep the label of a mark on the plot's edge, which is centred on it,
    // from being cut. With seven lanes, the fewest there can be, `bottom` is 56 + 7 * 22 = 210 and
    // the height 268.
    const int width = kLeft + kPlot + 20, height = bottom + kFoot;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
           std::to_string(height) + "\">\n";
    // The white stroke of the scenario and hour bars parts neighbours, since one run ends exactly
    // where the next begins.
    svg +=
        "<style>text{font-family:sans-serif;font-size:12px;fill:#222}.title{font-size:15px;font-weight:bold}"
        ".axis{font-size:10px;fill:#666;text-anchor:middle}.lane{font-size:11.5px}.note{fill:#888}"
        ".in{font-size:10.5px;fill:#fff}.tick{stroke:#ddd;stroke-width:1}.rule{stroke:#eee;stroke-width:1}"
        ".base{stroke:#999;stroke-width:1}"
        ".prompt{fill:#3b6ea8}.scenario{fill:#5a8f3c;stroke:#fff;stroke-width:1}.wait{fill:#c98a1b}.fade{"
        "fill:#333}"
        ".hour{fill:#7a5ca8;stroke:#fff;stroke-width:1}.sleep{fill:#2c3e70}"
        ".input{fill:#222;stroke:#222;stroke-width:1.5}.input.nothing{fill:#fff;stroke:#d0302a}"
        ".mark{font-size:10.5px}.mark.nothing{fill:#d0302a}"
        ".leave{stroke:#d0302a;stroke-width:2.5}.hover{fill:#fff;fill-opacity:0}</style>\n";
    // SVG paints in the order written, so the white ground must come first.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    svg += "<text x=\"8\" y=\"20\" class=\"title\">" + Escaped(title) + "</text>\n";
    const std::string summary = FormatSummary(t.summary);
    // FormatSummary ends its line with a line break, which is cut off here.
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"20\" class=\"note\">" +
           Escaped(summary.substr(0, summary.size() - 1)) + "</text>\n";
    // The ticks go before the lanes, so that bars and dots cover them.
    svg += axis;
    svg += c.body;
    svg += legend;
    svg += "</svg>\n";
    return svg;
}

} // namespace sim::cli
