// The settings file read so that only a whole, unchanging file is taken: a file another program
// holds, one the disk fails halfway through, one that vanishes or is edited while it is read gives
// no settings, and its reader keeps the ones in force.
#pragma once
#include <cstdint>

#include "config/settings.h"
#include "host/platform.h"

namespace orv {

// Reads the settings of the file at `path`, whose stamp the caller found to be `stamp`: Fault::None
// and `out` when the file opened, read whole, and still had that stamp after the profile reads;
// otherwise why not, and `out` as it was.
platform::Fault ReadSettingsFile(const char* path, uint64_t stamp, Settings& out);

} // namespace orv
