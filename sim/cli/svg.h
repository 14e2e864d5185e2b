// The timeline as one self-contained SVG picture: time across, one lane per prompt that is ever
// shown, then the scenario in use, waits, fades, the clock hour and sleeps.
#pragma once
#include <string>

#include "cli/timeline.h"

namespace sim::cli {

std::string TimelineSvg(const Timeline& timeline, const std::string& title);

} // namespace sim::cli
