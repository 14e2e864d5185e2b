// The machine door on Linux: the real files of the current directory, with the current world's
// millisecond counter and plug-in folder.
#pragma once
#include <string>

#include "host/platform.h"

namespace sim {

struct World;

// Paths as the plug-in names them, on the real file system; what these calls allocate is the host's.
// Outside a world (check, the readers' fuzzers) the plug-in's folder is the current directory and
// the tick stands at 0.
const orv::platform::Door& RealFilesDoor();

// The door the world's next LoadPlugin hands the plug-in, RealFilesDoor until another is set; opened
// at once too, for what reads the game folder outside a load (the run's header, tests, fuzzers).
void SetMachine(World& world, const orv::platform::Door& door);

} // namespace sim
