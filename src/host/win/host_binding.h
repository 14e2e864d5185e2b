// Finds the script host's eight exports in the game process and hands them to the plug-in as its door.
#pragma once

namespace orv::win {

// True when the host library is loaded and exports all eight functions; only then is the door opened.
bool ResolveHost();

} // namespace orv::win
