// Loading and unloading the plug-in the way a loader does. In-process on Linux: the load step, the
// host door handed over, then the entry with reason 1. Under Windows: LoadLibrary of the real .asi,
// whose DllMain does the same with the door it fills from the host's exports.
#pragma once

#include <string>

#include "driver/host.h"

namespace sim {

// In-process `path` is ignored and the plug-in is handed `door` (where a replay host may stand in);
// under Windows the .asi at `path` finds its door itself.
bool LoadPlugin(const char* path, const orv::host::Door& door = SubstituteDoor());
void UnloadPlugin();
void ThreadNotify(unsigned reason); // thread attach (2) or detach (3) notifications

// In-process only: the folder the plug-in counts as its own, where it writes Orv.log (under Windows,
// the folder of the .asi). Empty, the default: the current directory, the game folder.
void SetPluginFolder(const std::string& folder);
const std::string& PluginFolder();

// Windows only: each later LoadPlugin also loads the copy at `path` (null: none) right after the first,
// and leaves it loaded when the first is unloaded.
void AlsoLoadPlugin(const char* path);

} // namespace sim
