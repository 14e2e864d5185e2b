#include "cli/timeline.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "config/settings.h"
#include "context/scenario_catalogue.h"
#include "driver/host.h"
#include "host/keyboard.h"
#include "host/native_table.h"
#include "model/model.h"
#include "plugin/script.h"
#include "prompts/prompt_table.h"
#include "record/line.h"
#include "sessions/names.h"
#include "sessions/words.h"
#include "text/letters.h"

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

// A distance in metres as a person reads it: two decimals at most, trailing zeros dropped (2.75, not
// the float's 2.7500007; the record keeps every bit).
std::string Distance(const Value& v) {
    if (v.kind != 'f' || v.wide) return Shown(v);
    char b[48];
    std::snprintf(b, sizeof b, "%.2f",
                  static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(v.word))));
    std::string s = b;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Hour(int h) {
    std::string s = std::to_string(h);
    return (s.size() < 2 ? "0" + s : s) + ":00";
}

// What the why-lines of a frame's inputs read: the state the frame's pass found, and what it did.
struct Facts {
    bool snapped = false; // the state below has been taken
    std::string scenario; // in use when the pass began, after the session's lines of the frame
    int leftAt = 0;       // the frame in which the plug-in last took the character out of one
    int32_t hotkey = orv::Settings{}.promptsHotkey; // PROMPTS_HOTKEY in effect
    bool budgetSpent = false;
    int32_t hoursSlept = 0, opensAfterMs = 0;
    int opensAtFrame = 0;
    int waitEnd = 0;        // the frame in which a wait the frame is inside ends
    int sleepEnd = 0;       // the frame in which a sleep the frame is inside ends
    int keyboardMouse = -1; // what UsingKeyboardMouse answered, -1 when it was not asked
    bool leaving = false;   // what PedLeavingScenario answered
    bool menuShown = false; // a prompt other than the holster prompt was shown
    bool completed = false; // a prompt completed
    bool screen = false;    // a fade, a launch, a sleep, a weapon put away
};

// A session line the menus answer to, waiting for the frames after it to be read.
struct PendingInput {
    enum class Kind { Key, Release, Press } kind;
    int frame = 0;
    std::size_t event = 0; // its line among the frame's events
    uint32_t code = 0;     // the key code, or the control's hash
    std::string text;
};

// Everything the reading keeps between lines.
struct Reader {
    Timeline t;
    const TimelineSettings* settings = nullptr;
    std::vector<Facts> facts; // facts[i] is frame i + 1's
    std::vector<PendingInput> inputs;
    BudgetReading budget;
    int passes = 0;                                 // of the frame loop since the script last started
    int32_t hotkey = orv::Settings{}.promptsHotkey; // in effect
    std::size_t edits = 0;                          // settings edits the plug-in has taken
    bool settingsHeld = false; // another program holds Orv.ini: a look reads nothing, the edit stays owed
    int leftAt = 0;
    int sleepFrom = 0;                              // the frame in which the running sleep began
    std::vector<std::pair<int, std::string>> later; // lines for frames still to come: wait ends
    std::map<int, std::string> texts;               // a game text's token to its label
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

Facts* FactsOf(Reader& r, int frame) {
    return frame >= 1 && frame <= static_cast<int>(r.facts.size()) ? &r.facts[static_cast<size_t>(frame - 1)]
                                                                   : nullptr;
}

// The state the frame's pass begins with, taken once: at its first call, or when it ends without one.
void Snap(Reader& r, int frame) {
    Facts* f = FactsOf(r, frame);
    if (!f || f->snapped) return;
    f->snapped = true;
    f->scenario = r.scenario;
    f->leftAt = r.leftAt;
    f->hotkey = r.hotkey;
    f->budgetSpent = BudgetSpent(r.budget);
    f->hoursSlept = r.budget.hoursSlept;
    f->opensAfterMs = BudgetOpensAfterMs(r.budget);
    f->opensAtFrame = BudgetOpensAtFrame(r.budget);
}

// A new pass of the frame loop; the plug-in looks at its settings file after every
// kReloadEveryPasses-th, and an edit made before that look counts from the pass after it.
void NewPass(Reader& r, int frame) {
    ++r.passes;
    if (!r.settings || r.settingsHeld || r.passes <= 1 ||
        (r.passes - 1) % static_cast<int>(orv::kReloadEveryPasses) != 0)
        return;
    const auto& edits = r.settings->hotkeyEdits;
    for (; r.edits < edits.size() && edits[r.edits].first <= frame - 1; ++r.edits)
        r.hotkey = edits[r.edits].second;
    if (Facts* f = FactsOf(r, frame)) f->hotkey = r.hotkey;
}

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
    for (int i = r.sleepFrom; i < f.frame; ++i)
        if (Facts* x = FactsOf(r, i)) x->sleepEnd = f.frame;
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
    auto distance = [&](size_t i) { return i < call.args.size() ? Distance(call.args[i]) : std::string(); };
    auto number = [&](size_t i) {
        return i < call.args.size() && !call.args[i].wide ? Int(call.args[i]) : 0;
    };
    auto token = [&](size_t i) { return i < call.args.size() ? call.args[i].token : 0; };
    auto core = [&](size_t i) {
        return std::string(i < call.args.size() ? CoreName(call.args[i]) : "core ?");
    };
    const int answer = call.answer.empty() ? 0 : Int(call.answer[0]);
    Facts none;
    Facts& facts = FactsOf(r, f.frame) ? *FactsOf(r, f.frame) : none;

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
    case NativeHash(N::PromptSetEnabled): {
        r.flags[number(0)].enabled = number(1) != 0;
        const TimelinePrompt* p = FindPrompt(r.t, number(0));
        if (number(1) != 0 && !(p && p->name == "HolsterItem")) facts.menuShown = true;
        break;
    }
    case NativeHash(N::PromptCompleted):
        if (answer != 0) facts.completed = true;
        break;
    case NativeHash(N::UsingKeyboardMouse):
        facts.keyboardMouse = answer != 0;
        break;
    case NativeHash(N::PedLeavingScenario):
        if (answer != 0) facts.leaving = true;
        break;
    case NativeHash(N::ClearTasks):
    case NativeHash(N::ClearTasksNow):
        // The game takes the character out at once; a launch puts it into the new scenario after.
        if (!r.scenario.empty()) {
            f.events.push_back("leaves " + r.scenario + " (" +
                               (call.hash == NativeHash(N::ClearTasks) ? "ClearTasks" : "ClearTasksNow") +
                               ")");
            f.left = true;
            facts.screen = true;
            r.leftAt = f.frame;
        }
        r.scenario.clear();
        break;
    case NativeHash(N::PromptSetVisible):
        r.flags[number(0)].visible = number(1) != 0;
        break;
    case NativeHash(N::ScreenFadeOut):
        facts.screen = true;
        r.faded = true;
        f.events.push_back("screen fades out over " + shown(0) + " ms");
        break;
    case NativeHash(N::ScreenFadeIn):
        facts.screen = true;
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
        facts.screen = true;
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
            facts.screen = true;
            r.inSleep = true;
            r.sleepFrom = f.frame;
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
        Changed(r, f, Repeat::Action, "camera orbit range", distance(0) + " to " + distance(1));
        break;
    case NativeHash(N::SetAudioFlag):
        Changed(r, f, Repeat::Setting, "audio flag " + shown(0), number(1) == 0 ? "off" : "on");
        break;
    case NativeHash(N::SetAttributePoints):
        Changed(r, f, Repeat::Action, "horse " + shown(0) + " attribute " + shown(1) + " set to", shown(2));
        break;
    case NativeHash(N::HolsterWeapon):
        facts.screen = true;
        f.events.push_back("weapon holstered");
        break;
    default:
        break;
    }
}

// A key's code as a session writes it: a number, or a name of the settings file (0 for neither).
uint32_t KeyCode(const std::string& w) {
    uint32_t code = 0;
    std::string ignored;
    return ReadName(NameKind::Key, w, code, ignored) ? code : 0;
}

// A control or scenario as a session or the record writes it: a name, or its hash as 0x....
uint32_t ControlHash(const std::string& w) { return words::HashOrName(w); }

// A control some prompt answers to: only its press is a prompt press.
bool IsPromptControl(uint32_t hash) {
    for (const char* control : orv::kPromptControls)
        if (Joaat(control) == hash) return true;
    return false;
}

void ReadEvent(Reader& r, TimelineFrame& f, const std::vector<std::string>& w) {
    if (w[0] == "scenario") {
        r.scenario = w.size() > 1 && w[1] != "none" ? w[1] : "";
        return;
    }
    if (w[0] == "hour" && w.size() > 1) r.hour = EventNumber(w[1]);
    if (w[0] == "file" && w.size() == 3 && (w[1] == "hold" || w[1] == "free") &&
        orv::SameLetters(w[2].c_str(), "Orv.ini"))
        r.settingsHeld = w[1] == "hold";
    std::string text;
    for (const std::string& word : w) text += (text.empty() ? "" : " ") + word;
    // A key by the name Orv.ini takes for it, beside its code: "key 71 (G) tap".
    char name[orv::kKeyNameBytes];
    if (w[0] == "key" && w.size() == 3 && orv::KeyNameOfCode(static_cast<int32_t>(KeyCode(w[1])), name))
        text = "key " + std::to_string(KeyCode(w[1])) + " (" + name + ") " + w[2];
    f.events.push_back("session: " + text);
    if (w.size() < 2) return;
    PendingInput input{PendingInput::Kind::Key, f.frame, f.events.size() - 1, 0, text};
    if (w[0] == "key" && w.size() == 3 && (w[2] == "tap" || w[2] == "up")) {
        input.code = KeyCode(w[1]);
    } else if (w[0] == "release" && ControlHash(w[1]) == Joaat("INPUT_CONTEXT_X")) {
        input.kind = PendingInput::Kind::Release;
    } else if (w[0] == "press" && IsPromptControl(ControlHash(w[1]))) {
        input.kind = PendingInput::Kind::Press;
        input.code = ControlHash(w[1]);
    } else {
        return;
    }
    r.inputs.push_back(input);
}

void ReadEntry(Reader& r, TimelineFrame& f, const Line& line) {
    BudgetRead(r.budget, line);
    switch (line.what) {
    case What::Call:
        Snap(r, f.frame);
        // Asked once a pass, at its head.
        if (line.hash == orv::native::NativeHash(orv::native::N::PedLeavingScenario)) NewPass(r, f.frame);
        return ReadCall(r, f, line);
    case What::Event:
        if (!line.words.empty()) ReadEvent(r, f, line.words);
        return;
    case What::Wait: {
        const int ms = static_cast<int>(line.number);
        if (ms == 0) return;
        ++r.t.summary.waits;
        r.waitingUntil = f.frame + (ms + frameMs - 1) / frameMs;
        for (int i = f.frame; i < r.waitingUntil; ++i)
            if (Facts* x = FactsOf(r, i)) x->waitEnd = r.waitingUntil;
        r.later.push_back({r.waitingUntil, "script's wait of " + std::to_string(ms) + " ms ends"});
        f.events.push_back("script waits " + std::to_string(line.number) + " ms");
        return;
    }
    case What::Restart:
        r.passes = 0;
        f.events.push_back("host restarts the script");
        return;
    case What::ScriptRegister:
        r.passes = 0;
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

} // namespace

const TimelinePrompt* FindPrompt(const Timeline& t, int32_t handle) {
    for (const TimelinePrompt& p : t.prompts)
        if (p.handle == handle) return &p;
    return nullptr;
}

namespace {

template <std::size_t N> bool InGroup(const std::string& scenario, const char* const (&group)[N]) {
    const uint32_t hash = ControlHash(scenario);
    for (const char* member : group)
        if (Joaat(member) == hash) return true;
    return false;
}

std::string KeyText(int32_t code) {
    char name[orv::kKeyNameBytes];
    return std::to_string(code) + (orv::KeyNameOfCode(code, name) ? " (" + std::string(name) + ")" : "");
}

// Why a tap of the hotkey or a release of INPUT_CONTEXT_X opened no menu, from the state the pass
// found; empty where nothing the simulator sees tells.
std::string WhyNoMenu(const Facts& f, bool release) {
    if (f.waitEnd) return "the script is inside a wait until frame " + std::to_string(f.waitEnd);
    if (f.sleepEnd) return "the character sleeps until frame " + std::to_string(f.sleepEnd);
    if (f.scenario.empty())
        return f.leftAt ? "the character left its scenario in frame " + std::to_string(f.leftAt)
                        : "the character uses no scenario";
    const bool bed = InGroup(f.scenario, orv::kSleepScenariosNames);
    if (!bed && !InGroup(f.scenario, orv::kSeatScenariosNames) &&
        !InGroup(f.scenario, orv::kGroundSitScenariosNames) &&
        !InGroup(f.scenario, orv::kWallLeanScenariosNames) &&
        !InGroup(f.scenario, orv::kRailingLeanScenariosNames))
        return f.scenario + " is not a scenario the menus know (orv-sim names lists them)";
    if (bed && f.leaving) return "the character is leaving the scenario";
    if (bed && f.budgetSpent) {
        std::string s = "the sleep budget is spent: " + std::to_string(f.hoursSlept) +
                        " hours slept; the bed menu opens again once the game timer passes " +
                        std::to_string(f.opensAfterMs);
        return f.opensAtFrame ? s + ", from frame " + std::to_string(f.opensAtFrame) : s;
    }
    if (release && f.keyboardMouse == 1)
        return "keyboard and mouse are in use; the release of INPUT_CONTEXT_X opens a menu only on a gamepad";
    if (f.menuShown) return "the menu is on screen already";
    return "";
}

void Judge(Reader& r) {
    // Backwards, so a line added to a frame's events leaves the places of the inputs before it.
    for (auto it = r.inputs.rbegin(); it != r.inputs.rend(); ++it) {
        const PendingInput& in = *it;
        Facts* f = FactsOf(r, in.frame);
        if (!f) continue;
        TimelineFrame& frame = r.t.frames[static_cast<size_t>(in.frame - 1)];
        static const std::vector<int32_t> noPrompts;
        const std::vector<int32_t>& before =
            in.frame > 1 ? r.t.frames[static_cast<size_t>(in.frame - 2)].shown : noPrompts;
        bool worked = false;
        std::string why;
        if (in.kind == PendingInput::Kind::Press) {
            worked = f->completed || f->screen || frame.shown != before;
            if (!worked && f->waitEnd)
                why = "the script is inside a wait until frame " + std::to_string(f->waitEnd);
            else if (!worked && f->sleepEnd)
                why = "the character sleeps until frame " + std::to_string(f->sleepEnd);
            else if (!worked) {
                bool onScreen = false;
                for (int32_t handle : before) {
                    const TimelinePrompt* p = FindPrompt(r.t, handle);
                    onScreen = onScreen || (p && ControlHash(p->control) == in.code);
                }
                if (!onScreen)
                    why = "no prompt on screen answers to " + in.text.substr(in.text.find(' ') + 1);
            }
        } else {
            worked = frame.shown != before || f->screen;
            // A tap is kept for the release window: a wait that ends within it still lets the gate
            // after it see the tap.
            if (!worked && f->waitEnd &&
                (f->waitEnd - in.frame) * frameMs < static_cast<int>(orv::kReleaseWindowMs)) {
                const TimelineFrame& end = r.t.frames[static_cast<size_t>(
                    std::min<int>(f->waitEnd, static_cast<int>(r.t.frames.size())) - 1)];
                worked = end.shown != before;
            }
            if (!worked && in.kind == PendingInput::Kind::Key) {
                if (static_cast<uint32_t>(f->hotkey) >= orv::kKeyCount)
                    why = "PROMPTS_HOTKEY is " + std::to_string(f->hotkey) + ", so no key opens a menu";
                else if (in.code != static_cast<uint32_t>(f->hotkey))
                    why = "key " + KeyText(static_cast<int32_t>(in.code)) +
                          " is not the hotkey: PROMPTS_HOTKEY is " + KeyText(f->hotkey);
            }
            if (!worked && why.empty()) why = WhyNoMenu(*f, in.kind == PendingInput::Kind::Release);
        }
        if (worked) continue;
        TimelineInput judged{in.text, true, why};
        frame.inputs.insert(frame.inputs.begin(), judged);
        const auto at =
            frame.events.begin() + static_cast<std::ptrdiff_t>(std::min(in.event + 1, frame.events.size()));
        frame.events.insert(at, why.empty() ? "nothing changes on screen" : "nothing changes: " + why);
    }
    // The inputs that worked, for the picture's lane.
    for (const PendingInput& in : r.inputs) {
        if (!FactsOf(r, in.frame)) continue;
        TimelineFrame& frame = r.t.frames[static_cast<size_t>(in.frame - 1)];
        bool judged = false;
        for (const TimelineInput& x : frame.inputs) judged = judged || (x.text == in.text && x.nothing);
        if (!judged) frame.inputs.push_back({in.text, false, ""});
    }
}

} // namespace

Timeline BuildTimeline(const std::string& record, int frames, int startHour,
                       const TimelineSettings& settings) {
    Reader r;
    r.settings = &settings;
    r.hotkey = settings.hotkey;
    r.t.header = settings.report;
    r.hour = startHour;
    r.t.summary.frames = frames;
    r.t.frames.resize(static_cast<size_t>(std::max(frames, 0)));
    r.facts.resize(static_cast<size_t>(std::max(frames, 0)));
    for (int i = 0; i < frames; ++i) r.t.frames[static_cast<size_t>(i)].frame = i + 1;

    int current = 0;
    auto finish = [&](int upTo) {
        // Frames up to `upTo` are done: their state is what the lines so far left.
        for (; current < upTo && current < frames; ++current) {
            TimelineFrame& f = r.t.frames[static_cast<size_t>(current)];
            Snap(r, f.frame);
            BudgetEndFrame(r.budget);
            for (const auto& [frame, text] : r.later)
                if (frame == f.frame) f.events.insert(f.events.begin(), text);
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
    Judge(r);
    r.t.summary.budget = r.budget;
    return r.t;
}

namespace {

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

} // namespace sim::cli
