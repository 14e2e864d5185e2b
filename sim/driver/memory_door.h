// The machine door over the current world's in-memory files (World::files.memory), with its faults.
#pragma once
#include "host/platform.h"

namespace sim {

const orv::platform::Door& MemoryFilesDoor();

} // namespace sim
