// The last event of every key, recorded by the host's keyboard callback, and the hotkey test.
#pragma once
#include <atomic>
#include <cstdint>

namespace orv {

// Number of records in KeyStateTable: key codes 0 to 254.
inline constexpr uint32_t kKeyCount = 255;

// A release counts for this many milliseconds.
inline constexpr uint32_t kReleaseWindowMs = 100;

// The last event of each key, one word each (see keyboard.cpp), and the sequence that tells two
// events of one millisecond apart. The only state the keyboard callback and the script share.
struct KeyStates {
    std::atomic<uint64_t> records[kKeyCount] = {};
    std::atomic<uint32_t> nextSequence{0};
};

// What the host's keyboard callback hands over, stored as that key's last event; may run on any thread.
void RecordKeyEvent(KeyStates& keys, uint32_t key, int32_t alt, int32_t wasDownBefore, int32_t isUpNow);

// True when `key` was released within the last kReleaseWindowMs; a true answer consumes that release.
// Called from the script fiber only.
bool KeyJustUp(KeyStates& keys, uint32_t key);

} // namespace orv
