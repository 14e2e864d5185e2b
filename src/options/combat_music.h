// Open-world music off while the player fights, when DISABLE_COMBAT_MUSIC is on.
#pragma once
#include "config/settings.h"
#include "context/frame_context.h"

namespace orv {

// Kept from the load of the library: the setting went from on to off while the game ran, so the
// flag the plug-in set may still be on.
struct CombatMusic {
    bool flagOffOnce = false;
};

// Writes the music flag in every frame from the two combat questions; no native while the setting is
// 0, but for the one frame after it was turned off, which turns the flag off.
void SuppressCombatMusic(CombatMusic& music, const Settings& settings, const FrameContext& context);

} // namespace orv
