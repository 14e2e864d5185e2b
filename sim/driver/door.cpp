// The substitute host's side of the eight host operations, handed out as one door: registration,
// the script's waits (which end its frame) and native calls, each answered and recorded. The plug-in
// calls them with no world of its own, so each acts on the current one.
#include <cstring>

#include "driver/alloc_count.h"
#include "driver/coroutine.h"
#include "driver/world.h"
#include "record/recorder.h"

namespace sim {

namespace {

using orv::host::KeyboardHandlerFn;
using orv::host::ScriptEntry;
using record::What;

// A module other than the last one gets the next number, which is what the record shows. The
// script isn't run here: needStart leaves that to StepFrame, so registering again also starts the
// script afresh.
void HostScriptRegister(void* module, ScriptEntry entry) {
    HostScope scope;
    World& w = *CurrentWorld();
    HostState& host = w.host;
    if (host.module != module) ++host.modules;
    host.module = module;
    host.script = entry;
    host.needStart = true;
    record::Write(
        w.record,
        {.frame = host.frame, .what = What::ScriptRegister, .number = static_cast<uint32_t>(host.modules)});
}

void HostScriptUnregister(void* module) {
    HostScope scope;
    World& w = *CurrentWorld();
    HostState& host = w.host;
    // Recorded before the check, so an unregister from a module that isn't the registered one
    // shows up too, marked by other.
    record::Write(w.record, {.frame = host.frame,
                             .what = What::ScriptUnregister,
                             .number = static_cast<uint32_t>(host.modules),
                             .other = module != host.module});
    if (module != host.module) return;
    host.script = nullptr;
    host.needStart = false;
    // A script that unregisters its own module is still running on this stack, which can't be
    // dropped under it. With host.script null, StepFrame doesn't resume it after its next wait.
    if (!CoInside(w.script)) CoDrop(w.script);
}

void HostKeyboardHandlerRegister(KeyboardHandlerFn handler) {
    HostScope scope;
    World& w = *CurrentWorld();
    w.host.keyboard = handler;
    record::Write(w.record, {.frame = w.host.frame, .what = What::KeyboardRegister});
}

void HostKeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    HostScope scope;
    World& w = *CurrentWorld();
    record::Write(
        w.record,
        {.frame = w.host.frame, .what = What::KeyboardUnregister, .other = handler != w.host.keyboard});
    if (handler == w.host.keyboard) w.host.keyboard = nullptr;
}

// Ends the script's frame: CoYield gives control back to StepFrame, and this call returns only
// when the script is resumed. A wait made outside the script is still recorded and shown to the
// observer.
void HostScriptWait(uint32_t ms) {
    HostScope scope;
    World& w = *CurrentWorld();
    HostState& host = w.host;
    record::Write(w.record, {.frame = host.frame, .what = What::Wait, .number = ms});
    host.callsSinceWait = 0;
    if (host.waitObserver) host.waitObserver(host.waitObserverSelf, ms);
    if (!CoInside(w.script)) return; // a wait outside the script fiber has nothing to suspend
    // Rounds up to whole frames, at least one. With 33 ms frames a wait of 100 gives (100 + 32) /
    // 33 = 4, so a script waiting in frame 10 runs again in frame 14.
    uint32_t frames = ms == 0 ? 1u : (ms + frameMs - 1) / frameMs;
    host.resumeFrame = host.frame + static_cast<int>(frames);
    CoYield(w.script);
}

void HostNativeInit(uint64_t hash) {
    HostScope scope;
    HostState& host = CurrentWorld()->host;
    host.pending = Call{};
    host.pending.hash = hash;
}

void HostNativePush64(uint64_t word) {
    HostScope scope;
    HostState& host = CurrentWorld()->host;
    // Words past the sixteenth are dropped but still counted; HostNativeCall brings the count back
    // to 16 before the answerer sees it.
    if (host.pending.count < 16) host.pending.words[host.pending.count] = word;
    ++host.pending.count;
}

uint64_t* HostNativeCall() {
    HostScope scope;
    World& w = *CurrentWorld();
    HostState& host = w.host;
    // Cleared first, so an answerer that writes nothing leaves zeros and not the previous call's
    // result.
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
        record::WriteCall(w.record, host.frame, host.pending, host.result);
    }
    // Points into the world's host state; the next native call overwrites it.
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

void SetAnswerer(World& world, AnswerFn answer, void* self) {
    world.host.answer = answer ? answer : AnswerFromModel;
    // Without an answerer the model answers, and it needs this world's model, so the caller's self
    // is ignored.
    world.host.answerSelf = answer ? self : &world.model;
}

void SetWaitObserver(World& world, WaitFn observe, void* self) {
    world.host.waitObserver = observe;
    world.host.waitObserverSelf = self;
}

} // namespace sim
