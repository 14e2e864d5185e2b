// The timeline as text: each frame's block, long lines of prompts wrapped, and the summary.
#include <algorithm>
#include <string>

#include "driver/host.h"
#include "timeline/timeline.h"

namespace sim {

namespace {

std::string ShownText(const Timeline& t, const std::vector<int32_t>& shown) {
    if (shown.empty()) return "prompts: none";
    std::string s = "prompts:";
    for (size_t i = 0; i < shown.size(); ++i) {
        const TimelinePrompt* p = FindPrompt(t, shown[i]);
        s += i == 0 ? " " : " | ";
        s += "\"" + (p ? p->label : std::string("?")) + "\" [" + (p ? p->control : std::string("?")) + "]";
    }
    return s;
}

// A long list of prompts goes on over several lines, each prompt whole, under the first one.
// Roughly the columns a UTF-8 text takes on a terminal: one a character, two for a character from
// U+1000 on, where the wide letters of Chinese, Japanese and Korean stand.
size_t Columns(const std::string& text) {
    size_t columns = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue; // a continuation byte
        columns += c >= 0xE1 ? 2 : 1;
    }
    return columns;
}

std::string Wrapped(const std::string& line, size_t indent) {
    constexpr size_t kWidth = 110;
    if (Columns(line) <= kWidth) return line + "\n";
    std::string out, current;
    size_t at = 0;
    while (at <= line.size()) {
        size_t bar = line.find(" | ", at);
        std::string piece = line.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (!current.empty() && Columns(current) + 3 + Columns(piece) > kWidth) {
            out += current + " |\n";
            current = std::string(indent, ' ') + piece;
        } else {
            current += (current.empty() ? "" : " | ") + piece;
        }
        if (bar == std::string::npos) break;
        at = bar + 3;
    }
    return out + current + "\n";
}

std::string BudgetText(const BudgetReading& r) {
    std::string s =
        "; sleep budget " + std::to_string(r.hoursSlept) + " of " + std::to_string(kBudgetHours) + " hours";
    if (!BudgetSpent(r)) return s;
    s += ", spent: the bed menu opens again once the game timer passes " +
         std::to_string(BudgetOpensAfterMs(r));
    const int frame = BudgetOpensAtFrame(r);
    return frame ? s + ", from frame " + std::to_string(frame) : s;
}

} // namespace

std::string FormatSummary(const TimelineSummary& s) {
    auto plural = [](long long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return plural(s.frames, "frame", "frames") + ", " +
           plural(static_cast<long long>(s.calls), "native call", "native calls") + ", " +
           plural(s.waits, "wait", "waits") + ", " + plural(s.launches, "launch", "launches") + ", " +
           plural(s.hoursSlept, "hour slept", "hours slept") + BudgetText(s.budget) + "\n";
}

std::string FormatTimeline(const Timeline& t) {
    struct Block {
        int frame = 0, last = 0; // a run of frames when one value moves frame by frame
        std::vector<std::string> items;
    };
    std::vector<Block> blocks;
    std::vector<int32_t> shown;
    std::string scenario;
    for (const TimelineFrame& f : t.frames) {
        Block b{f.frame, f.frame, {}};
        bool launched = false;
        for (const std::string& e : f.events) launched = launched || e.rfind("launch ", 0) == 0;
        launched = launched || f.left;
        if (f.scenario != scenario && !launched)
            b.items.push_back("scenario " + (f.scenario.empty() ? std::string("none") : f.scenario));
        for (const std::string& e : f.events) b.items.push_back(e);
        if (f.shown != shown) b.items.push_back(ShownText(t, f.shown));
        shown = f.shown;
        scenario = f.scenario;
        if (b.items.empty()) continue;
        // An effect easing in (the piano camera) changes only its last word from one frame to the next.
        auto stem = [](const std::string& s) { return s.substr(0, s.rfind(' ') + 1); };
        if (!blocks.empty()) {
            Block& prev = blocks.back();
            const std::string first = prev.items[0].substr(0, prev.items[0].find(" ... "));
            if (prev.items.size() == 1 && b.items.size() == 1 && prev.last + 1 == b.frame &&
                first.find(' ') != std::string::npos && stem(first) == stem(b.items[0]) &&
                first.rfind("session: ", 0) != 0) {
                prev.items[0] = first + " ... " + b.items[0].substr(stem(b.items[0]).size());
                prev.last = b.frame;
                continue;
            }
        }
        blocks.push_back(b);
    }
    std::string out;
    for (const std::string& h : t.header) out += h + "\n";
    if (!t.header.empty()) out += "\n";
    // Each frame by its number and the game time at its start, in one column as wide as the widest.
    auto headOf = [](const Block& b) {
        return (b.last == b.frame ? "frame " + std::to_string(b.frame)
                                  : "frames " + std::to_string(b.frame) + "-" + std::to_string(b.last)) +
               " (" + std::to_string((b.frame - 1) * frameMs) + " ms)";
    };
    size_t width = 0;
    for (const Block& b : blocks) width = std::max(width, headOf(b).size() + 2);
    for (const Block& b : blocks) {
        std::string head = headOf(b);
        head.resize(width, ' ');
        for (size_t i = 0; i < b.items.size(); ++i)
            out += Wrapped((i == 0 ? head : std::string(head.size(), ' ')) + b.items[i], head.size() + 9);
    }
    out += FormatSummary(t.summary);
    return out;
}

} // namespace sim
