// The frame driver: a fresh world, game frames one at a time (the script resumed when its wait is
// over, the model's frame ended, the clock moved on), restarts and key events between frames.
#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/coroutine.h"
#include "driver/host_state.h"
#include "record/recorder.h"

namespace sim {

HostState host;

namespace {

void RunScript() {
    SetInPlugin(true);
    CoResume();
    SetInPlugin(false);
}

} // namespace

void ResetHost() {
    CoDrop();
    host = HostState{};
    ResetModel();
    record::Reset();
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
            host.resumeFrame = host.frame;
        }
        if (CoAlive() && host.frame >= host.resumeFrame) RunScript();
    }
    host.frameAllocations = PluginAllocations() - before;
    EndModelFrame(frameMs);
    AdvanceMs(frameMs);
}

void RestartScript() {
    CoDrop();
    if (host.script) host.needStart = true;
    record::Write({.frame = host.frame, .what = record::What::Restart});
}

void DeliverKey(uint32_t key, bool up, bool wasDown) {
    record::Write({.frame = host.frame + 1, .what = record::What::Key, .number = key, .up = up});
    if (!host.keyboard) return;
    SetInPlugin(true);
    host.keyboard(key, 1, 0, 0, 0, wasDown ? 1 : 0, up ? 1 : 0);
    SetInPlugin(false);
}

void NoteEvent(const std::vector<std::string>& words) {
    record::Write({.frame = host.frame + 1, .what = record::What::Event, .words = words});
}

int Frame() { return host.frame; }
bool ScriptRegistered() { return host.script != nullptr; }
bool KeyboardRegistered() { return host.keyboard != nullptr; }
orv::host::ScriptEntry RegisteredScript() { return host.script; }
orv::host::KeyboardHandlerFn RegisteredKeyboard() { return host.keyboard; }
uint64_t FrameAllocations() { return host.frameAllocations; }
uint64_t AllocationsSoFar() { return PluginAllocations(); }

} // namespace sim
