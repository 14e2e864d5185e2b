// The substitute host's state, in one record: the host operations (door.cpp) and the frame driver
// (frames.cpp) share it, nothing outside the driver sees it.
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
    void* answerSelf = nullptr;
    WaitFn waitObserver = nullptr;
    void* waitObserverSelf = nullptr;
    uint64_t callsSinceWait = 0;
    std::vector<CallRecord> calls;
    bool recordCalls = true;
    uint64_t frameAllocations = 0;
    int modules = 0;
};

extern HostState host;

} // namespace sim
