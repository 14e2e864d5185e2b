#include "options/horse_cleaning.h"

#include "config/settings.h"

namespace orv {

namespace {
constexpr int32_t dirtCap = 770; // the level SetAttributePoints writes
} // namespace

void CleanHorses(const Settings& settings, const FrameContext& context) {
    if (settings.cleanerHorses == 0) return;
    const Entity saddle =
        PlayerHorse(PlayerId()); // the saddle horse belongs to the player, not the character
    const Entity mount = PedMount(context.player);
    const int32_t mountDirt = AttributePoints(mount);
    const int32_t saddleDirt = AttributePoints(saddle);
    // Each horse on its own: a clean horse is never set dirtier because the other one is dirty.
    if (mountDirt > dirtCap) SetAttributePoints(mount);
    if (saddleDirt > dirtCap) SetAttributePoints(saddle);
}

} // namespace orv
