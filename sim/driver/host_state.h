// The substitute host's part of the world: what the host operations (door.cpp) and the frame driver
// (frames.cpp) keep between calls.
#pragma once
#include <cstdint>
#include <vector>

#include "driver/host.h"
#include "model/model.h"

namespace sim {

struct HostState {
    void* module = nullptr;
    orv::host::ScriptEntry script = nullptr;
    orv::host::KeyboardHandlerFn keyboard = nullptr;
    bool needStart = false;
    int frame = 0;
    int resumeFrame = 0; // the script sleeps until this frame
    Call pending;
    alignas(8) uint64_t result[4] = {};
    AnswerFn answer = AnswerFromModel;
    void* answerSelf = nullptr; // the world's model, unless another answers
    WaitFn waitObserver = nullptr;
    void* waitObserverSelf = nullptr;
    uint64_t callsSinceWait = 0; // native calls since the script last waited (or started)
    std::vector<CallRecord> calls;
    bool recordCalls = true;       // benchmarks and fuzzers turn the record off
    uint64_t frameAllocations = 0; // heap allocations the plug-in made during the last frame
    int modules = 0;
    // Real milliseconds the driver sleeps before each frame (ORV_SIM_FRAME_SLEEP_MS): a slow or loaded
    // machine, on which no answer may change.
    uint32_t frameSleepMs = 0;
};

} // namespace sim
