// The substitute host's side of the eight host operations, handed out as one door: registration,
// the script's waits (which end its frame) and native calls, each answered and recorded.
#include <cstring>

#include "driver/alloc_count.h"
#include "driver/coroutine.h"
#include "driver/host_state.h"
#include "record/recorder.h"

namespace sim {

namespace {

using orv::host::KeyboardHandlerFn;
using orv::host::ScriptEntry;
using record::What;

void HostScriptRegister(void* module, ScriptEntry entry) {
    HostScope scope;
    if (host.module != module) ++host.modules;
    host.module = module;
    host.script = entry;
    host.needStart = true;
    record::Write(
        {.frame = host.frame, .what = What::ScriptRegister, .number = static_cast<uint32_t>(host.modules)});
}

void HostScriptUnregister(void* module) {
    HostScope scope;
    record::Write({.frame = host.frame,
                   .what = What::ScriptUnregister,
                   .number = static_cast<uint32_t>(host.modules),
                   .other = module != host.module});
    if (module != host.module) return;
    host.script = nullptr;
    host.needStart = false;
    if (!CoInside()) CoDrop();
}

void HostKeyboardHandlerRegister(KeyboardHandlerFn handler) {
    HostScope scope;
    host.keyboard = handler;
    record::Write({.frame = host.frame, .what = What::KeyboardRegister});
}

void HostKeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    HostScope scope;
    record::Write({.frame = host.frame, .what = What::KeyboardUnregister, .other = handler != host.keyboard});
    if (handler == host.keyboard) host.keyboard = nullptr;
}

void HostScriptWait(uint32_t ms) {
    HostScope scope;
    record::Write({.frame = host.frame, .what = What::Wait, .number = ms});
    host.callsSinceWait = 0;
    if (host.waitObserver) host.waitObserver(host.waitObserverSelf, ms);
    if (!CoInside()) return; // a wait outside the script fiber has nothing to suspend
    uint32_t frames = ms == 0 ? 1u : (ms + frameMs - 1) / frameMs;
    host.resumeFrame = host.frame + static_cast<int>(frames);
    CoYield();
}

void HostNativeInit(uint64_t hash) {
    HostScope scope;
    host.pending = Call{};
    host.pending.hash = hash;
}

void HostNativePush64(uint64_t word) {
    HostScope scope;
    if (host.pending.count < 16) host.pending.words[host.pending.count] = word;
    ++host.pending.count;
}

uint64_t* HostNativeCall() {
    HostScope scope;
    std::memset(host.result, 0, sizeof host.result);
    if (host.pending.count > 16) host.pending.count = 16;
    ++host.callsSinceWait;
    host.answer(host.answerSelf, host.pending, host.result);
    if (host.recordCalls) {
        CallRecord r;
        r.frame = host.frame;
        r.call = host.pending;
        std::memcpy(r.result, host.result, sizeof r.result);
        host.calls.push_back(r);
        record::WriteCall(host.frame, host.pending, host.result);
    }
    return host.result;
}

constexpr orv::host::Door door{HostScriptRegister,
                               HostScriptUnregister,
                               HostKeyboardHandlerRegister,
                               HostKeyboardHandlerUnregister,
                               HostScriptWait,
                               HostNativeInit,
                               HostNativePush64,
                               HostNativeCall};

} // namespace

const orv::host::Door& SubstituteDoor() { return door; }

void SetAnswerer(AnswerFn answer, void* self) {
    host.answer = answer ? answer : AnswerFromModel;
    host.answerSelf = self;
}

void SetWaitObserver(WaitFn observe, void* self) {
    host.waitObserver = observe;
    host.waitObserverSelf = self;
}

uint64_t CallsSinceWait() { return host.callsSinceWait; }

const std::vector<CallRecord>& Calls() { return host.calls; }
const std::string& RecordText() { return record::Text(); }
const char* NameOfHash(uint32_t hash) { return record::NameAsked(hash); }
void SetRecordCalls(bool on) { host.recordCalls = on; }

} // namespace sim
