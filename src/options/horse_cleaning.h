// The player's horses kept below a dirt cap, when CLEANER_HORSES is on.
#pragma once
#include "config/settings.h"
#include "context/frame_context.h"

namespace orv {

// Reads the dirt of the saddle horse and of the mount; each one above the cap is set to it. No native
// while the setting is 0.
void CleanHorses(const Settings& settings, const FrameContext& context);

} // namespace orv
