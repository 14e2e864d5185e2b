#include "options/combat_music.h"

#include "config/settings.h"

namespace orv {

void SuppressCombatMusic(CombatMusic& music, const Settings& settings, const FrameContext& context) {
    if (settings.disableCombatMusic == 0) {
        if (music.flagOffOnce) SetAudioFlag(false);
        music.flagOffOnce = false;
        return;
    }
    music.flagOffOnce = false;
    // The combat signal is asked of the player, not of the character.
    const int32_t signal = CombatSignal(PlayerId());
    const bool fighting = PedInCombat(context.player);
    SetAudioFlag(fighting || signal > 0);
}

} // namespace orv
