// The host doors of the benchmark: the substitute host's with a recorder in front while a frame kind is
// recorded, the replay host's while it is measured. The replay host is as small as a host can be: it
// checks each call's hash against the record and hands back the recorded answer, so it costs the
// plug-in and the bare replay the same.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/alloc_count.h"
#include "driver/coroutine.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "frame_record.h"
#include "host/host.h"
#include "host/native_table.h"

namespace bench {

namespace {

using orv::host::Door;
using orv::host::KeyboardHandlerFn;
using orv::host::ScriptEntry;

// Recording: the substitute host answers, and every call and wait is kept as it passes.
struct Recording {
    FrameRecord* into = nullptr;
    sim::World* world = nullptr;
    ReplayCall pending;
    size_t segmentBegin = 0;
};
Recording recording;

void RecordNativeInit(uint64_t hash) {
    recording.pending = ReplayCall{};
    recording.pending.hash = hash;
    sim::SubstituteDoor().nativeInit(hash);
}

void RecordNativePush64(uint64_t word) {
    ReplayCall& c = recording.pending;
    if (c.count < 16) c.words[c.count++] = word;
    sim::SubstituteDoor().nativePush64(word);
}

uint64_t* RecordNativeCall() {
    uint64_t* result = sim::SubstituteDoor().nativeCall();
    sim::HostScope scope; // the record's growth is the benchmark's, not the plug-in's
    std::memcpy(recording.pending.result, result, sizeof recording.pending.result);
    recording.into->calls.push_back(recording.pending);
    return result;
}

void RecordScriptWait(uint32_t ms) {
    {
        sim::HostScope scope;
        const size_t end = recording.into->calls.size();
        recording.into->segments.push_back(Segment{recording.segmentBegin, end, ms});
        recording.segmentBegin = end;
    }
    sim::SubstituteDoor().scriptWait(ms);
}

// The replay host's whole state.
struct Replay {
    ReplayCall* cursor = nullptr; // the next call the record expects
    ReplayCall* calls = nullptr;
    const Segment* segment = nullptr; // the segment being run
    const Segment* measured = nullptr;
    ReplayCall* segmentEnd = nullptr;
    NextFrameFn next = nullptr;
    void* nextSelf = nullptr;
    const FrameRecord* record = nullptr;
    sim::World* world = nullptr; // whose coroutine runs the script
    ScriptEntry script = nullptr;
    KeyboardHandlerFn keyboard = nullptr;
    const KeyEvent* key = nullptr; // the next key event of the lead-up
    const KeyEvent* keysEnd = nullptr;
    bool finished = false;
};
Replay replay;

const char* NameOf(uint64_t hash) {
    const orv::native::Row* row = orv::native::FindNative(hash);
    return row ? row->name : "?";
}

// A run that leaves its record measures something else: say where, and stop.
[[noreturn]] void LeftTheRecord(const char* what) {
    const size_t segment = static_cast<size_t>(replay.segment - replay.record->segments.data());
    std::fprintf(stderr, "%s: %s, in segment %zu of %zu, at call %zu of the record (%s there)\n",
                 replay.record->kind, what, segment, replay.record->segments.size(),
                 static_cast<size_t>(replay.cursor - replay.calls),
                 replay.cursor == replay.segmentEnd ? "its wait" : NameOf(replay.cursor->hash));
    std::exit(1);
}

[[noreturn]] void AnotherNative(uint64_t hash) {
    char what[96];
    std::snprintf(what, sizeof what, "the runner called %s", NameOf(hash));
    LeftTheRecord(what);
}

[[noreturn]] void AnotherWait(uint32_t ms) {
    char what[96];
    std::snprintf(what, sizeof what, "the runner waited %u ms, the record %u ms", ms, replay.segment->waitMs);
    LeftTheRecord(what);
}

void ReplayNativeInit(uint64_t hash) {
    if (replay.cursor->hash != hash) [[unlikely]]
        AnotherNative(hash);
}

void ReplayNativePush64(uint64_t) {}

// Out variables are left as the caller set them: every kind holds nothing, which is what the plug-in
// sets before it asks, so the record's answer and the caller's value agree.
uint64_t* ReplayNativeCall() { return (replay.cursor++)->result; }

void DeliverKeys(size_t segment) {
    for (; replay.key != replay.keysEnd && replay.key->segment == segment; ++replay.key)
        if (replay.keyboard)
            replay.keyboard(replay.key->key, 1, 0, 0, 0, replay.key->wasDown, replay.key->up);
}

// The end of a segment: the lead-up moves on; the measured frame starts again from its first call.
void ReplayScriptWait(uint32_t ms) {
    if (replay.cursor != replay.segmentEnd || ms != replay.segment->waitMs) [[unlikely]]
        AnotherWait(ms);
    if (replay.segment != replay.measured) {
        ++replay.segment;
        replay.segmentEnd = replay.calls + replay.segment->end;
        DeliverKeys(static_cast<size_t>(replay.segment - replay.record->segments.data()));
        if (replay.segment != replay.measured) return;
    } else {
        replay.cursor = replay.calls + replay.measured->begin;
    }
    if (!replay.next(replay.nextSelf)) {
        replay.finished = true;
        sim::CoYield(replay.world->script); // never resumed: the run is over
    }
}

void ReplayScriptRegister(void*, ScriptEntry entry) { replay.script = entry; }
void ReplayScriptUnregister(void*) { replay.script = nullptr; }
void ReplayKeyboardHandlerRegister(KeyboardHandlerFn handler) { replay.keyboard = handler; }
void ReplayKeyboardHandlerUnregister(KeyboardHandlerFn) { replay.keyboard = nullptr; }

constexpr Door replayDoor{ReplayScriptRegister,
                          ReplayScriptUnregister,
                          ReplayKeyboardHandlerRegister,
                          ReplayKeyboardHandlerUnregister,
                          ReplayScriptWait,
                          ReplayNativeInit,
                          ReplayNativePush64,
                          ReplayNativeCall};

} // namespace

void BeginRecording(FrameRecord& into, sim::World& world) {
    recording = Recording{};
    recording.into = &into;
    recording.world = &world;
}

// The substitute host's door with the recorder in front of the calls and waits.
Door RecordingDoor() {
    Door door = sim::SubstituteDoor();
    door.scriptWait = RecordScriptWait;
    door.nativeInit = RecordNativeInit;
    door.nativePush64 = RecordNativePush64;
    door.nativeCall = RecordNativeCall;
    return door;
}

void EndRecording() {
    FrameRecord& r = *recording.into;
    r.calls.resize(recording.segmentBegin); // calls after the last wait belong to no whole segment
    r.calls.push_back(ReplayCall{});
    recording = Recording{};
}

void DeliverKey(uint32_t key, bool up, bool wasDown) {
    recording.into->keys.push_back(KeyEvent{recording.into->segments.size(), key, up, wasDown});
    sim::DeliverKey(*recording.world, key, up, wasDown);
}

void RunFrames(sim::World& world, const FrameRecord& record, Runner runner, NextFrameFn next, void* self) {
    if (record.segments.size() < 2) {
        std::fprintf(stderr, "%s: a record needs a lead-up and a measured frame\n", record.kind);
        std::exit(1);
    }
    const sim::WorldScope in(world);
    replay = Replay{};
    replay.world = &world;
    // The answers are handed out through the host's non-const result pointer; nothing writes them.
    replay.calls = const_cast<ReplayCall*>(record.calls.data());
    replay.cursor = replay.calls;
    replay.segment = record.segments.data();
    replay.measured = &record.segments.back();
    replay.segmentEnd = replay.calls + replay.segment->end;
    replay.next = next;
    replay.nextSelf = self;
    replay.record = &record;
    replay.key = record.keys.data();
    replay.keysEnd = record.keys.data() + record.keys.size();

    ScriptEntry entry = BareReplay;
    if (runner == Runner::plugin) {
        sim::LoadPlugin(world, nullptr, replayDoor);
        entry = replay.script;
    } else {
        orv::host::OpenDoor(replayDoor); // the bare replay calls through the plug-in's door
    }
    sim::CoStart(world.script, entry);
    sim::SetInPlugin(true);
    DeliverKeys(0);
    sim::CoResume(world.script);
    sim::SetInPlugin(false);
    sim::CoDrop(world.script);
    if (runner == Runner::plugin) sim::UnloadPlugin();
    orv::host::OpenDoor(sim::SubstituteDoor());
    if (!replay.finished) {
        std::fprintf(stderr, "%s: the script returned before the measured frames were done\n", record.kind);
        std::exit(1);
    }
}

const FrameRecord& Replaying() { return *replay.record; }

} // namespace bench
