// The frame driver: game frames of a world one at a time (the script resumed when its wait is over,
// the model's frame ended, the clock moved on), restarts and key events between frames.
#include "driver/alloc_count.h"
#include "driver/coroutine.h"
#include "driver/world.h"
#include "record/recorder.h"

namespace sim {

namespace {

void RunScript(Coroutine& script) {
    SetInPlugin(true);
    CoResume(script);
    SetInPlugin(false);
}

} // namespace

void StepFrame(World& w) {
    HostState& host = w.host;
    ++host.frame;
    const uint64_t before = w.pluginAllocations.load(std::memory_order_relaxed);
    if (host.script) {
        if (host.needStart) {
            host.needStart = false;
            CoStart(w.script, host.script);
            host.callsSinceWait = 0;
            host.resumeFrame = host.frame;
        }
        if (CoAlive(w.script) && host.frame >= host.resumeFrame) RunScript(w.script);
    }
    host.frameAllocations = w.pluginAllocations.load(std::memory_order_relaxed) - before;
    EndModelFrame(w.model, frameMs);
    if (w.tickMs.fetch_add(frameMs, std::memory_order_relaxed) > UINT32_MAX - frameMs)
        w.tickWraps.fetch_add(1, std::memory_order_relaxed);
}

void RestartScript(World& w) {
    CoDrop(w.script);
    if (w.host.script) w.host.needStart = true;
    record::Write(w.record, {.frame = w.host.frame, .what = record::What::Restart});
}

void DeliverKey(World& w, uint32_t key, bool up, bool wasDown) {
    record::Write(w.record, {.frame = w.host.frame + 1, .what = record::What::Key, .number = key, .up = up});
    if (!w.host.keyboard) return;
    SetInPlugin(true);
    w.host.keyboard(key, 1, 0, 0, 0, wasDown ? 1 : 0, up ? 1 : 0);
    SetInPlugin(false);
}

void NoteEvent(World& w, const std::vector<std::string>& words) {
    record::Write(w.record, {.frame = w.host.frame + 1, .what = record::What::Event, .words = words});
}

} // namespace sim
