// The why-lines: for each input the menus answer to that changed nothing on screen, why, read from
// the facts of the frame's pass that the reading of the record kept (the state it found, what it did).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/settings.h"
#include "timeline/timeline.h"

namespace sim {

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

// Each input of `inputs` that changed nothing gets its line `nothing changes: WHY` among its frame's
// events and its place in the frame's inputs; `facts[i]` is frame i + 1's.
void Judge(Timeline& t, const std::vector<Facts>& facts, const std::vector<PendingInput>& inputs);

} // namespace sim
