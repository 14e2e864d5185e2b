// Loading and unloading the plug-in the way a loader does. In-process on Linux: the load step, then
// the entry with reason 1. Under Windows: LoadLibrary of the real .asi, whose DllMain does the same.
#pragma once

namespace sim {

bool LoadPlugin(const char* path); // path is ignored in-process
void UnloadPlugin();
void ThreadNotify(unsigned reason); // thread attach (2) or detach (3) notifications

// Windows only: each later LoadPlugin also loads the copy at `path` (null: none) right after the first,
// and leaves it loaded when the first is unloaded.
void AlsoLoadPlugin(const char* path);

} // namespace sim
