// The timeline as one self-contained SVG picture: time across, frames along the top and game time
// along the bottom; a lane of the player's inputs, each that changed nothing with its reason in
// words, and the session's edits of Orv.ini and the language; one lane per prompt that is ever
// shown, then the scenario in use, each bar named, with the moments the plug-in takes the character
// out of it, waits, fades, the clock hour and sleeps. Every text is laid out from its estimated
// width, so that none covers another in any viewer: the picture reads without its tooltips.
#pragma once
#include <string>
#include <string_view>

#include "timeline/timeline.h"

namespace sim {

std::string TimelineSvg(const Timeline& timeline, const std::string& title);

// The width of `text` at `px` pixels, from its characters, on the wide side of the common sans-serif
// faces (a bold face is wider still: the picture's one bold text, its title, takes 1.1 times this).
double SvgTextWidth(std::string_view text, double px);

// An input's reason for changing nothing, in the few words its label shows.
std::string ShortReason(const TimelineInput& input);

} // namespace sim
