// The Windows bindings of the plug-in's two doors.
#pragma once
#include "host/platform.h"

namespace orv::win {

// True when the host library is loaded and exports all eight functions; only then is the door opened.
bool ResolveHost();

// The machine door, filled from the Windows API.
const platform::Door& MachineDoor();

} // namespace orv::win
