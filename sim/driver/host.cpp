/*
 * Plays the script host to a plug-in, around one global HostState. The plug-in registers its
 * script through the door; StepFrame starts it as a coroutine and resumes it until HostScriptWait
 * yields. A native call comes as an init, its pushes and the call itself, which fill host.pending
 * and hand it to the answerer. What happens is recorded under its frame number. ResetHost belongs
 * before a run's setup, not after it, since it also forgets the registrations, the answerer and
 * the observer.
 */
#include "driver/host.h"

#include <cstring>

#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/coroutine.h"
#include "record/recorder.h"

namespace sim {

namespace {

using orv::host::KeyboardHandlerFn;
using orv::host::ScriptEntry;

struct HostState {
    void* module = nullptr;
    ScriptEntry script = nullptr;
    KeyboardHandlerFn keyboard = nullptr;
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

HostState host;

// The flag marks allocations as the plug-in's while the script runs. A script suspended in
// HostScriptWait has its HostScope still open; when it resumes, the end of that scope turns
// counting on again.
void RunScript() {
    SetInPlugin(true);
    CoResume();
    SetInPlugin(false);
}

void HostScriptRegister(void* module, ScriptEntry entry) {
    HostScope scope;
    if (host.module != module) ++host.modules;
    host.module = module;
    host.script = entry;
    host.needStart = true;
    RecordLine(host.frame, "scriptRegister m" + std::to_string(host.modules));
}

void HostScriptUnregister(void* module) {
    HostScope scope;
    RecordLine(host.frame, std::string("scriptUnregister ") +
                               (module == host.module ? "m" + std::to_string(host.modules) : "?"));
    if (module != host.module) return;
    host.script = nullptr;
    host.needStart = false;
    // A running script can't have its own stack dropped; it stays suspended after its next wait,
    // as StepFrame skips a null script.
    if (!CoInside()) CoDrop();
}

void HostKeyboardHandlerRegister(KeyboardHandlerFn handler) {
    HostScope scope;
    host.keyboard = handler;
    RecordLine(host.frame, "keyboardHandlerRegister");
}

void HostKeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    HostScope scope;
    RecordLine(host.frame, std::string("keyboardHandlerUnregister") + (handler == host.keyboard ? "" : " ?"));
    if (handler == host.keyboard) host.keyboard = nullptr;
}

void HostScriptWait(uint32_t ms) {
    HostScope scope;
    RecordLine(host.frame, "wait " + std::to_string(ms));
    host.callsSinceWait = 0;
    if (host.waitObserver) host.waitObserver(host.waitObserverSelf, ms);
    if (!CoInside()) return; // a wait outside the script fiber has nothing to suspend
    // Rounded up: with 33 ms frames, 33 gives 1 frame and 34 gives (34 + 32) / 33 = 2. A wait of 0
    // still ends the frame.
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
    // After 18 pushes words holds the first 16 and count is 18, cut to 16 in HostNativeCall.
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
        // A copy, since pending and result are reused by the next call. The list grows until
        // ResetHost unless SetRecordCalls turns it off.
        CallRecord r;
        r.frame = host.frame;
        r.call = host.pending;
        std::memcpy(r.result, host.result, sizeof r.result);
        host.calls.push_back(r);
        RecordCall(host.frame, host.pending, host.result);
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
    // Keeps host.answer from ever being null, so HostNativeCall can call it unchecked.
    host.answer = answer ? answer : AnswerFromModel;
    host.answerSelf = self;
}

void SetWaitObserver(WaitFn observe, void* self) {
    host.waitObserver = observe;
    host.waitObserverSelf = self;
}

uint64_t CallsSinceWait() { return host.callsSinceWait; }

void ResetHost() {
    // Dropped before host is cleared, so no suspended script outlives the registration it came
    // from.
    CoDrop();
    host = HostState{};
    ResetModel();
    RecorderReset();
    SetTickMs(1000000);
}

void StepFrame() {
    ++host.frame;
    uint64_t before = PluginAllocations();
    if (host.script) {
        if (host.needStart) {
            host.needStart = false;
            CoStart(host.script);
            host.callsSinceWait = 0;
            // Due at once, whatever an earlier script was waiting for.
            host.resumeFrame = host.frame;
        }
        if (CoAlive() && host.frame >= host.resumeFrame) RunScript();
    }
    // Only what was allocated while the script ran in this frame; a key handler called by
    // DeliverKey falls outside the two readings.
    host.frameAllocations = PluginAllocations() - before;
    EndModelFrame(frameMs);
    AdvanceMs(frameMs);
}

void RestartScript() {
    CoDrop();
    if (host.script) host.needStart = true;
    RecordLine(host.frame, "restart");
}

void DeliverKey(uint32_t key, bool up, bool wasDown) {
    // Keys arrive between frames and are recorded under the frame about to start, even with no
    // handler registered.
    RecordLine(host.frame + 1, "key " + std::to_string(key) + (up ? " up" : " down"));
    if (!host.keyboard) return;
    SetInPlugin(true);
    host.keyboard(key, 1, 0, 0, 0, wasDown ? 1 : 0, up ? 1 : 0);
    SetInPlugin(false);
}

void Note(const std::string& line) { RecordLine(host.frame + 1, line); }

int Frame() { return host.frame; }
bool ScriptRegistered() { return host.script != nullptr; }
bool KeyboardRegistered() { return host.keyboard != nullptr; }
ScriptEntry RegisteredScript() { return host.script; }
KeyboardHandlerFn RegisteredKeyboard() { return host.keyboard; }
const std::vector<CallRecord>& Calls() { return host.calls; }
const std::string& RecordText() { return RecorderText(); }
const char* NameOfHash(uint32_t hash) { return sim::NameOfHashAsked(hash); }
void SetRecordCalls(bool on) { host.recordCalls = on; }
uint64_t FrameAllocations() { return host.frameAllocations; }
uint64_t AllocationsSoFar() { return PluginAllocations(); }

} // namespace sim
