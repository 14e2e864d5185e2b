// The timeline as one self-contained SVG picture: time across, frames along the top and game time
// along the bottom; a lane of the player's inputs, one lane per prompt that is ever shown, then the
// scenario in use with the moments the plug-in takes the character out of it, waits, fades, the
// clock hour and sleeps.
#pragma once
#include <string>

#include "cli/timeline.h"

namespace sim::cli {

std::string TimelineSvg(const Timeline& timeline, const std::string& title);

} // namespace sim::cli
