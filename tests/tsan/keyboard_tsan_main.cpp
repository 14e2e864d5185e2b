// Keyboard callbacks on several threads against the hotkey test on the main thread, under
// ThreadSanitizer. Bounded by counts of events and tests; exits non-zero on a broken invariant.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "host/keyboard.h"
#include "host/keyboard_test_seam.h"
#include "host/platform.h"

namespace {

// Starts just below the wrap so the run crosses it.
std::atomic<uint32_t> clockMs{0xFFFFF000u};

constexpr int kThreads = 4;
constexpr int kEventsPerThread = 20000;
constexpr int kMinTests = 50000;

// The keys the handlers press and release; the last two are out of range.
constexpr std::array<uint32_t, 5> kKeys = {0, 89, 254, 255, 300};
constexpr int kInRange = 3;

orv::KeyStates keys;
std::array<std::atomic<uint64_t>, kKeys.size()> releases{};
std::atomic<int> running{kThreads};

void Drive(int thread) {
    for (int i = 0; i < kEventsPerThread; ++i) {
        const size_t k = static_cast<size_t>(i + thread) % kKeys.size();
        const int32_t isUp = (i / kKeys.size()) % 2;
        // Counted before the event is stored, so a true answer never runs ahead of its count.
        if (isUp) releases[k].fetch_add(1);
        orv::RecordKeyEvent(keys, kKeys[k], i % 3 == 0, !isUp, isUp);
    }
    running.fetch_sub(1);
}

// Widens the gap between the test's read and its clear, where a newer event must survive.
void YieldBetweenReadAndClear(uint32_t) { std::this_thread::yield(); }

int failures = 0;

void Expect(bool ok, const char* what, size_t k) {
    if (ok) return;
    std::fprintf(stderr, "keyboard-tsan: %s (key %u)\n", what, kKeys[k]);
    ++failures;
}

} // namespace

uint32_t TickMs() { return clockMs.load(std::memory_order_relaxed); }

int main() {
    orv::platform::Door machine{};
    machine.tickMs = TickMs;
    orv::platform::OpenDoor(machine);
    std::destroy_at(&keys);
    std::construct_at(&keys);
    orv::keyTestHookBetweenReadAndClear = YieldBetweenReadAndClear;
    std::array<uint64_t, kKeys.size()> trues{};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(Drive, t);
    for (int i = 0; i < kMinTests || running.load() > 0; ++i) {
        if (i % 8 == 0) clockMs.fetch_add(1, std::memory_order_relaxed);
        const size_t k = static_cast<size_t>(i) % kKeys.size();
        if (!orv::KeyJustUp(keys, kKeys[k])) continue;
        ++trues[k];
        Expect(k < kInRange, "out-of-range key answered true", k);
        Expect(trues[k] <= releases[k].load(), "more true answers than releases", k);
    }
    for (std::thread& t : threads) t.join();

    // Quiet again: every key behaves as on one thread.
    orv::keyTestHookBetweenReadAndClear = nullptr;
    for (size_t k = 0; k < kKeys.size(); ++k) {
        orv::RecordKeyEvent(keys, kKeys[k], 0, 1, 1);
        Expect(orv::KeyJustUp(keys, kKeys[k]) == (k < kInRange), "fresh release answered wrongly", k);
        Expect(!orv::KeyJustUp(keys, kKeys[k]), "consumed release answered twice", k);
    }

    uint64_t totalTrues = 0, totalReleases = 0;
    for (size_t k = 0; k < kInRange; ++k) totalTrues += trues[k], totalReleases += releases[k].load();
    std::printf("keyboard-tsan: %llu true answers for %llu releases\n",
                static_cast<unsigned long long>(totalTrues), static_cast<unsigned long long>(totalReleases));
    return failures == 0 ? 0 : 1;
}
