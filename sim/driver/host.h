// The substitute host: the eight host operations as the plug-in sees them, and the driver that runs
// game frames, resumes the script once per frame, delivers key events and records everything.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/model.h"

namespace sim {

// The host's side of the eight operations, as one door: what the in-process loader hands the plug-in
// and what the Windows exports forward to.
const orv::host::Door& SubstituteDoor();

// Who answers natives: the game model unless a replay or a fuzzer stands in.
using AnswerFn = void (*)(void* self, const Call& call, uint64_t* result);
void SetAnswerer(AnswerFn answer, void* self);

// Sees every scriptWait the script makes, before it suspends; soak and fuzz drivers check waits here.
using WaitFn = void (*)(void* self, uint32_t ms);
void SetWaitObserver(WaitFn observe, void* self);

// Native calls since the script last waited (or started): a script that never yields shows here.
uint64_t CallsSinceWait();

// One recorded native call, kept for tests beside the text record.
struct CallRecord {
    int frame = 0;
    Call call;
    uint64_t result[4] = {};
};

constexpr int32_t frameMs = 33;

void ResetHost();     // a fresh world: model, record, clock; nothing registered
void StepFrame();     // one game frame: resumes the script when its wait is over
void RestartScript(); // the host starts the script entry anew at the next frame
void DeliverKey(uint32_t key, bool up, bool wasDown);  // one keyboard event, to the registered handler
void NoteEvent(const std::vector<std::string>& words); // a session event, before the next frame

int Frame();
bool ScriptRegistered();
bool KeyboardRegistered();
orv::host::ScriptEntry RegisteredScript();
orv::host::KeyboardHandlerFn RegisteredKeyboard();

const std::vector<CallRecord>& Calls();
const std::string& RecordText();
const char* NameOfHash(uint32_t hash); // as asked of HashOf in this run, or null
void SetRecordCalls(bool on);          // benchmarks turn the text record off

// Heap allocations the plug-in made during the last frame (Linux build; 0 where not counted).
uint64_t FrameAllocations();
uint64_t AllocationsSoFar();

} // namespace sim
