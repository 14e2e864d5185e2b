#include "cli/timeline.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "prompts/prompt_table.h"

namespace sim::cli {

namespace {

constexpr int kFrameMs = 33; // the substitute host's frame

// A record line's words; a quoted text is one word, its quotes kept.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        size_t start = i;
        if (line[i] == '"') {
            i = line.find('"', i + 1);
            i = i == std::string::npos ? line.size() : i + 1;
        } else {
            while (i < line.size() && line[i] != ' ') ++i;
        }
        out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool IsCallHash(const std::string& w) {
    return w.size() == 16 && std::all_of(w.begin(), w.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
           });
}

// "0xD51B784F<INPUT_CONTEXT_Y>" gives the name, an unnamed hash itself.
std::string HashName(const std::string& w) {
    size_t open = w.find('<');
    if (open == std::string::npos || w.back() != '>') return w;
    return w.substr(open + 1, w.size() - open - 2);
}

// "f:3FC00000(1.5)" gives "1.5".
std::string FloatText(const std::string& w) {
    size_t open = w.find('(');
    if (open == std::string::npos) return w;
    size_t close = w.find(')', open);
    return w.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

std::string Unquoted(const std::string& w) {
    if (w.size() >= 2 && w.front() == '"' && w.back() == '"') return w.substr(1, w.size() - 2);
    return w;
}

int Int(const std::string& w) { return static_cast<int>(std::strtol(w.c_str(), nullptr, 10)); }

const char* CoreName(const std::string& index) {
    if (index == "0") return "health";
    if (index == "1") return "stamina";
    if (index == "2") return "dead eye";
    return "core ?";
}

std::string Hour(int h) {
    std::string s = std::to_string(h);
    return (s.size() < 2 ? "0" + s : s) + ":00";
}

// Everything the reading keeps between lines.
struct Reader {
    Timeline t;
    std::map<std::string, std::string> texts; // game text token to its label
    struct PromptFlags {
        bool enabled = false, visible = false;
    };
    std::map<int32_t, PromptFlags> flags;
    std::string scenario;
    int hour = -1;
    bool faded = false;
    int waitingUntil = 0;
    int stepFrame = -1; // the last frame in which the clock was stepped
    bool inSleep = false;
    int sleepStartHour = 0;
    int drawn = -1; // the last RandomInt answer, for the launch that follows it
    std::string pointScenario;
    int created = 0; // prompts created in the current frame
    struct Held {
        std::string value;
        int frame = 0;
    };
    std::map<std::string, Held> held; // effects by what they touch: the last value and frame
};

// The plug-in repeats most effects every frame while they last. A setting (the music flag) is told
// when its value changes; an action (the camera range, washing, a horse cleaned) also when it comes
// back after a frame without it.
enum class Repeat { Setting, Action };

void Changed(Reader& r, TimelineFrame& f, Repeat repeat, const std::string& what,
             const std::string& value = "") {
    auto it = r.held.find(what);
    bool same = it != r.held.end() && it->second.value == value &&
                (repeat == Repeat::Setting || it->second.frame + 1 >= f.frame);
    r.held[what] = {value, f.frame};
    if (!same) f.events.push_back(value.empty() ? what : what + " " + value);
}

void EndSleep(Reader& r, TimelineFrame& f) {
    if (!r.inSleep) return;
    r.inSleep = false;
    int hours = r.hour >= 0 ? (r.hour - r.sleepStartHour + 24) % 24 : 0;
    r.t.summary.hoursSlept += hours;
    f.events.push_back("sleep ends at " + Hour(r.hour) + ": " + std::to_string(hours) + " hours slept");
}

void ReadCall(Reader& r, TimelineFrame& f, const std::vector<std::string>& w) {
    ++f.calls;
    ++r.t.summary.calls;
    const std::string& name = w[2];
    std::vector<std::string> args;
    std::string answer;
    for (size_t i = 3; i < w.size(); ++i) {
        if (w[i] == "=") {
            for (size_t j = i + 1; j < w.size(); ++j) answer += (answer.empty() ? "" : " ") + w[j];
            break;
        }
        args.push_back(w[i]);
    }
    auto arg = [&](size_t i) -> std::string { return i < args.size() ? args[i] : std::string(); };

    if (name == "PromptRegisterBegin") {
        TimelinePrompt p;
        p.handle = Int(answer);
        const size_t order = r.t.prompts.size();
        // Named by the order of creation, so lanes with the same label tell apart.
        if (order < orv::kPromptCount) p.name = orv::ShortPromptName(order);
        r.t.prompts.push_back(p);
        r.flags[p.handle] = {};
        ++r.created;
    } else if (name == "PromptSetControl" || name == "PromptSetText") {
        for (TimelinePrompt& p : r.t.prompts)
            if (p.handle == Int(arg(0))) {
                if (name == "PromptSetControl")
                    p.control = HashName(arg(1));
                else
                    p.label = r.texts[arg(1)];
            }
    } else if (name == "LiteralString") {
        r.texts[answer] = Unquoted(arg(2));
    } else if (name == "PromptSetEnabled") {
        r.flags[Int(arg(0))].enabled = arg(1) != "0";
    } else if (name == "PromptSetVisible") {
        r.flags[Int(arg(0))].visible = arg(1) != "0";
    } else if (name == "ScreenFadeOut") {
        r.faded = true;
        f.events.push_back("screen fades out over " + arg(0) + " ms");
    } else if (name == "ScreenFadeIn") {
        r.faded = false;
        f.events.push_back("screen fades in over " + arg(0) + " ms");
    } else if (name == "RandomInt") {
        r.drawn = Int(answer);
    } else if (name == "CreateScenarioPoint") {
        r.pointScenario = HashName(arg(0));
    } else if (name == "UseScenarioPoint") {
        std::string what = "launch " + r.pointScenario;
        if (r.drawn >= 0) what += ", variant " + std::to_string(r.drawn + 1) + " of 3 drawn";
        f.events.push_back(what);
        r.scenario = r.pointScenario;
        r.drawn = -1;
        ++r.t.summary.launches;
    } else if (name == "ClockHours") {
        int h = Int(answer);
        if (r.inSleep && h != r.hour) f.events.push_back("clock " + Hour(h));
        r.hour = h;
    } else if (name == "AddClockTime") {
        r.stepFrame = f.frame;
        if (!r.inSleep) {
            r.inSleep = true;
            r.sleepStartHour = r.hour < 0 ? 0 : r.hour;
            f.events.push_back("sleep begins at " + Hour(r.sleepStartHour));
        }
    } else if (name == "PostFxStop") {
        EndSleep(r, f);
    } else if (name == "SetCoreValue") {
        Changed(r, f, Repeat::Action, std::string(CoreName(arg(1))) + " core set to", arg(2));
    } else if (name == "CoreOverpower") {
        f.events.push_back(std::string(CoreName(arg(1))) + " core overpowered by " + FloatText(arg(2)));
    } else if (name == "RestoreStamina") {
        f.events.push_back("stamina restored by " + FloatText(arg(1)));
    } else if (name == "WipeDirt") {
        Changed(r, f, Repeat::Action, "dirt wiped off entity " + arg(0));
    } else if (name == "WipeDamageDecals" || name == "WipeDecorations") {
        Changed(r, f, Repeat::Action,
                std::string(name == "WipeDecorations" ? "decorations" : "damage decals") +
                    " wiped off entity " + arg(0));
    } else if (name == "SetWeaponWear") {
        Changed(r, f, Repeat::Action, "weapon " + arg(0) + " wear set to", FloatText(arg(1)));
    } else if (name == "CamOrbitRange") {
        Changed(r, f, Repeat::Action, "camera orbit range", FloatText(arg(0)) + " to " + FloatText(arg(1)));
    } else if (name == "SetAudioFlag") {
        Changed(r, f, Repeat::Setting, "audio flag " + Unquoted(arg(0)), arg(1) == "0" ? "off" : "on");
    } else if (name == "SetAttributePoints") {
        Changed(r, f, Repeat::Action, "horse " + arg(0) + " attribute " + arg(1) + " set to", arg(2));
    } else if (name == "HolsterWeapon") {
        f.events.push_back("weapon holstered");
    }
}

void ReadLine(Reader& r, TimelineFrame& f, const std::vector<std::string>& w) {
    if (w.size() >= 3 && IsCallHash(w[1])) return ReadCall(r, f, w);
    const std::string& what = w[1];
    if (what == "event" && w.size() >= 3) {
        std::string text;
        for (size_t i = 2; i < w.size(); ++i) text += (text.empty() ? "" : " ") + w[i];
        if (w[2] == "scenario") {
            r.scenario = w.size() > 3 && w[3] != "none" ? w[3] : "";
            return;
        }
        if (w[2] == "hour" && w.size() > 3) r.hour = Int(w[3]);
        f.events.push_back("session: " + text);
    } else if (what == "wait" && w.size() >= 3) {
        int ms = Int(w[2]);
        if (ms == 0) return;
        ++r.t.summary.waits;
        r.waitingUntil = f.frame + (ms + kFrameMs - 1) / kFrameMs;
        f.events.push_back("script waits " + w[2] + " ms");
    } else if (what == "restart") {
        f.events.push_back("host restarts the script");
    }
}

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
std::string Wrapped(const std::string& line, size_t indent) {
    constexpr size_t kWidth = 110;
    if (line.size() <= kWidth) return line + "\n";
    std::string out, current;
    size_t at = 0;
    while (at <= line.size()) {
        size_t bar = line.find(" | ", at);
        std::string piece = line.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (!current.empty() && current.size() + 3 + piece.size() > kWidth) {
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

} // namespace

const TimelinePrompt* FindPrompt(const Timeline& t, int32_t handle) {
    for (const TimelinePrompt& p : t.prompts)
        if (p.handle == handle) return &p;
    return nullptr;
}

Timeline BuildTimeline(const std::string& record, int frames, int startHour) {
    Reader r;
    r.hour = startHour;
    r.t.summary.frames = frames;
    r.t.frames.resize(static_cast<size_t>(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i) r.t.frames[static_cast<size_t>(i)].frame = i + 1;

    std::istringstream in(record);
    std::string line;
    int current = 0;
    auto finish = [&](int upTo) {
        // Frames up to `upTo` are done: their state is what the lines so far left.
        for (; current < upTo && current < frames; ++current) {
            TimelineFrame& f = r.t.frames[static_cast<size_t>(current)];
            if (r.created > 0 && current + 1 == f.frame) {
                f.events.insert(f.events.begin(),
                                "script starts: " + std::to_string(r.created) + " prompts created");
                r.created = 0;
            }
            for (const TimelinePrompt& p : r.t.prompts)
                if (r.flags[p.handle].enabled && r.flags[p.handle].visible) f.shown.push_back(p.handle);
            f.scenario = r.scenario;
            f.hour = r.hour;
            f.faded = r.faded;
            f.waiting = f.frame < r.waitingUntil;
            f.sleeping = r.stepFrame == f.frame;
        }
    };
    TimelineFrame outside; // frame 0 and the unload after the last frame
    while (std::getline(in, line)) {
        std::vector<std::string> w = Words(line);
        if (w.size() < 2) continue;
        int frame = Int(w[0]);
        finish(frame - 1);
        bool inRange = frame >= 1 && frame <= frames;
        ReadLine(r, inRange ? r.t.frames[static_cast<size_t>(frame - 1)] : outside, w);
    }
    finish(frames);
    if (r.inSleep && frames > 0) EndSleep(r, r.t.frames.back());
    return r.t;
}

std::string FormatSummary(const TimelineSummary& s) {
    auto plural = [](long long n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return plural(s.frames, "frame", "frames") + ", " +
           plural(static_cast<long long>(s.calls), "native call", "native calls") + ", " +
           plural(s.waits, "wait", "waits") + ", " + plural(s.launches, "launch", "launches") + ", " +
           plural(s.hoursSlept, "hour slept", "hours slept") + "\n";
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
    for (const Block& b : blocks) {
        std::string head = b.last == b.frame
                               ? "frame " + std::to_string(b.frame)
                               : "frames " + std::to_string(b.frame) + "-" + std::to_string(b.last);
        head.resize(std::max<size_t>(head.size() + 2, 12), ' ');
        for (size_t i = 0; i < b.items.size(); ++i)
            out += Wrapped((i == 0 ? head : std::string(head.size(), ' ')) + b.items[i], head.size() + 9);
    }
    out += FormatSummary(t.summary);
    return out;
}

} // namespace sim::cli
