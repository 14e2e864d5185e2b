#include "cli/svg.h"

#include <algorithm>
#include <cstdio>

namespace sim::cli {

namespace {

constexpr int kLeft = 340;  // room for the lane names
constexpr int kPlot = 1000; // width of the time axis
constexpr int kLane = 22;   // height of a lane
constexpr int kTop = 56;    // title and axis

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
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

struct Canvas {
    std::string body;
    int frames = 1;
    double X(int frame) const { return kLeft + kPlot * static_cast<double>(frame - 1) / frames; }

    void Text(double x, double y, const std::string& s, const char* cls) {
        body += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" class=\"" + cls + "\">" + Escaped(s) +
                "</text>\n";
    }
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
        double y = kTop + (lane + 1) * kLane;
        body += "<line x1=\"0\" x2=\"" + std::to_string(kLeft + kPlot) + "\" y1=\"" + Num(y) + "\" y2=\"" +
                Num(y) + "\" class=\"rule\"/>\n";
    }
};

std::string FrameSpan(int from, int to) {
    return from == to ? "frame " + std::to_string(from)
                      : "frames " + std::to_string(from) + " to " + std::to_string(to);
}

// Runs of frames in which `key` gives the same non-empty value: one bar each.
template <typename Key>
void Runs(Canvas& c, const Timeline& t, int lane, const char* cls, Key key, bool labelled) {
    size_t i = 0;
    while (i < t.frames.size()) {
        std::string v = key(t.frames[i]);
        size_t j = i;
        while (j + 1 < t.frames.size() && key(t.frames[j + 1]) == v) ++j;
        if (!v.empty()) {
            int from = t.frames[i].frame, to = t.frames[j].frame;
            c.Bar(from, to, lane, cls, labelled ? v : "", v + ", " + FrameSpan(from, to));
        }
        i = j + 1;
    }
}

} // namespace

std::string TimelineSvg(const Timeline& t, const std::string& title) {
    Canvas c;
    c.frames = std::max<int>(1, static_cast<int>(t.frames.size()));
    int lane = 0;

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
        c, t, lane++, "scenario", [](const TimelineFrame& f) { return f.scenario; }, true);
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
            return f.hour < 0 ? std::string() : (f.hour < 10 ? "0" : "") + std::to_string(f.hour) + ":00";
        },
        true);
    c.LaneName(lane, "sleeping");
    Runs(
        c, t, lane++, "sleep",
        [](const TimelineFrame& f) { return std::string(f.sleeping ? "sleeping" : ""); }, false);

    // The frame axis: about ten ticks.
    int step = 1;
    for (int scale = 1; c.frames / step > 10; scale *= 10)
        for (int m : {1, 2, 5})
            if (c.frames / step > 10) step = m * scale;
    std::string axis;
    for (int f = 1; f <= c.frames; f += step) {
        double x = c.X(f);
        axis += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + std::to_string(kTop - 6) +
                "\" y2=\"" + std::to_string(kTop + lane * kLane) + "\" class=\"tick\"/>";
        axis += "<text x=\"" + Num(x) + "\" y=\"" + std::to_string(kTop - 10) + "\" class=\"axis\">" +
                std::to_string(f) + "</text>\n";
    }

    const int width = kLeft + kPlot + 20, height = kTop + lane * kLane + 40;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " +
           std::to_string(height) + "\">\n";
    svg +=
        "<style>text{font-family:sans-serif;font-size:12px;fill:#222}.title{font-size:15px;font-weight:bold}"
        ".axis{font-size:10px;fill:#666;text-anchor:middle}.lane{font-size:11.5px}.note{fill:#888}"
        ".in{font-size:10.5px;fill:#fff}.tick{stroke:#ddd;stroke-width:1}.rule{stroke:#eee;stroke-width:1}"
        ".prompt{fill:#3b6ea8}.scenario{fill:#5a8f3c}.wait{fill:#c98a1b}.fade{fill:#333}"
        ".hour{fill:#7a5ca8;stroke:#fff;stroke-width:1}.sleep{fill:#2c3e70}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    svg += "<text x=\"8\" y=\"20\" class=\"title\">" + Escaped(title) + "</text>\n";
    svg += "<text x=\"" + std::to_string(kLeft) + "\" y=\"20\" class=\"note\">frames across; " +
           Escaped(FormatSummary(t.summary).substr(0, FormatSummary(t.summary).size() - 1)) + "</text>\n";
    svg += axis;
    svg += c.body;
    svg += "</svg>\n";
    return svg;
}

} // namespace sim::cli
