// Open-world music off while the player fights, when DISABLE_COMBAT_MUSIC is on.
#pragma once
#include "config/settings.h"
#include "context/frame_context.h"

namespace orv {

// Writes the music flag in every frame from the two combat questions; no native while the setting is 0.
void SuppressCombatMusic(const Settings& settings, const FrameContext& context);

} // namespace orv
