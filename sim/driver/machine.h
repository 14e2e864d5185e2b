// The machine door the substitute host hands the plug-in at each load: the real files of the current
// directory, with the simulated millisecond counter.
#pragma once
#include <string>

#include "host/platform.h"

namespace sim {

// Paths as the plug-in names them, on the real file system; what these calls allocate is the host's.
const orv::platform::Door& RealFilesDoor();

// The door the next LoadPlugin hands the plug-in, RealFilesDoor until another is set; opened at once
// too, for what reads the game folder outside a load (check, the run's header, tests, fuzzers).
void SetMachine(const orv::platform::Door& door);
const orv::platform::Door& Machine();

// The real files' folder for temporary files, where Orv.log goes when it cannot be written beside the
// plug-in: a run's scratch folder. Empty, the default: there is none, and such a log is gone without.
void SetTempFolder(const std::string& folder);

} // namespace sim
