// Finds the script host's eight exports in the game process.
#pragma once

namespace orv::win {

// True when the host library is loaded and exports all eight functions.
bool ResolveHost();

} // namespace orv::win
