/*
 * Weighs the inputs of a session against what their frames show, and writes a reason into the
 * timeline where nothing came of one. Judge goes through the inputs twice: last to first to find
 * and explain those without effect, then forward to list the rest. Prompt presses get their reason
 * in Judge itself; key taps and releases go on to WhyNoMenu unless the hotkey explains them. The
 * verdict rests on the whole frame, so when its shown prompts change, every input in that frame
 * counts as having worked.
 */
#include "timeline/timeline_why.h"

#include <algorithm>

#include "context/scenario_catalogue.h"
#include "driver/host.h"
#include "host/keyboard.h"
#include "model/model.h"
#include "sessions/words.h"

namespace sim {

namespace {

// Frames count from 1 and the vector from 0, so frame 1 is facts[0]. Frame 0, a negative frame or
// one past the end gives null, and Judge then leaves that input alone.
const Facts* FactsOf(const std::vector<Facts>& facts, int frame) {
    return frame >= 1 && frame <= static_cast<int>(facts.size()) ? &facts[static_cast<size_t>(frame - 1)]
                                                                 : nullptr;
}

uint32_t ControlHash(const std::string& w) { return words::HashOrName(w); }

template <std::size_t N> bool InGroup(const std::string& scenario, const char* const (&group)[N]) {
    const uint32_t hash = ControlHash(scenario);
    for (const char* member : group)
        if (Joaat(member) == hash) return true;
    return false;
}

// The name buffer is read only when the lookup succeeds; otherwise the bare number is the whole
// text.
std::string KeyText(int32_t code) {
    char name[orv::kKeyNameBytes];
    return std::to_string(code) + (orv::KeyNameOfCode(code, name) ? " (" + std::string(name) + ")" : "");
}

// Why a tap of the hotkey or a release of INPUT_CONTEXT_X opened no menu, from the state the pass
// found; empty where nothing the simulator sees tells.
std::string WhyNoMenu(const Facts& f, bool release) {
    // The first reason that holds is the one told, so the order of these tests matters: a wait or
    // a sleep hides everything below it. A frame of 0 means there is none.
    if (f.waitEnd) return "the script is inside a wait until frame " + std::to_string(f.waitEnd);
    if (f.sleepEnd) return "the character sleeps until frame " + std::to_string(f.sleepEnd);
    if (f.scenario.empty())
        return f.leftAt ? "the character left its scenario in frame " + std::to_string(f.leftAt)
                        : "the character uses no scenario";
    // Kept apart from the other groups because the leaving and budget reasons below apply to beds
    // alone.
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
    // Only an answer of 1 counts: -1 means the question was never asked, and proves nothing about
    // the device in use.
    if (release && f.keyboardMouse == 1)
        return "keyboard and mouse are in use; the release of INPUT_CONTEXT_X opens a menu only on a gamepad";
    if (f.menuShown) return "the menu is on screen already";
    return "";
}

} // namespace

// Only `facts` is checked for range, so `t.frames` must hold at least as many frames as it does.
void Judge(Timeline& t, const std::vector<Facts>& facts, const std::vector<PendingInput>& inputs) {
    // Backwards, so a line added to a frame's events leaves the places of the inputs before it.
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
        const PendingInput& in = *it;
        const Facts* f = FactsOf(facts, in.frame);
        if (!f) continue;
        TimelineFrame& frame = t.frames[static_cast<size_t>(in.frame - 1)];
        static const std::vector<int32_t> noPrompts;
        const std::vector<int32_t>& before =
            in.frame > 1 ? t.frames[static_cast<size_t>(in.frame - 2)].shown : noPrompts;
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
                    const TimelinePrompt* p = FindPrompt(t, handle);
                    onScreen = onScreen || (p && ControlHash(p->control) == in.code);
                }
                // Drops the first word of the input's text. Without a space, npos + 1 wraps to 0
                // and the whole text stays.
                if (!onScreen)
                    why = "no prompt on screen answers to " + in.text.substr(in.text.find(' ') + 1);
            }
        } else {
            worked = frame.shown != before || f->screen;
            // A tap is kept for the release window: a wait that ends within it still lets the gate
            // after it see the tap.
            if (!worked && f->waitEnd &&
                (f->waitEnd - in.frame) * frameMs < static_cast<int>(orv::kReleaseWindowMs)) {
                // If the record stops before the wait does, its last frame stands in: a wait until
                // frame 13 in a record of 12 frames reads index 11. The comparison is still with
                // the prompts shown before the input.
                const TimelineFrame& end = t.frames[static_cast<size_t>(
                    std::min<int>(f->waitEnd, static_cast<int>(t.frames.size())) - 1)];
                worked = end.shown != before;
            }
            if (!worked && in.kind == PendingInput::Kind::Key) {
                // The cast turns a negative hotkey into a huge number, so one comparison catches
                // both -1 and codes that are too large.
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
        // Inserting at the front while walking backwards restores the order of the inputs.
        frame.inputs.insert(frame.inputs.begin(), judged);
        const auto at =
            frame.events.begin() + static_cast<std::ptrdiff_t>(std::min(in.event + 1, frame.events.size()));
        frame.events.insert(at, why.empty() ? "nothing changes on screen" : "nothing changes: " + why);
    }
    // The inputs that worked, for the picture's lane.
    for (const PendingInput& in : inputs) {
        if (!FactsOf(facts, in.frame)) continue;
        TimelineFrame& frame = t.frames[static_cast<size_t>(in.frame - 1)];
        bool judged = false;
        // Inputs without effect are already in the list, so a match on text and flag keeps them
        // from being added again as working.
        for (const TimelineInput& x : frame.inputs) judged = judged || (x.text == in.text && x.nothing);
        if (!judged) frame.inputs.push_back({in.text, false, ""});
    }
}

} // namespace sim
