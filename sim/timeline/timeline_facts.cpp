// Reading a run's record back: the facts of each pass, what each frame shows, and the summary.
#include "timeline/timeline.h"

#include "timeline/timeline_verbs.h"
#include "timeline/timeline_why.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "config/settings.h"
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

namespace sim {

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

// Everything the reading keeps between lines.
struct Reader {
    Timeline t;
    const TimelineSettings* settings = nullptr;
    std::vector<Facts> facts; // facts[i] is frame i + 1's
    std::vector<PendingInput> inputs;
    BudgetReading budget;
    int passes = 0;                                 // of the frame loop since the script last started
    int32_t hotkey = orv::Settings{}.promptsHotkey; // in effect
    // The settings file as the plug-in's looks find it: what the session did to it, by frame, and
    // what the last look made of it.
    struct FileEvent {
        int frame = 0;
        enum class Kind { Edit, Stamp, Hold, Free } kind;
    };
    std::vector<FileEvent> fileEvents;
    std::size_t fileSeen = 0;  // file events a look has taken in
    std::size_t edits = 0;     // edits of the file's text taken in
    bool fileChanged = false;  // edited or its stamp moved since the last whole read
    bool settingsHeld = false; // another program holds Orv.ini: a look reads nothing
    bool readFailed = false;   // the last read found it held, so the next look reads again
    const SettingsText* inForce = nullptr;
    int headFrame = 0, waitFrame = 0; // the frames of the last pass's head and of the last wait
    uint32_t waitMs = 0;
    WorldMirror mirror;
    struct LanguageLine {
        int frame = 0;
        std::size_t event = 0;
    };
    std::vector<LanguageLine> languageLines; // void if the script starts in their frame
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
    std::string musicFlag; // the music flag's line while it is on
    int drawn = -1;        // the last RandomInt answer, for the launch that follows it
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

void Notice(Reader& r, TimelineFrame& f, TimelineNotice::Kind kind, const std::string& text) {
    f.events.push_back(text);
    r.t.notices.push_back({kind, f.frame, text});
}

// "PROMPTS_HOTKEY 89 (Y) → 72 (H)" for each setting whose line differs, from Orv.log's own lines.
std::string SettingsChanges(const SettingsText& was, const SettingsText& now) {
    std::string changes;
    bool language = false;
    for (size_t i = 0; i < now.lines.size() && i < was.lines.size(); ++i) {
        if (now.lines[i] == was.lines[i]) continue;
        const size_t eq = now.lines[i].find(" = ");
        const std::string key = now.lines[i].substr(0, eq);
        changes += (changes.empty() ? "" : "; ") + key + " " +
                   was.lines[i].substr(std::min(was.lines[i].size(), eq + 3)) + " → " +
                   now.lines[i].substr(std::min(now.lines[i].size(), eq + 3));
        language = language || key == "LANGUAGE";
    }
    if (changes.empty()) return "no setting changed";
    return language ? changes + " (the labels change when the script starts again)" : changes;
}

// The plug-in's look at its settings file at the end of a pass in `frame`: read again when it was
// edited or its stamp moved since the last whole read, or when the last read failed.
void Look(Reader& r, int frame) {
    if (!r.settings) return;
    for (; r.fileSeen < r.fileEvents.size() && r.fileEvents[r.fileSeen].frame <= frame; ++r.fileSeen) {
        switch (r.fileEvents[r.fileSeen].kind) {
        case Reader::FileEvent::Kind::Edit:
            ++r.edits;
            r.fileChanged = true;
            break;
        case Reader::FileEvent::Kind::Stamp:
            r.fileChanged = true;
            break;
        case Reader::FileEvent::Kind::Hold:
        case Reader::FileEvent::Kind::Free:
            r.settingsHeld = r.fileEvents[r.fileSeen].kind == Reader::FileEvent::Kind::Hold;
            break;
        }
    }
    if (!r.fileChanged && !r.readFailed) return;
    static TimelineFrame outside;
    TimelineFrame& f = frame >= 1 && frame <= static_cast<int>(r.t.frames.size())
                           ? r.t.frames[static_cast<size_t>(frame - 1)]
                           : outside;
    if (r.settingsHeld) { // told once, as Orv.log tells it
        if (!r.readFailed)
            for (const std::string& w : r.settings->unread)
                Notice(r, f, TimelineNotice::Kind::SettingsUnread, "settings not read again: " + w);
        r.readFailed = true;
        return;
    }
    const SettingsText& now = r.edits ? r.settings->edits[r.edits - 1].second : r.settings->start;
    Notice(r, f, TimelineNotice::Kind::SettingsRead,
           "settings read again: " + SettingsChanges(r.inForce ? *r.inForce : r.settings->start, now));
    for (const std::string& w : now.warnings) Notice(r, f, TimelineNotice::Kind::SettingsRead, w);
    r.inForce = &now;
    r.hotkey = now.settings.promptsHotkey;
    r.fileChanged = r.readFailed = false;
}

// A new pass of the frame loop; the plug-in looks at its settings file at the end of every
// kReloadEveryPasses-th, in the frame of that pass's last wait, and what it reads counts from the
// pass after it.
void NewPass(Reader& r, int frame) {
    ++r.passes;
    r.headFrame = frame;
    if (r.passes <= 1 || (r.passes - 1) % static_cast<int>(orv::kReloadEveryPasses) != 0) return;
    Look(r, r.waitFrame);
    if (Facts* f = FactsOf(r, frame)) f->hotkey = r.hotkey;
}

// The plug-in repeats most effects every frame while they last. A setting (the music flag) is told
// when its value changes; an action (the camera range, washing, a horse cleaned) also when it comes
// back after a frame without it.
enum class Repeat { Setting, Action };

void Changed(Reader& r, TimelineFrame& f, TimelineEffect::Kind kind, Repeat repeat, const std::string& what,
             const std::string& value = "") {
    auto it = r.held.find(what);
    bool same = it != r.held.end() && it->second.value == value &&
                (repeat == Repeat::Setting || it->second.frame + 1 >= f.frame);
    r.held[what] = {value, f.frame};
    const std::string line = value.empty() ? what : what + " " + value;
    if (!same) f.events.push_back(line);
    f.effects.push_back({kind, line, !same});
}

// An effect told every time it is made.
void Told(TimelineFrame& f, TimelineEffect::Kind kind, const std::string& line) {
    f.events.push_back(line);
    f.effects.push_back({kind, line, true});
}

// The cores are set by a sleep as it ends, and otherwise only by the lean's stamina refill.
TimelineEffect::Kind CoreKind(const Reader& r) {
    return r.inSleep ? TimelineEffect::Kind::SleepCores : TimelineEffect::Kind::StaminaRefill;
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
    MirrorCall(r.mirror, call);
    using Effect = TimelineEffect::Kind;

    switch (call.hash) {
    case NativeHash(N::GetCurrentLanguage):
        // The script starts in this frame: a language the session set before it is read now.
        for (auto it = r.languageLines.begin(); it != r.languageLines.end();) {
            if (it->frame != f.frame || it->event >= f.events.size()) {
                ++it;
                continue;
            }
            const std::string text = f.events[it->event];
            f.events.erase(f.events.begin() + static_cast<std::ptrdiff_t>(it->event));
            for (PendingInput& in : r.inputs)
                if (in.frame == f.frame && in.event > it->event) --in.event;
            for (auto n = r.t.notices.begin(); n != r.t.notices.end(); ++n)
                if (n->frame == f.frame && n->text == text) {
                    r.t.notices.erase(n);
                    break;
                }
            it = r.languageLines.erase(it);
        }
        break;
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
        Changed(r, f, CoreKind(r), Repeat::Action, core(1) + " core set to", shown(2));
        break;
    case NativeHash(N::CoreOverpower):
        Told(f, CoreKind(r), core(1) + " core overpowered by " + shown(2));
        break;
    case NativeHash(N::RestoreStamina):
        Told(f, CoreKind(r), "stamina restored by " + shown(1));
        break;
    case NativeHash(N::WipeDirt):
        Changed(r, f, Effect::Washing, Repeat::Action, "dirt wiped off entity " + shown(0));
        break;
    case NativeHash(N::WipeDamageDecals):
        Changed(r, f, Effect::Washing, Repeat::Action, "damage decals wiped off entity " + shown(0));
        break;
    case NativeHash(N::WipeDecorations):
        Changed(r, f, Effect::Washing, Repeat::Action, "decorations wiped off entity " + shown(0));
        break;
    case NativeHash(N::SetWeaponWear):
        Changed(r, f, Effect::GunCleaning, Repeat::Action, "weapon " + shown(0) + " wear set to", shown(1));
        break;
    case NativeHash(N::CamOrbitRange):
        Changed(r, f, Effect::PianoCamera, Repeat::Action, "camera orbit range",
                distance(0) + " to " + distance(1));
        break;
    case NativeHash(N::SetAudioFlag): {
        const std::string what = "audio flag " + shown(0);
        Changed(r, f, Effect::MusicFlag, Repeat::Setting, what, number(1) == 0 ? "off" : "on");
        r.musicFlag = number(1) == 0 ? "" : what + " on";
        break;
    }
    case NativeHash(N::SetAttributePoints):
        Changed(r, f, Effect::HorseCleaning, Repeat::Action,
                "horse " + shown(0) + " attribute " + shown(1) + " set to", shown(2));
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
    const VerbNote note = NoteOfVerb(r.mirror, w);
    if (w[0] == "scenario") {
        r.scenario = w.size() > 1 && w[1] != "none" ? w[1] : "";
        if (note.text.empty()) return; // told as the scenario the frame ends in
    }
    if (w[0] == "hour" && w.size() > 1) r.hour = EventNumber(w[1]);
    const bool settingsFile = w.size() >= 3 && orv::SameLetters(w[2].c_str(), "Orv.ini");
    using FileKind = Reader::FileEvent::Kind;
    if (w[0] == "ini") r.fileEvents.push_back({f.frame, FileKind::Edit});
    if (w[0] == "file" && settingsFile && w[1] == "stamp") r.fileEvents.push_back({f.frame, FileKind::Stamp});
    if (w[0] == "file" && settingsFile && (w[1] == "hold" || w[1] == "free"))
        r.fileEvents.push_back({f.frame, w[1] == "hold" ? FileKind::Hold : FileKind::Free});
    std::string text;
    for (const std::string& word : w) text += (text.empty() ? "" : " ") + word;
    // A key by the name Orv.ini takes for it, beside its code: "key 71 (G) tap".
    char name[orv::kKeyNameBytes];
    if (w[0] == "key" && w.size() == 3 && orv::KeyNameOfCode(static_cast<int32_t>(KeyCode(w[1])), name))
        text = "key " + std::to_string(KeyCode(w[1])) + " (" + name + ") " + w[2];
    f.events.push_back("session: " + text);
    if (!note.text.empty()) {
        if (note.language) r.languageLines.push_back({f.frame, f.events.size()});
        Notice(r, f, note.language ? TimelineNotice::Kind::Language : TimelineNotice::Kind::NoEffect,
               note.text);
    }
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
        r.waitFrame = f.frame;
        r.waitMs = line.number;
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

} // namespace

const TimelinePrompt* FindPrompt(const Timeline& t, int32_t handle) {
    for (const TimelinePrompt& p : t.prompts)
        if (p.handle == handle) return &p;
    return nullptr;
}

Timeline BuildTimeline(const std::string& record, int frames, int startHour,
                       const TimelineSettings& settings) {
    Reader r;
    r.settings = &settings;
    r.hotkey = settings.start.settings.promptsHotkey;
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
            MirrorFrameEnd(r.mirror, frameMs);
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
            f.musicFlag = r.musicFlag;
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
    // The run ended after a pass that looked at the settings file, before the next began.
    if (r.passes > 0 && r.passes % static_cast<int>(orv::kReloadEveryPasses) == 0 &&
        r.waitFrame >= r.headFrame && r.waitMs == 0)
        Look(r, r.waitFrame);
    if (r.inSleep && frames > 0) EndSleep(r, r.t.frames.back());
    Judge(r.t, r.facts, r.inputs);
    r.t.summary.budget = r.budget;
    return r.t;
}

} // namespace sim
