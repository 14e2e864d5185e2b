// Why a file could not be read or written, in the player's words: what Orv.log and check say.
#pragma once
#include "host/platform.h"

namespace orv {

// "another program holds it", "the disk is full" and the like, for "could not be read (...)".
const char* FaultWords(platform::Fault fault);

} // namespace orv
