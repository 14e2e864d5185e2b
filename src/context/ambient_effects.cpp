/*
 * Refills a core while the player leans, wipes the player while washing and resets weapon wear
 * while a gun is cleaned. Each update keeps its own fields of AmbientState between calls, so the
 * same state must be passed every frame. The two scenario updates wait inside the call, holding up
 * whatever their caller runs next.
 */
#include "context/ambient_effects.h"

#include <limits>

#include "host/host.h"

namespace orv {

namespace {

constexpr int32_t leanDelayMs = 5000;
constexpr int32_t refillPacingMs = 2000;
constexpr int32_t staminaCore = 1;
constexpr uint32_t firstUseWaitMs = 10000;

// Game times wrap; their differences and sums are taken modulo 2^32, as the game's own are.
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
// Unsigned, since signed overflow is undefined: from 2147483647 to -2147483647 gives 2.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

bool UsesNamedScenario(Ped player, const char* name) { return PedUsesScenario(player, HashOf(name)); }

} // namespace

int32_t RefilledCore(int32_t value) {
    return value == std::numeric_limits<int32_t>::max() ? value : value + 1;
}

void UpdateLeanRefill(const FrameContext& context, AmbientState& state) {
    if (!context.leaning) return;
    if (!state.leanTimerArmed) {
        state.leanSeenAt = GameTimer();
        state.leanTimerArmed = true;
    }
    // Counted from the first lean seen, even if it was broken off, so a later lean may refill at
    // once. At exactly 5000 it still waits.
    if (WrapSub(GameTimer(), state.leanSeenAt) <= leanDelayMs) return;
    const int32_t value = CoreValue(context.player);
    if (GameTimer() > state.nextRefillAt) {
        SetCoreValue(context.player, staminaCore, RefilledCore(value));
        state.nextRefillAt = WrapAdd(GameTimer(), refillPacingMs);
    }
}

void UpdateWashing(const FrameContext& context, AmbientState& state) {
    const char* const washing = kWashingScenario;
    if (UsesNamedScenario(context.player, washing)) {
        if (!state.washLatch) {
            host::ScriptWait(firstUseWaitMs);
            // Set after the wait, so later frames of this washing wipe without waiting again.
            state.washLatch = true;
        }
        WipeDamageDecals(context.player);
        WipeDecorations(context.player);
        WipeDirt(context.player);
    }
    // Asked again: a washing left during the wait ends its latch in this same frame.
    if (!UsesNamedScenario(context.player, washing)) state.washLatch = false;
}

void UpdateCleanGun(const FrameContext& context, AmbientState& state) {
    const char* const cleaning = kCleanGunScenario;
    if (UsesNamedScenario(context.player, cleaning)) {
        if (!state.cleanGunLatch) {
            host::ScriptWait(firstUseWaitMs);
            state.cleanGunLatch = true;
        }
        // The wait may have just passed, yet the weapon is still the one sampled before it.
        SetWeaponWear(context.weaponObject);
    }
    if (!UsesNamedScenario(context.player, cleaning)) state.cleanGunLatch = false;
}

} // namespace orv
