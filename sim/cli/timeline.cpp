#include "cli/timeline.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>

#include "config/settings.h"
#include "driver/host.h"
#include "host/native_table.h"
#include "prompts/prompt_table.h"
#include "record/line.h"

namespace sim::cli {

namespace {

using record::Int;
using record::Line;
using record::Shown;
using record::Value;
using record::What;

// A number of a session event, read in decimal.
int EventNumber(const std::string& w) { return static_cast<int>(std::strtol(w.c_str(), nullptr, 10)); }

const char* CoreName(const Value& index) {
    switch (index.wide ? -1 : Int(index)) {
    case 0:
        return "health";
    case 1:
        return "stamina";
    case 2:
        return "dead eye";
    default:
        return "core ?";
    }
}

std::string Hour(int h) {
    std::string s = std::to_string(h);
    return (s.size() < 2 ? "0" + s : s) + ":00";
}

// Everything the reading keeps between lines.
struct Reader {
    Timeline t;
    std::map<int, std::string> texts; // a game text's token to its label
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

void ReadCall(Reader& r, TimelineFrame& f, const Line& call) {
    ++f.calls;
    ++r.t.summary.calls;
    using orv::native::N;
    using orv::native::NativeHash;
    // The words as the record shows them, or as numbers (handles, flags) and tokens; a call with fewer
    // words than its row reads the missing ones as empty, 0 and no token.
    auto shown = [&](size_t i) { return i < call.args.size() ? Shown(call.args[i]) : std::string(); };
    auto number = [&](size_t i) {
        return i < call.args.size() && !call.args[i].wide ? Int(call.args[i]) : 0;
    };
    auto token = [&](size_t i) { return i < call.args.size() ? call.args[i].token : 0; };
    auto core = [&](size_t i) {
        return std::string(i < call.args.size() ? CoreName(call.args[i]) : "core ?");
    };
    const int answer = call.answer.empty() ? 0 : Int(call.answer[0]);

    switch (call.hash) {
    case NativeHash(N::PromptRegisterBegin): {
        TimelinePrompt p;
        p.handle = answer;
        const size_t order = r.t.prompts.size();
        // Named by the order of creation, so lanes with the same label tell apart.
        if (order < orv::kPromptCount) p.name = orv::ShortPromptName(order);
        r.t.prompts.push_back(p);
        r.flags[p.handle] = {};
        ++r.created;
        break;
    }
    case NativeHash(N::PromptSetControl):
        for (TimelinePrompt& p : r.t.prompts)
            if (p.handle == number(0)) p.control = shown(1);
        break;
    case NativeHash(N::PromptSetText):
        for (TimelinePrompt& p : r.t.prompts)
            if (p.handle == number(0)) p.label = r.texts[token(1)];
        break;
    case NativeHash(N::LiteralString):
        r.texts[call.answer.empty() ? 0 : call.answer[0].token] = shown(2);
        break;
    case NativeHash(N::PromptSetEnabled):
        r.flags[number(0)].enabled = number(1) != 0;
        break;
    case NativeHash(N::PromptSetVisible):
        r.flags[number(0)].visible = number(1) != 0;
        break;
    case NativeHash(N::ScreenFadeOut):
        r.faded = true;
        f.events.push_back("screen fades out over " + shown(0) + " ms");
        break;
    case NativeHash(N::ScreenFadeIn):
        r.faded = false;
        f.events.push_back("screen fades in over " + shown(0) + " ms");
        break;
    case NativeHash(N::RandomInt):
        r.drawn = answer;
        break;
    case NativeHash(N::CreateScenarioPoint):
        r.pointScenario = shown(0);
        break;
    case NativeHash(N::UseScenarioPoint): {
        std::string what = "launch " + r.pointScenario;
        if (r.drawn >= 0) what += ", variant " + std::to_string(r.drawn + 1) + " of 3 drawn";
        f.events.push_back(what);
        r.scenario = r.pointScenario;
        r.drawn = -1;
        ++r.t.summary.launches;
        break;
    }
    case NativeHash(N::ClockHours):
        if (r.inSleep && answer != r.hour) f.events.push_back("clock " + Hour(answer));
        r.hour = answer;
        break;
    case NativeHash(N::AddClockTime):
        r.stepFrame = f.frame;
        if (!r.inSleep) {
            r.inSleep = true;
            r.sleepStartHour = r.hour < 0 ? 0 : r.hour;
            f.events.push_back("sleep begins at " + Hour(r.sleepStartHour));
        }
        break;
    case NativeHash(N::PostFxStop):
        EndSleep(r, f);
        break;
    case NativeHash(N::SetCoreValue):
        Changed(r, f, Repeat::Action, core(1) + " core set to", shown(2));
        break;
    case NativeHash(N::CoreOverpower):
        f.events.push_back(core(1) + " core overpowered by " + shown(2));
        break;
    case NativeHash(N::RestoreStamina):
        f.events.push_back("stamina restored by " + shown(1));
        break;
    case NativeHash(N::WipeDirt):
        Changed(r, f, Repeat::Action, "dirt wiped off entity " + shown(0));
        break;
    case NativeHash(N::WipeDamageDecals):
        Changed(r, f, Repeat::Action, "damage decals wiped off entity " + shown(0));
        break;
    case NativeHash(N::WipeDecorations):
        Changed(r, f, Repeat::Action, "decorations wiped off entity " + shown(0));
        break;
    case NativeHash(N::SetWeaponWear):
        Changed(r, f, Repeat::Action, "weapon " + shown(0) + " wear set to", shown(1));
        break;
    case NativeHash(N::CamOrbitRange):
        Changed(r, f, Repeat::Action, "camera orbit range", shown(0) + " to " + shown(1));
        break;
    case NativeHash(N::SetAudioFlag):
        Changed(r, f, Repeat::Setting, "audio flag " + shown(0), number(1) == 0 ? "off" : "on");
        break;
    case NativeHash(N::SetAttributePoints):
        Changed(r, f, Repeat::Action, "horse " + shown(0) + " attribute " + shown(1) + " set to", shown(2));
        break;
    case NativeHash(N::HolsterWeapon):
        f.events.push_back("weapon holstered");
        break;
    default:
        break;
    }
}

void ReadEntry(Reader& r, TimelineFrame& f, const Line& line) {
    switch (line.what) {
    case What::Call:
        return ReadCall(r, f, line);
    case What::Event: {
        const std::vector<std::string>& w = line.words;
        if (w.empty()) return;
        if (w[0] == "scenario") {
            r.scenario = w.size() > 1 && w[1] != "none" ? w[1] : "";
            return;
        }
        if (w[0] == "hour" && w.size() > 1) r.hour = EventNumber(w[1]);
        std::string text;
        for (const std::string& word : w) text += (text.empty() ? "" : " ") + word;
        // A key by the name Orv.ini takes for it, beside its code: "key 71 (G) tap".
        char name[orv::kKeyNameBytes];
        if (w[0] == "key" && w.size() == 3 && orv::KeyNameOfCode(EventNumber(w[1]), name))
            text = "key " + w[1] + " (" + name + ") " + w[2];
        f.events.push_back("session: " + text);
        return;
    }
    case What::Wait: {
        const int ms = static_cast<int>(line.number);
        if (ms == 0) return;
        ++r.t.summary.waits;
        r.waitingUntil = f.frame + (ms + frameMs - 1) / frameMs;
        f.events.push_back("script waits " + std::to_string(line.number) + " ms");
        return;
    }
    case What::Restart:
        f.events.push_back("host restarts the script");
        return;
    default:
        return;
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
    Line line;
    for (std::string_view rest = record; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (!record::ReadLine(text, line)) continue; // not a line of the record
        finish(line.frame - 1);
        const bool inRange = line.frame >= 1 && line.frame <= frames;
        ReadEntry(r, inRange ? r.t.frames[static_cast<size_t>(line.frame - 1)] : outside, line);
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
