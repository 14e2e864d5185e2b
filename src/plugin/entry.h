// The library's entry: the load step, attach and detach.
#pragma once
#include <cstdint>

namespace orv {

// What happens while the library is loaded, before attach is handled: the settings are read and
// every module-level value is set to its load-time state. The Windows DllMain calls it on attach;
// the substitute host calls it the way a loader would, so one process can load the plug-in many times.
void LoadModule();

// Reason 1 (process attach): register the script, then the keyboard handler, unless another copy of
// the library already runs in the process; then only this copy's log says so. Reason 0 (process
// detach): unregister them in the same order and give the process up. Thread notifications do
// nothing. Always true.
bool PluginEntry(void* instance, uint32_t reason);

} // namespace orv
