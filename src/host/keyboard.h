// The last event of every key, recorded by the host's keyboard callback, and the hotkey test.
#pragma once
#include <cstdint>

namespace orv {

// Number of records in KeyStateTable: key codes 0 to 254.
inline constexpr uint32_t kKeyCount = 255;

// Registered with the host as host::KeyboardHandlerFn; may run on any thread.
void KeyboardHandler(uint32_t key, uint16_t repeats, uint8_t scanCode, int32_t extended, int32_t alt,
                     int32_t wasDownBefore, int32_t isUpNow);

// True when `key` was released within the last 100 ms; a true answer consumes that release.
// Called from the script fiber only.
bool KeyJustUp(uint32_t key);

// Empties every record; part of the module load step.
void ResetKeyStates();

} // namespace orv
