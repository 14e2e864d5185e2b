// What leaning, washing at a bucket and cleaning a gun do without any prompt.
#pragma once
#include <cstdint>

#include "context/frame_context.h"

namespace orv {

// The two scenarios these effects follow, by name.
inline constexpr const char* kWashingScenario = "WORLD_HUMAN_WASH_FACE_BUCKET_GROUND";
inline constexpr const char* kCleanGunScenario = "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN";

// Kept from frame to frame for one run of the script; all zero when it starts.
struct AmbientState {
    int32_t leanSeenAt = 0;      // game time of the first lean of this run
    bool leanTimerArmed = false; // leanSeenAt taken; never cleared
    int32_t nextRefillAt = 0;    // a refill only once the game time is past this
    bool washLatch = false;      // the wait of the current washing is done
    bool cleanGunLatch = false;  // the wait of the current gun cleaning is done
};

// While leaning: one stamina core point at a time, after the first 5000 ms of the run's first lean,
// then at most once per 2000 ms.
void UpdateLeanRefill(const FrameContext& context, AmbientState& state);

// While washing at a bucket: a 10000 ms wait at the start of each use, then the character is cleaned.
void UpdateWashing(const FrameContext& context, AmbientState& state);

// While cleaning a gun on the camp chair: a 10000 ms wait at the start of each use, then the weapon
// sampled this frame is restored.
void UpdateCleanGun(const FrameContext& context, AmbientState& state);

// The core value a refill writes: one more, held at the largest 32-bit value.
int32_t RefilledCore(int32_t value);

} // namespace orv
