// What the player sees, frame by frame, read back from a run's record: the prompts shown with their
// labels and controls, waits, fades, launches, sleeps with the clock hour, effects and options.
// Built from the record text alone, so an in-process run and a run of the real .asi under Wine
// give the same timeline.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cli/sleep_budget.h"
#include "config/settings.h"

namespace sim::cli {

struct TimelinePrompt {
    int32_t handle = 0;
    std::string name; // the plug-in's name for it, from the order of creation ("Close")
    std::string label;
    std::string control;
};

// A player's input that the menus answer to: a key's release (a tap), the release of
// INPUT_CONTEXT_X, a press of a control.
struct TimelineInput {
    std::string text;     // as the session says it
    bool nothing = false; // it changed nothing on screen
    std::string why;      // why, where the session, the settings and the record tell; else empty
};

struct TimelineFrame {
    int frame = 0;
    std::vector<int32_t> shown; // prompts enabled and visible at the end of the frame, by handle
    std::string scenario;       // in use at the end of the frame; empty for none
    int hour = -1;              // the clock hour as last known; -1 before anything tells it
    bool faded = false;         // the screen is faded out
    bool waiting = false;       // the script is inside a wait longer than a frame
    bool sleeping = false;      // the clock was stepped in this frame
    bool left = false;          // the plug-in took the character out of its scenario (ClearTasks)
    std::vector<TimelineInput> inputs;
    std::vector<std::string> events; // what happened in this frame, in order
    std::size_t calls = 0;
};

struct TimelineSummary {
    int frames = 0;
    std::size_t calls = 0;
    int waits = 0;
    int launches = 0;
    int hoursSlept = 0;
    BudgetReading budget; // as it stands after the last frame
};

struct Timeline {
    std::vector<std::string> header;     // the settings in effect and their warnings
    std::vector<TimelinePrompt> prompts; // in creation order
    std::vector<TimelineFrame> frames;   // frames[i] is frame i + 1
    TimelineSummary summary;
};

// What the run's settings file says, for the header and for the hotkey each tap is held against.
struct TimelineSettings {
    std::vector<std::string> report; // the settings in effect and their warnings, one line each
    int32_t hotkey = orv::Settings{}.promptsHotkey; // PROMPTS_HOTKEY when the script starts
    // PROMPTS_HOTKEY after each edit of the file while the game runs, by the frame of the edit; the
    // plug-in takes it at its next look at the file (every kReloadEveryPasses-th pass of its frame loop).
    std::vector<std::pair<int, int32_t>> hotkeyEdits;
};

// `frames`: how many frames the session ran; `startHour`: the clock hour before the first frame.
Timeline BuildTimeline(const std::string& record, int frames, int startHour,
                       const TimelineSettings& settings = {});

const TimelinePrompt* FindPrompt(const Timeline& timeline, int32_t handle);

// One block for every frame in which something changed, then the summary line.
std::string FormatTimeline(const Timeline& timeline);
std::string FormatSummary(const TimelineSummary& summary);

} // namespace sim::cli
