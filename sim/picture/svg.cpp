#include "picture/svg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "driver/host.h"

namespace sim {

namespace {

constexpr double kPlot = 1000;   // width of the time axis
constexpr double kLane = 22;     // height of a lane without label rows
constexpr double kMarks = 24;    // the inputs lane's band of dots, above its label rows
constexpr double kRow = 14;      // a row of labels under a lane
constexpr double kFoot = 24;     // under the legend
constexpr double kRightPad = 20; // after the time axis

// Font sizes, each text's own attribute, so a reader of the picture (the tests) knows each size.
constexpr double kTitlePx = 15, kNotePx = 12, kLanePx = 11.5, kAxisPx = 10, kLabelPx = 10.5;

std::string Escaped(std::string_view s) {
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

// Where frame `frame` is said to happen: its number and the game time at its start.
std::string FrameAt(int frame) {
    return "frame " + std::to_string(frame) + " (" + std::to_string((frame - 1) * frameMs) + " ms)";
}

std::string FrameSpan(int from, int to) {
    return from == to ? "frame " + std::to_string(from)
                      : "frames " + std::to_string(from) + " to " + std::to_string(to);
}

struct Canvas {
    std::string body;
    int frames = 1;
    double left = 340;  // where the time axis begins, after the lane names
    double right = 0;   // the right edge of the rightmost text drawn so far
    double top = 56;    // the first lane's top, under the title and the frame axis
    double bottom = 56; // the bottom of the last lane drawn so far
    // The left edge of a frame; frame f spans X(f) to X(f + 1).
    double X(int frame) const { return left + kPlot * static_cast<double>(frame - 1) / frames; }
    double XMs(double ms) const { return left + kPlot * ms / frameMs / frames; }

    // `anchor`: "start", "middle" or "end", as SVG's text-anchor.
    std::string TextElement(double x, double y, std::string_view s, const char* cls, double px,
                            const char* anchor = "start", bool bold = false) {
        const double w = SvgTextWidth(s, px) * (bold ? 1.1 : 1.0);
        const double from =
            std::strcmp(anchor, "start") == 0 ? x : x - (std::strcmp(anchor, "end") ? w / 2 : w);
        right = std::max(right, from + w);
        std::string e = "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(px) + "\"";
        if (bold) e += " font-weight=\"bold\"";
        if (std::strcmp(anchor, "start")) e += " text-anchor=\"" + std::string(anchor) + "\"";
        return e + " class=\"" + cls + "\">" + Escaped(s) + "</text>";
    }
    void Text(double x, double y, std::string_view s, const char* cls, double px,
              const char* anchor = "start") {
        body += TextElement(x, y, s, cls, px, anchor) + "\n";
    }
    void Line(double x1, double x2, double y1, double y2, const char* cls) {
        body += "<line x1=\"" + Num(x1) + "\" x2=\"" + Num(x2) + "\" y1=\"" + Num(y1) + "\" y2=\"" + Num(y2) +
                "\" class=\"" + cls + "\"/>";
    }
    // A lane of `height` under the last: its name at the left and a rule under it; its top.
    double Lane(const std::string& name, double height) {
        const double y = bottom;
        Text(8, y + kLane - 7, name, "lane", kLanePx);
        bottom += height;
        Line(0, left + kPlot, bottom, bottom, "rule");
        body += "\n";
        return y;
    }
};

// A label under a lane, on a leader from what it names: it hangs right of the leader at `from`, or,
// where the picture would end first, left of the leader at `to`. Its lines stand one a row, under
// the first, which the leader reaches.
struct Label {
    double from = 0, to = 0;
    std::vector<std::string> lines;
    const char* cls = "mark";
    std::vector<const char*> classes{}; // a line's own, where it has one
    int row = -1;                       // its first row
    bool leftward = false;
    double x0 = 0, x1 = 0; // its box, from its leader
    double Leader() const { return leftward ? to : from; }
    int Rows() const { return static_cast<int>(lines.size()); }
};

constexpr double kGap = 6; // between two labels of a row

// No box covers another in a row they share, no leader runs through a box of a row it passes.
bool Fits(const std::vector<Label>& placed, int row, int rows, double x0, double x1, double leader) {
    for (const Label& p : placed) {
        if (p.row < 0) continue;
        const bool shared = row < p.row + p.Rows() && p.row < row + rows;
        if (shared && x0 < p.x1 + kGap && p.x0 < x1 + kGap) return false;
        if (p.row > row && p.Leader() > x0 - 2 && p.Leader() < x1 + 2) return false;
        if (row > p.row && leader > p.x0 - 2 && leader < p.x1 + 2) return false;
    }
    return true;
}

// Rows for `labels` between `minX` and `maxX`; how many rows they took. A label hangs right of its
// leader, or left of it where the picture would end first. Each is tried from the top row down,
// after every label whose leader it covers, so that it can go below them: those hanging right from
// the right, then those hanging left from the left. One that fits nowhere goes under every other.
int PlaceLabels(std::vector<Label>& labels, double minX, double maxX) {
    std::vector<size_t> order(labels.size());
    int most = 0; // rows enough for every label under every other
    for (size_t i = 0; i < order.size(); ++i) {
        Label& l = labels[i];
        double w = 0;
        for (const std::string& line : l.lines) w = std::max(w, SvgTextWidth(line, kLabelPx) + 3);
        l.leftward = l.from + w > maxX && l.to - w >= minX;
        l.x0 = l.leftward ? l.to - w : l.from, l.x1 = l.x0 + w;
        order[i] = i;
        most += l.Rows();
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Label &x = labels[a], &y = labels[b];
        if (x.leftward != y.leftward) return y.leftward;
        return x.leftward ? x.to < y.to : x.from > y.from;
    });
    std::vector<Label> placed;
    int rows = 0;
    for (size_t i : order) {
        Label& l = labels[i];
        for (int row = 0; row <= most && l.row < 0; ++row)
            if (Fits(placed, row, l.Rows(), l.x0, l.x1, l.Leader())) l.row = row;
        if (l.row < 0) l.row = rows; // under every other, however it crosses
        rows = std::max(rows, l.row + l.Rows());
        placed.push_back(l);
    }
    return rows;
}

// The labels' leaders from `stemTop` down, and their texts in the rows under `rowsTop`.
void DrawLabels(Canvas& c, const std::vector<Label>& labels, double stemTop, double rowsTop) {
    for (const Label& l : labels) {
        if (l.row < 0) continue;
        const double top = rowsTop + l.row * kRow;
        if (l.to > l.from) c.Line(l.from, l.to, stemTop, stemTop, "stem"); // what the label shares
        c.Line(l.Leader(), l.Leader(), stemTop, top + 7, "stem");
        for (size_t k = 0; k < l.lines.size(); ++k)
            c.body += c.TextElement(l.leftward ? l.to - 3 : l.from + 3, top + 11 + k * kRow, l.lines[k],
                                    k < l.classes.size() ? l.classes[k] : l.cls, kLabelPx,
                                    l.leftward ? "end" : "start") +
                      "\n";
    }
}

// The session's lines that change what the plug-in reads (Orv.ini, the language), from the frames'
// events, and the plug-in's looks that read Orv.ini again (or find it held), from the timeline's
// notices; on the inputs lane, each with its words, an edit joined to the next read.
struct Change {
    int frame = 0;
    bool read = false; // the plug-in reads, rather than the session changes
    std::string text;
};

std::vector<Change> Changes(const Timeline& t) {
    std::vector<Change> out;
    size_t notice = 0;
    for (const TimelineFrame& f : t.frames) {
        std::string edits, read;
        for (const std::string& e : f.events) {
            constexpr std::string_view session = "session: ";
            if (e.rfind(session, 0) == 0) {
                const std::string line = e.substr(session.size());
                // "file hold|free|stamp PATH ...": of Orv.ini, in any letter case, here or in a folder.
                std::string path = line.rfind("file ", 0) == 0 ? line.substr(line.find(' ', 5) + 1) : "";
                path = path.substr(0, path.find(' '));
                for (char& ch : path) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
                const bool ini = path == "orv.ini" || (path.size() > 8 && path.ends_with("/orv.ini"));
                if (line.rfind("ini ", 0) == 0 || line.rfind("language ", 0) == 0 || ini)
                    edits += (edits.empty() ? "" : "; ") + line;
            } else if (e.rfind("script starts", 0) == 0 && f.frame > 1) {
                read = "script starts again: reads Orv.ini and the language";
            }
        }
        for (; notice < t.notices.size() && t.notices[notice].frame <= f.frame; ++notice) {
            const TimelineNotice& n = t.notices[notice];
            if (n.frame == f.frame && (n.kind == TimelineNotice::Kind::SettingsRead ||
                                       n.kind == TimelineNotice::Kind::SettingsUnread))
                read += (read.empty() ? "" : "; ") + n.text;
        }
        if (!edits.empty()) out.push_back({f.frame, false, edits});
        if (!read.empty()) out.push_back({f.frame, true, read});
    }
    return out;
}

// The inputs lane: each input a dot at the middle of its frame, hollow and red where it changed
// nothing. Dots too close to tell apart take turns above and below the middle. Every input is
// labelled, inputs close together on one label: each that changed nothing with its reason, each
// that worked by what it was. The session's edits of Orv.ini and the language are flags.
void Inputs(Canvas& c, const Timeline& t) {
    struct Mark {
        int frame;
        const TimelineInput* input;
        double x;
    };
    std::vector<Mark> marks;
    const double half = std::min((c.X(2) - c.X(1)) / 2, 6.0);
    for (const TimelineFrame& f : t.frames)
        for (const TimelineInput& in : f.inputs) marks.push_back({f.frame, &in, c.X(f.frame) + half});
    const std::vector<Change> changes = Changes(t);

    std::vector<Label> labels;
    constexpr double kNear = 14; // dots nearer than this share a label
    for (size_t i = 0; i < marks.size();) {
        size_t j = i;
        while (j + 1 < marks.size() && marks[j + 1].x - marks[j].x < kNear) ++j;
        // The cluster's inputs in order, a line each, one given again at once counted on its line:
        // "key 89 (Y) tap, 3 times: not the hotkey", then "press INPUT_CONTEXT_B".
        Label label{marks[i].x, marks[j].x, {}, "mark"};
        for (size_t k = i; k <= j;) {
            const TimelineInput& in = *marks[k].input;
            size_t n = 1;
            while (k + n <= j && marks[k + n].input->text == in.text &&
                   marks[k + n].input->nothing == in.nothing &&
                   (!in.nothing || ShortReason(*marks[k + n].input) == ShortReason(in)))
                ++n;
            const std::string line = in.text + (n > 1 ? ", " + std::to_string(n) + " times" : "");
            label.lines.push_back(in.nothing ? line + ": " + ShortReason(in) : line);
            label.classes.push_back(in.nothing ? "mark nothing" : "mark");
            k += n;
        }
        labels.push_back(label);
        i = j + 1;
    }
    for (const Change& ch : changes) {
        const double x = c.X(ch.frame);
        labels.push_back({x, x, {ch.text}, "mark edit"});
    }
    const int rows = PlaceLabels(labels, c.left, c.left + kPlot + kRightPad - 4);
    const double top = c.Lane("inputs", rows ? kMarks + rows * kRow + 4 : kLane);
    if (marks.empty() && changes.empty())
        c.Text(c.left + 6, top + kLane - 7, "the session gives no input the menus answer to", "note",
               kNotePx);

    // An edit joined to the plug-in's next read of it.
    for (size_t i = 0; i < changes.size(); ++i) {
        if (changes[i].read) continue;
        for (size_t k = i + 1; k < changes.size(); ++k)
            if (changes[k].read) {
                c.Line(c.X(changes[i].frame), c.X(changes[k].frame), top + 4, top + 4, "owed");
                break;
            }
    }
    for (const Change& ch : changes) {
        const double x = c.X(ch.frame);
        c.body += "<g><title>" + Escaped(ch.text + ", " + FrameAt(ch.frame)) + "</title>";
        c.Line(x, x, top + 2, top + kMarks - 2, "flag");
        c.body += "<rect x=\"" + Num(x - 3) + "\" y=\"" + Num(top + 1) +
                  "\" width=\"6\" height=\"6\" class=\"" + (ch.read ? "change read" : "change") +
                  "\"/></g>\n";
    }

    constexpr double kApart = 9; // centre to centre, for two dots of radius 3.5 and their strokes
    const double middle = top + kLane / 2.0;
    int turn = 0; // within a crowd: 0 above, 1 below
    for (size_t i = 0; i < marks.size(); ++i) {
        const Mark& m = marks[i];
        const bool crowdBefore = i > 0 && m.x - marks[i - 1].x < kApart;
        const bool crowdAfter = i + 1 < marks.size() && marks[i + 1].x - m.x < kApart;
        turn = crowdBefore ? 1 - turn : 0;
        const double y = crowdBefore || crowdAfter ? middle + (turn ? 5 : -5) : middle;
        const TimelineInput& in = *m.input;
        std::string tip = Escaped(in.text + ", " + FrameAt(m.frame));
        if (in.nothing)
            tip += "&#10;" +
                   Escaped(in.why.empty() ? "nothing changes on screen" : "nothing changes: " + in.why);
        c.body += "<g><title>" + tip + "</title><circle cx=\"" + Num(m.x) + "\" cy=\"" + Num(y) +
                  "\" r=\"3.5\" class=\"" + (in.nothing ? "input nothing" : "input") + "\"/></g>\n";
    }
    DrawLabels(c, labels, top + kMarks - 2, top + kMarks);
}

// A red stroke across the scenario lane where the plug-in took the character out: the start of that
// frame, where the scenario's bar ends.
void Leaves(Canvas& c, const Timeline& t, double top) {
    std::string before;
    for (const TimelineFrame& f : t.frames) {
        if (f.left) {
            std::string what = "leaves " + (before.empty() ? std::string("its scenario") : before);
            for (const std::string& e : f.events)
                if (e.rfind("leaves ", 0) == 0) what = e;
            const double x = c.X(f.frame);
            c.body += "<g><title>" + Escaped(what + ", " + FrameAt(f.frame)) + "</title><rect x=\"" +
                      Num(x - 4) + "\" y=\"" + Num(top) + "\" width=\"8\" height=\"" + Num(kLane) +
                      "\" class=\"hover\"/>";
            c.Line(x, x, top + 1, top + kLane - 1, "leave");
            c.body += "</g>\n";
        }
        before = f.scenario;
    }
}

// A step in ms that puts no more than about ten ticks on `totalMs`.
int SecondsStep(double totalMs) {
    for (int step : {100, 200, 500, 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000,
                     900000, 1800000, 3600000})
        if (totalMs / step <= 10) return step;
    return 7200000;
}

std::string SecondsLabel(int ms) {
    char b[32];
    std::snprintf(b, sizeof b, "%g s", ms / 1000.0);
    return b;
}

struct Run {
    int from, to;
    std::string value;
};

// Runs of frames in which `key` gives the same non-empty value.
template <typename Key> std::vector<Run> Runs(const Timeline& t, Key key) {
    std::vector<Run> out;
    size_t i = 0;
    while (i < t.frames.size()) {
        std::string v = key(t.frames[i]);
        size_t j = i;
        while (j + 1 < t.frames.size() && key(t.frames[j + 1]) == v) ++j;
        if (!v.empty()) out.push_back({t.frames[i].frame, t.frames[j].frame, v});
        i = j + 1;
    }
    return out;
}

// An effect of a moment, a diamond where the text tells it, rather than one that lasts, a bar.
bool Momentary(const TimelineEffect& e) {
    using Kind = TimelineEffect::Kind;
    return e.told &&
           (e.kind == Kind::StaminaRefill || e.kind == Kind::SleepCores || e.kind == Kind::HorseCleaning);
}

// What an effect of a moment is for, as its label says it before its lines.
const char* MomentName(TimelineEffect::Kind kind) {
    switch (kind) {
    case TimelineEffect::Kind::StaminaRefill:
        return "lean";
    case TimelineEffect::Kind::SleepCores:
        return "sleep";
    default:
        return "horse cleaning";
    }
}

// The lines of effects close together, each once, after what they are for: lines alike but for
// their last word on one, as the text eases a value ("lean: stamina core set to 61 ... 64, 4 times").
std::vector<std::string> EffectLines(const std::vector<const TimelineEffect*>& effects) {
    struct Group {
        TimelineEffect::Kind kind;
        std::string stem, first, last;
        int count = 0;
    };
    std::vector<Group> groups;
    for (const TimelineEffect* e : effects) {
        const size_t cut = e->line.rfind(' ') + 1; // 0 for a line of one word
        const std::string stem = e->line.substr(0, cut), word = e->line.substr(cut);
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.kind == e->kind && x.stem == stem; });
        if (g == groups.end()) groups.push_back({e->kind, stem, word, word, 0}), g = groups.end() - 1;
        g->last = word;
        ++g->count;
    }
    std::vector<std::string> lines;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        const bool named = i == 0 || groups[i - 1].kind != g.kind;
        lines.push_back((named ? std::string(MomentName(g.kind)) + ": " : "") + g.stem + g.first +
                        (g.last == g.first ? "" : " ... " + g.last) +
                        (g.count > 1 ? ", " + std::to_string(g.count) + " times" : ""));
    }
    return lines;
}

// The lane of the world options and the effects the plug-in applies. Those that last (the music
// flag while it is on, washing, gun cleaning, the piano camera) are bars, a track for each, named
// inside or on a leader; those of a moment (a core set, a horse cleaned) are diamonds on the track
// under them, with the timeline's lines on a label, those close together on one, a line a row.
void Effects(Canvas& c, const Timeline& t) {
    using Kind = TimelineEffect::Kind;
    auto has = [](const TimelineFrame& f, Kind kind) {
        return std::any_of(f.effects.begin(), f.effects.end(),
                           [&](const TimelineEffect& e) { return e.kind == kind; });
    };
    // What each lasting effect is called on its bar.
    const struct {
        Kind kind;
        const char* name; // empty: the timeline's own line, the music flag's
    } kLasting[] = {{Kind::MusicFlag, ""},
                    {Kind::Washing, "washing"},
                    {Kind::GunCleaning, "gun cleaning"},
                    {Kind::PianoCamera, "piano camera"}};
    struct Track {
        Kind kind;
        std::vector<Run> runs;
    };
    std::vector<Track> tracks;
    for (const auto& l : kLasting) {
        std::vector<Run> runs = Runs(t, [&](const TimelineFrame& f) {
            if (l.kind == Kind::MusicFlag) return f.musicFlag;
            return std::string(has(f, l.kind) ? l.name : "");
        });
        if (!runs.empty()) tracks.push_back({l.kind, std::move(runs)});
    }
    struct Moment {
        int frame;
        double x;
        std::vector<const TimelineEffect*> effects;
    };
    std::vector<Moment> moments;
    const double half = std::min((c.X(2) - c.X(1)) / 2, 6.0);
    for (const TimelineFrame& f : t.frames) {
        Moment m{f.frame, c.X(f.frame) + half, {}};
        for (const TimelineEffect& e : f.effects)
            if (Momentary(e)) m.effects.push_back(&e);
        if (!m.effects.empty()) moments.push_back(std::move(m));
    }

    constexpr double kTrack = 20; // a bar of 16 and its space
    const double band = tracks.size() * kTrack + (moments.empty() ? 0 : kTrack);
    std::vector<Label> labels;
    std::vector<std::vector<bool>> inside(tracks.size());
    for (size_t k = 0; k < tracks.size(); ++k)
        for (const Run& r : tracks[k].runs) {
            const double x = c.X(r.from), w = std::max(c.X(r.to + 1) - x, 1.5);
            inside[k].push_back(w >= SvgTextWidth(r.value, kLabelPx) + 8);
            const double in = std::min(w / 2, 3.0);
            if (!inside[k].back()) labels.push_back({x + in, x + w - in, {r.value}, "mark"});
        }
    constexpr double kNear = 14; // diamonds nearer than this share a label
    for (size_t i = 0; i < moments.size();) {
        size_t j = i;
        std::vector<const TimelineEffect*> effects = moments[i].effects;
        while (j + 1 < moments.size() && moments[j + 1].x - moments[j].x < kNear)
            ++j, effects.insert(effects.end(), moments[j].effects.begin(), moments[j].effects.end());
        labels.push_back({moments[i].x, moments[j].x, EffectLines(effects), "mark effect"});
        i = j + 1;
    }
    const int rows = PlaceLabels(labels, c.left, c.left + kPlot + kRightPad - 4);
    const double height = std::max(kLane, band + 2);
    const double top = c.Lane("effects and options", rows ? height + rows * kRow + 4 : height);
    if (tracks.empty() && moments.empty())
        c.Text(c.left + 6, top + kLane - 7, "the plug-in applies no effect or world option in this session",
               "note", kNotePx);

    for (size_t k = 0; k < tracks.size(); ++k) {
        const double y = top + 3 + k * kTrack;
        for (size_t i = 0; i < tracks[k].runs.size(); ++i) {
            const Run& r = tracks[k].runs[i];
            const double x = c.X(r.from), w = std::max(c.X(r.to + 1) - x, 1.5);
            // The tooltip tells the timeline's lines of the run.
            std::string tip = Escaped(r.value + ", " + FrameSpan(r.from, r.to));
            for (int f = r.from; f <= r.to; ++f)
                for (const TimelineEffect& e : t.frames[static_cast<size_t>(f - 1)].effects)
                    if (e.told && e.kind == tracks[k].kind)
                        tip += "&#10;" + Escaped(FrameAt(f) + ": " + e.line);
            c.body += "<g><title>" + tip + "</title><rect x=\"" + Num(x) + "\" y=\"" + Num(y) +
                      "\" width=\"" + Num(w) + "\" height=\"" + Num(kTrack - 4) + "\" class=\"lasting\"/>";
            if (inside[k][i]) c.body += c.TextElement(x + 4, y + kTrack - 8, r.value, "in", kLabelPx);
            c.body += "</g>\n";
        }
    }
    const double middle = top + tracks.size() * kTrack + kTrack / 2 + 1;
    for (const Moment& m : moments) {
        std::string tip = Escaped(FrameAt(m.frame));
        for (const TimelineEffect* e : m.effects) tip += "&#10;" + Escaped(e->line);
        c.body += "<g><title>" + tip + "</title><path d=\"M" + Num(m.x) + " " + Num(middle - 5) +
                  "l4.5 5-4.5 5-4.5-5z\" class=\"moment\"/></g>\n";
    }
    DrawLabels(c, labels, top + band - 1, top + height + 2);
}

// A lane of bars, one a run. A bar's name goes inside it where it fits; where it does not and
// `named`, in a row under the lane on a leader from the bar; else the tooltip alone tells it.
template <typename Key>
void Bars(Canvas& c, const Timeline& t, const std::string& name, const char* cls, Key key, bool labelled,
          bool named) {
    const std::vector<Run> runs = Runs(t, key);
    std::vector<Label> outside;
    std::vector<bool> inside;
    for (const Run& r : runs) {
        const double x = c.X(r.from), w = std::max(c.X(r.to + 1) - x, 1.5);
        inside.push_back(labelled && w >= SvgTextWidth(r.value, kLabelPx) + 8);
        if (named && !inside.back()) {
            const double in = std::min(w / 2, 3.0);
            outside.push_back({x + in, x + w - in, {r.value}, "mark"});
        }
    }
    const int rows = PlaceLabels(outside, c.left, c.left + kPlot + kRightPad - 4);
    const double top = c.Lane(name, rows ? kLane + rows * kRow + 4 : kLane);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        const double x = c.X(r.from), w = std::max(c.X(r.to + 1) - x, 1.5), y = top + 3;
        c.body += "<g><title>" + Escaped(r.value + ", " + FrameSpan(r.from, r.to)) + "</title><rect x=\"" +
                  Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(kLane - 6) +
                  "\" class=\"" + cls + "\"/>";
        if (inside[i]) c.body += c.TextElement(x + 4, y + kLane - 10, r.value, "in", kLabelPx);
        c.body += "</g>\n";
    }
    DrawLabels(c, outside, top + kLane - 3, top + kLane + 2);
}

// `text` broken at spaces into lines no wider than `width` at `px`.
std::vector<std::string> Wrapped(const std::string& text, double px, double width) {
    std::vector<std::string> lines{""};
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        if (!lines.back().empty() && SvgTextWidth(longer, px) > width)
            lines.push_back(word);
        else
            lines.back() = longer;
        at = end + 1;
    }
    return lines;
}

} // namespace

double SvgTextWidth(std::string_view text, double px) {
    double em = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if ((c & 0xC0) != 0x80) em += 1.0; // a character past ASCII, by its first byte
        } else if (std::strchr("mwMW%@", c)) {
            em += 1.06;
        } else if ((c >= 'A' && c <= 'Z') || std::strchr("&=+<>#~", c)) {
            em += 0.84;
        } else if (std::strchr("fijlrt.,:;'|!()[]{}/\\- ", c)) {
            em += 0.44;
        } else if (std::strchr("\"_*^?", c)) {
            em += 0.6;
        } else {
            em += 0.66;
        }
    }
    return em * px;
}

std::string ShortReason(const TimelineInput& in) {
    // The why-lines as the timeline words them, by a phrase each holds.
    static const struct {
        const char* phrase;
        const char* reason;
    } kShort[] = {
        {"inside a wait", "the script waits"},
        {"sleeps until", "asleep"},
        {"no prompt on screen answers", "no prompt for it"},
        {"so no key opens a menu", "no hotkey set"},
        {"is not the hotkey", "not the hotkey"},
        {"left its scenario", "left its scenario"},
        {"uses no scenario", "no scenario"},
        {"is not a scenario the menus know", "no menu here"},
        {"is leaving the scenario", "leaving"},
        {"sleep budget is spent", "sleep budget spent"},
        {"only on a gamepad", "gamepad only"},
        {"menu is on screen already", "menu open already"},
    };
    if (in.why.empty()) return "nothing changed";
    for (const auto& s : kShort)
        if (in.why.find(s.phrase) != std::string::npos) return s.reason;
    return in.why.substr(0, in.why.find_first_of(":;("));
}

std::string TimelineSvg(const Timeline& t, const std::string& title) {
    Canvas c;
    c.frames = std::max<int>(1, static_cast<int>(t.frames.size()));

    std::vector<const TimelinePrompt*> lanes;
    for (const TimelinePrompt& p : t.prompts) {
        bool ever = false;
        for (const TimelineFrame& f : t.frames)
            ever = ever || std::find(f.shown.begin(), f.shown.end(), p.handle) != f.shown.end();
        if (ever) lanes.push_back(&p);
    }
    auto laneName = [](const TimelinePrompt& p) {
        return "\"" + p.label + "\" [" + p.control + "]" + (p.name.empty() ? "" : "  " + p.name);
    };
    // The lane names' column as wide as the widest.
    double names = SvgTextWidth("screen faded out", kLanePx);
    for (const TimelinePrompt* p : lanes) names = std::max(names, SvgTextWidth(laneName(*p), kLanePx));
    c.left = std::max(200.0, 8 + names + 14);
    const double width = c.left + kPlot + kRightPad;

    // The title, then the summary beside it or under it, as wide as the picture lets it.
    std::string head = c.TextElement(8, 20, title, "title", kTitlePx, "start", true) + "\n";
    const std::string summary = FormatSummary(t.summary);
    const double summaryX = SvgTextWidth(title, kTitlePx) * 1.1 + 20 <= c.left ? c.left : 8;
    double y = summaryX == 8 ? 38 : 20;
    for (const std::string& line :
         Wrapped(summary.substr(0, summary.size() - 1), kNotePx, width - summaryX - 8)) {
        head += c.TextElement(summaryX, y, line, "note", kNotePx) + "\n";
        y += 16;
    }
    c.top = c.bottom = y + 20;

    Inputs(c, t);
    for (const TimelinePrompt* p : lanes) {
        const std::string text = "\"" + p->label + "\" [" + p->control + "]";
        Bars(
            c, t, laneName(*p), "prompt",
            [&](const TimelineFrame& f) {
                return std::find(f.shown.begin(), f.shown.end(), p->handle) != f.shown.end() ? text : "";
            },
            true, false);
    }
    if (lanes.empty()) {
        const double top = c.Lane("prompts", kLane);
        c.Text(c.left + 6, top + kLane - 7, "no prompt is shown in this session", "note", kNotePx);
    }
    const double scenarioTop = c.bottom;
    Bars(
        c, t, "scenario in use", "scenario", [](const TimelineFrame& f) { return f.scenario; }, true, true);
    Leaves(c, t, scenarioTop);
    Effects(c, t);
    Bars(
        c, t, "script waits", "wait",
        [](const TimelineFrame& f) { return std::string(f.waiting ? "waiting" : ""); }, false, false);
    Bars(
        c, t, "screen faded out", "fade",
        [](const TimelineFrame& f) { return std::string(f.faded ? "faded out" : ""); }, false, false);
    Bars(
        c, t, "clock hour", "hour",
        [](const TimelineFrame& f) {
            return f.hour < 0 ? std::string() : (f.hour < 10 ? "0" : "") + std::to_string(f.hour) + ":00";
        },
        true, false);
    Bars(
        c, t, "sleeping", "sleep",
        [](const TimelineFrame& f) { return std::string(f.sleeping ? "sleeping" : ""); }, false, false);

    // The frame axis over the lanes: about ten ticks, each a rule down through them.
    const double bottom = c.bottom;
    int step = 1;
    for (int scale = 1; c.frames / step > 10; scale *= 10)
        for (int m : {1, 2, 5})
            if (c.frames / step > 10) step = m * scale;
    std::string axis = c.TextElement(8, c.top - 10, "frame", "lane", kLanePx) + "\n";
    for (int f = 1; f <= c.frames; f += step) {
        const double x = c.X(f);
        axis += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + Num(c.top - 6) + "\" y2=\"" +
                Num(bottom) + "\" class=\"tick\"/>";
        axis += c.TextElement(x, c.top - 10, std::to_string(f), "axis", kAxisPx, "middle") + "\n";
    }
    // The game time under them, from the start of frame 1 to the end of the last.
    const double totalMs = static_cast<double>(c.frames) * frameMs;
    const int msStep = SecondsStep(totalMs);
    axis += "<line x1=\"" + Num(c.left) + "\" x2=\"" + Num(c.left + kPlot) + "\" y1=\"" + Num(bottom) +
            "\" y2=\"" + Num(bottom) + "\" class=\"base\"/>";
    axis += c.TextElement(8, bottom + 17, "game time", "lane", kLanePx) + "\n";
    for (int ms = 0; ms <= totalMs; ms += msStep) {
        const double x = c.XMs(ms);
        axis += "<line x1=\"" + Num(x) + "\" x2=\"" + Num(x) + "\" y1=\"" + Num(bottom) + "\" y2=\"" +
                Num(bottom + 5) + "\" class=\"base\"/>";
        axis += c.TextElement(x, bottom + 17, SecondsLabel(ms), "axis secs", kAxisPx, "middle") + "\n";
    }

    // What the marks mean, one entry after another, on as many lines as they take.
    bool changed = false, read = false, moment = false;
    for (const Change& ch : Changes(t)) (ch.read ? read : changed) = true;
    for (const TimelineFrame& f : t.frames)
        moment = moment || std::any_of(f.effects.begin(), f.effects.end(), Momentary);
    struct Entry {
        std::string glyph; // drawn at (0, 0), the middle of its 12 px
        const char* text;
    };
    std::vector<Entry> entries = {
        {"<circle cx=\"0\" cy=\"0\" r=\"3.5\" class=\"input\"/>", "an input the menus answered"},
        {"<circle cx=\"0\" cy=\"0\" r=\"3.5\" class=\"input nothing\"/>",
         "an input that changed nothing on screen, and why"},
        {"<line x1=\"0\" x2=\"0\" y1=\"-7\" y2=\"7\" class=\"leave\"/>",
         "the plug-in takes the character out of its scenario"}};
    if (changed)
        entries.push_back({"<rect x=\"-3\" y=\"-3\" width=\"6\" height=\"6\" class=\"change\"/>",
                           "the session edits Orv.ini or the language"});
    if (read)
        entries.push_back({"<rect x=\"-3\" y=\"-3\" width=\"6\" height=\"6\" class=\"change read\"/>",
                           "the plug-in reads Orv.ini again"});
    if (moment)
        entries.push_back({"<path d=\"M0 -5l4.5 5-4.5 5-4.5-5z\" class=\"moment\"/>",
                           "an effect or a world option the plug-in applies, at once"});
    std::string legend;
    double lx = c.left, ly = bottom + 42;
    for (const Entry& e : entries) {
        const double w = 12 + SvgTextWidth(e.text, kNotePx);
        if (lx > c.left && lx + w > width - 8) lx = c.left, ly += 18;
        legend += "<g transform=\"translate(" + Num(lx + 4) + " " + Num(ly - 4) + ")\">" + e.glyph + "</g>";
        legend += c.TextElement(lx + 12, ly, e.text, "note", kNotePx) + "\n";
        lx += w + 18;
    }

    const double picWidth = std::max(width, c.right + 8), height = ly + kFoot;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(picWidth) + "\" height=\"" +
           Num(height) + "\" viewBox=\"0 0 " + Num(picWidth) + " " + Num(height) + "\">\n";
    svg +=
        "<style>text{font-family:'DejaVu Sans',Verdana,sans-serif;fill:#222}"
        ".axis{fill:#666}.note{fill:#777}.in{fill:#fff}"
        ".tick{stroke:#ddd;stroke-width:1}.rule{stroke:#eee;stroke-width:1}.base{stroke:#999;stroke-width:1}"
        ".prompt{fill:#3b6ea8}.scenario{fill:#5a8f3c;stroke:#fff;stroke-width:1}.wait{fill:#c98a1b}"
        ".fade{fill:#333}.hour{fill:#7a5ca8;stroke:#fff;stroke-width:1}.sleep{fill:#2c3e70}"
        ".input{fill:#222;stroke:#222;stroke-width:1.5}.input.nothing{fill:#fff;stroke:#d0302a}"
        ".mark.nothing{fill:#c0281f}.mark.edit{fill:#17707a}"
        ".stem{stroke:#aaa;stroke-width:1}.flag{stroke:#17707a;stroke-width:1.5}"
        ".change{fill:#17707a;stroke:#17707a}.change.read{fill:#fff}"
        ".owed{stroke:#17707a;stroke-width:1;stroke-dasharray:3 2}"
        ".moment{fill:#b5562a;stroke:#fff;stroke-width:1}.lasting{fill:#d98a5a}.mark.effect{fill:#8a3b17}"
        ".leave{stroke:#d0302a;stroke-width:2.5}.hover{fill:#fff;fill-opacity:0}</style>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    svg += head;
    svg += axis;
    svg += c.body;
    svg += legend;
    svg += "</svg>\n";
    return svg;
}

} // namespace sim
