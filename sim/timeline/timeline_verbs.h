// What each session line does to the world, so that one that sets what stands already is told at its
// frame: the world as the session's lines have set it, kept up with the plug-in's calls that change
// the same things (a scenario left or launched, a core, a horse's attribute, the clock). Built from
// the record alone, like the rest of the timeline.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/model.h"
#include "record/line.h"

namespace sim {

struct WorldMirror {
    Model model;            // the fields the session's verbs set, from the model's own defaults
    uint32_t tick = 0;      // the machine's tick count; set by the first line that reads it
    bool tickKnown = false; // only `tick` sets it, so a first `tick` always has an effect
    std::map<int32_t, ScenarioPoint> points; // the scenario points the plug-in made, by handle
    std::vector<std::string> held;           // files another program holds, by path in capitals
};

// What a session line does, said at its frame: empty when it changes the world (or when the
// why-lines judge it, as taps and presses are), else `no effect: ...`'s why, or, for a
// language, the line that it counts from the script's next start. The line is applied to `mirror`.
struct VerbNote {
    std::string text;
    bool language = false; // the game's language changed: void when the script starts in this frame
};
VerbNote NoteOfVerb(WorldMirror& mirror, const std::vector<std::string>& words);

// A call of the plug-in's that changes what a session line may set again.
void MirrorCall(WorldMirror& mirror, const record::Line& call);

// A frame ended: the game timer moved on.
void MirrorFrameEnd(WorldMirror& mirror, int32_t frameMs);

} // namespace sim
