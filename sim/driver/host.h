// The substitute host: the eight host operations as the plug-in sees them, and the driver that runs
// game frames of a world, resumes the script once per frame, delivers key events and records
// everything.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/model.h"

namespace sim {

struct World;

// The host's side of the eight operations, as one door: what the in-process loader hands the plug-in
// and what the Windows exports forward to. Its calls act on the current world (world.h).
const orv::host::Door& SubstituteDoor();

// Who answers natives: the world's game model (self: the Model) unless a replay or a fuzzer stands in.
using AnswerFn = void (*)(void* self, const Call& call, uint64_t* result);
void SetAnswerer(World& world, AnswerFn answer, void* self); // null: the world's model again

// Sees every scriptWait the script makes, before it suspends; soak and fuzz drivers check waits here.
using WaitFn = void (*)(void* self, uint32_t ms);
void SetWaitObserver(World& world, WaitFn observe, void* self);

// One recorded native call, kept for tests beside the text record.
struct CallRecord {
    int frame = 0;
    Call call;
    uint64_t result[4] = {};
};

constexpr int32_t frameMs = 33;

void StepFrame(World& world);     // one game frame: resumes the script when its wait is over
void RestartScript(World& world); // the host starts the script entry anew at the next frame
void DeliverKey(World& world, uint32_t key, bool up, bool wasDown);  // to the registered handler
void NoteEvent(World& world, const std::vector<std::string>& words); // a session event, before the next frame

} // namespace sim
