// A frame kind as recorded through the game model, and the replay host that measures it: the
// plug-in's frame and a bare replay of the same native calls both run against that one host.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "driver/world.h"
#include "host/host.h"

namespace bench {

// One native call as the game model answered it: the replay host checks the hash and hands back the
// answer; the bare replay pushes the words.
struct ReplayCall {
    uint64_t hash = 0;
    uint64_t result[4] = {};
    int count = 0;
    uint64_t words[16] = {};
};

// The calls the script made between two of its waits, and the wait that ended them.
struct Segment {
    size_t begin = 0, end = 0;
    uint32_t waitMs = 0;
};

// A key event the player made between two segments, delivered before the segment of that index.
struct KeyEvent {
    size_t segment = 0;
    uint32_t key = 0;
    bool up = false;
    bool wasDown = false;
};

struct FrameRecord {
    const char* kind = "";
    // Ends in a call of hash 0, which no native has, so a frame that runs past its record mismatches.
    std::vector<ReplayCall> calls;
    // From the start-up on; the last one is the measured frame, which the replay host repeats.
    std::vector<Segment> segments;
    std::vector<KeyEvent> keys; // in the lead-up only: the measured frame repeats without them

    const Segment& Measured() const { return segments.back(); }
    size_t MeasuredCalls() const { return Measured().end - Measured().begin; }
};

// While recording, every call and wait the script makes through RecordingDoor() reaches the substitute
// host and the game model of `world` and is kept in `into`.
void BeginRecording(FrameRecord& into, sim::World& world);
orv::host::Door RecordingDoor(); // the door to load the plug-in with while recording
void EndRecording();
void DeliverKey(uint32_t key, bool up, bool wasDown); // to the plug-in, and kept in the record

// What runs against the replay host: the plug-in, loaded and started, or the bare replay.
enum class Runner { plugin, replay };

// Asked at the start of every measured frame; false ends the run there.
using NextFrameFn = bool (*)(void* self);

// Replays the record's lead-up in `world`, a fresh one (its coroutine runs the script, its counter
// counts the allocations), then repeats its measured frame for as long as `next` says. Exits the
// process with a message if the runner's calls or waits leave the record.
void RunFrames(sim::World& world, const FrameRecord& record, Runner runner, NextFrameFn next, void* self);

// The bare replay: exactly the recorded calls, through the same host door, nothing else.
void BareReplay();
const FrameRecord& Replaying(); // the record RunFrames runs

// Records every frame kind through the game model.
std::vector<FrameRecord> RecordFrameKinds();

} // namespace bench
