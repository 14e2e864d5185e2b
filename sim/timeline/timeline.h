// What the player sees, frame by frame, read back from a run's record: the prompts shown with their
// labels and controls, waits, fades, launches, sleeps with the clock hour, effects and options
// (this header; its text in timeline_text.cpp), the facts of each pass and the looks at Orv.ini
// replayed (timeline_facts.cpp), why an input changed nothing (timeline_why.h), what each session
// line changed (timeline_verbs.h), and the sleep budget (sleep_budget.h). Built from the record
// text alone, so an in-process run and a run of the real .asi under Wine give the same timeline.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "timeline/sleep_budget.h"

namespace sim {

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

// What the plug-in did to the world beyond the screen: a world option (the music flag, a horse
// cleaned) or an effect (a core set, washing, gun cleaning, the piano camera). Each call is kept,
// also one that the text leaves out as a repeat, so a picture can tell how long one lasts.
struct TimelineEffect {
    enum class Kind {
        MusicFlag,
        HorseCleaning,
        StaminaRefill,
        SleepCores,
        Washing,
        GunCleaning,
        PianoCamera
    };
    Kind kind = Kind::MusicFlag;
    std::string line;  // the timeline's line for it: "stamina core set to 61"
    bool told = false; // the text tells it in this frame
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
    std::string musicFlag;      // the music flag's line while the flag is on at the end of the frame
    std::vector<TimelineInput> inputs;
    std::vector<TimelineEffect> effects; // in call order
    std::vector<std::string> events;     // what happened in this frame, in order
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

// A line of the timeline that a picture may mark as well: a look that read the settings file again
// (or could not), a change of the game's language, a session line that changed nothing.
struct TimelineNotice {
    enum class Kind { SettingsRead, SettingsUnread, Language, NoEffect } kind;
    int frame = 0;
    std::string text; // the timeline's line
};

struct Timeline {
    std::vector<std::string> header;     // the report of the start, as Orv.log tells it
    std::vector<TimelinePrompt> prompts; // in creation order
    std::vector<TimelineFrame> frames;   // frames[i] is frame i + 1
    std::vector<TimelineNotice> notices; // in frame order
    TimelineSummary summary;
};

// The settings file's text at one moment, as the plug-in reads it.
struct SettingsText {
    orv::Settings settings;
    std::vector<std::string> lines;    // each setting as Orv.log lists it: "PROMPTS_HOTKEY = 89 (Y)"
    std::vector<std::string> warnings; // about the file, as Orv.log tells them: "Orv.ini:6: ...", "note: ..."
};

// What the run's settings file says, for the header, for the hotkey each tap is held against and for
// the lines of each look at the file that reads it again.
struct TimelineSettings {
    std::vector<std::string> report; // Orv.log's report of the start, less the machine's own lines
    SettingsText start;              // as the plug-in read it at load
    // The text after each edit of the file while the game runs, by the frame of the edit; the plug-in
    // takes it at its next look at the file (every kReloadEveryPasses-th pass of its frame loop).
    std::vector<std::pair<int, SettingsText>> edits;
    std::vector<std::string> unread; // the warning of a look that finds the file held by another program
};

// `frames`: how many frames the session ran; `startHour`: the clock hour before the first frame.
Timeline BuildTimeline(const std::string& record, int frames, int startHour,
                       const TimelineSettings& settings = {});

const TimelinePrompt* FindPrompt(const Timeline& timeline, int32_t handle);

// One block for every frame in which something changed, then the summary line.
std::string FormatTimeline(const Timeline& timeline);
std::string FormatSummary(const TimelineSummary& summary);

} // namespace sim
