// The whole plug-in over the substitute host, with the fuzz input standing behind every native answer:
// handles of 0 or of any value, any clock hour and timer, any completion, every key event, restarts,
// reloads and the number of frames. The plug-in must not crash, trip a sanitizer, or run on without
// handing the frame back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "config/settings.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "fuzz_bytes.h"
#include "host/keyboard.h"
#include "host/native_table.h"
#include "model/model.h"
#include "plugin/entry.h"
#include "plugin/library.h"

namespace {

using orv::native::N;

// Far above any pass the plug-in makes (the frame head is a few hundred calls); more means a loop
// that never yields to the game.
constexpr uint64_t kMaxCallsWithoutWait = 100000;
// The longest wait any stage makes: the bed menu.
constexpr uint32_t kLongestWaitMs = 15000;
constexpr uint32_t kHolsterItemHash = 0x5C54EFD4;

void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s (frame %d)\n", what, sim::Frame());
    __builtin_trap();
}

// One mode byte per call picks the shape of the answer; the values come from the bytes after it.
void Answer(void* self, const sim::Call& call, uint64_t* result) {
    auto& in = *static_cast<orvfuzz::Bytes*>(self);
    if (sim::CallsSinceWait() > kMaxCallsWithoutWait) Finding("native calls without a wait");
    const uint8_t mode = in.Byte();
    switch (mode & 7) {
    case 0:
        break; // all zero
    case 1:
        result[0] = 1;
        break;
    case 2:
        result[0] = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(in.Byte())));
        break;
    case 3:
        result[0] = in.Word(4);
        break;
    case 4:
        result[0] = in.Word(8);
        break;
    case 5:
        for (int i = 0; i < 4; ++i) result[i] = in.Word(8);
        break;
    case 6:
        result[0] = (mode & 8) ? 0x80000000u : 0xFFFFFFFFu;
        break;
    case 7:
        sim::AnswerFromModel(nullptr, call, result);
        break; // a plausible game, handles included
    }
    // The held item arrives through the out variable, when the game writes it at all.
    if (call.hash == NativeHash(N::CurrentWeaponHash) && call.count > 1 && call.words[1] != 0 &&
        (mode & 16)) {
        const uint32_t held = (mode & 32) ? kHolsterItemHash : static_cast<uint32_t>(in.Word(4));
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(call.words[1])), &held, 4);
    }
}

void CheckWait(void*, uint32_t ms) {
    if (ms > kLongestWaitMs) Finding("a wait longer than any stage makes");
}

// The settings as a file could give them: mostly the defaults, sometimes any value.
void FuzzSettings(orvfuzz::Bytes& in) {
    const uint8_t pick = in.Byte();
    if (pick & 1)
        orv::library.settings.promptsHotkey = (pick & 2) ? static_cast<int32_t>(in.Word(4)) : in.Byte();
    if (pick & 4) orv::library.settings.cleanerHorses = (pick & 8) ? static_cast<int32_t>(in.Word(4)) : 1;
    if (pick & 16)
        orv::library.settings.disableCombatMusic = (pick & 32) ? static_cast<int32_t>(in.Word(4)) : 1;
}

void FuzzKey(orvfuzz::Bytes& in, bool loaded) {
    const uint8_t pick = in.Byte();
    uint32_t key = static_cast<uint32_t>(orv::library.settings.promptsHotkey);
    if ((pick & 3) == 1) key = in.Byte();
    if ((pick & 3) == 2) key = static_cast<uint32_t>(in.Word(4));
    const bool up = pick & 4, wasDown = pick & 8;
    if (loaded) {
        sim::DeliverKey(key, up, wasDown);
    } else {
        // A host may still call the handler it was given after detach.
        orv::KeyboardHandler(key, 1, 0, 0, 0, wasDown, up);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvfuzz::Bytes in{data, size};
    sim::ResetHost();
    sim::SetRecordCalls(false);
    sim::SetAnswerer(Answer, &in);
    sim::SetWaitObserver(CheckWait, nullptr);
    sim::LoadPlugin(nullptr);
    bool loaded = true;
    FuzzSettings(in);

    const int frames = 1 + static_cast<int>(in.Word(2) % 2048);
    int idleTail = 0; // frames run after the input ran out: all-zero answers, worth a few only
    for (int frame = 0; frame < frames && idleTail < 64; ++frame) {
        const uint8_t events = in.Byte();
        for (int k = 0; k < (events & 3); ++k) FuzzKey(in, loaded);
        if (events & 4) sim::RestartScript();
        if (events & 8) sim::ThreadNotify((events & 16) ? 2 : 3);
        if ((events & 0xE0) == 0xE0) { // a detach, then maybe a load again
            if (loaded) {
                sim::UnloadPlugin();
                loaded = false;
            } else {
                sim::LoadPlugin(nullptr);
                loaded = true;
            }
        }
        if (events & 0x20 && !(events & 0x40)) sim::StepFrame(); // an extra frame without events
        sim::StepFrame();
        if (in.Exhausted()) ++idleTail;
    }
    if (loaded) sim::UnloadPlugin();
    sim::ResetHost();
    sim::SetRecordCalls(true);
    return 0;
}
