// The library's entry: the load step, attach and detach.
#pragma once
#include <cstdint>

#include "host/platform.h"

namespace orv {

// What happens while the library is loaded, before attach is handled: the machine door is opened,
// the library's record is made anew and the settings are read into it. The Windows DllMain calls it on
// attach; the substitute host calls it the way a loader would, so one process can load the plug-in many
// times.
void LoadModule(const platform::Door& machine);

// Reason 1 (process attach): register the script, then the keyboard handler, unless another copy of
// the library already runs in the process; then only this copy's log says so. Reason 0 (process
// detach): unregister them in the same order and give the process up. Thread notifications do
// nothing. Always true.
bool PluginEntry(void* instance, uint32_t reason);

// Registered with the host as its keyboard callback; may run on any thread.
void KeyboardHandler(uint32_t key, uint16_t repeats, uint8_t scanCode, int32_t extended, int32_t alt,
                     int32_t wasDownBefore, int32_t isUpNow);

} // namespace orv
