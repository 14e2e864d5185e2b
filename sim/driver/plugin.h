// Loading and unloading the plug-in the way a loader does. In-process on Linux: the load step, both
// doors handed over, then the entry with reason 1. Under Windows: LoadLibrary of the real .asi, whose
// DllMain does the same with the doors it fills itself. The world must be current (world.h): the
// plug-in's calls reach it through the doors.
#pragma once

#include "driver/host.h"

namespace sim {

// In-process `path` is ignored and the plug-in is handed `door` (where a replay host may stand in)
// and the world's machine door, in its plug-in folder; under Windows the .asi at `path` finds both
// doors itself.
bool LoadPlugin(World& world, const char* path, const orv::host::Door& door = SubstituteDoor());
void UnloadPlugin();
void ThreadNotify(unsigned reason); // thread attach (2) or detach (3) notifications

// Windows only: each later LoadPlugin also loads the copy at `path` (null: none) right after the first,
// and leaves it loaded when the first is unloaded.
void AlsoLoadPlugin(const char* path);

} // namespace sim
