#include "driver/clock.h"

#include "driver/host.h"
#include "driver/world.h"

namespace sim {

// Frame N starts (N - 1) frames into the run, as the timeline and the tick count it; the load step
// comes before frame 1.
uint64_t RunElapsedMs(const World& world) {
    const int frame = world.host.frame;
    return frame > 1 ? static_cast<uint64_t>(frame - 1) * static_cast<uint64_t>(frameMs) : 0;
}

int64_t LocalMsNow(const World& world) {
    return world.clock.startLocalMs + static_cast<int64_t>(RunElapsedMs(world));
}

int64_t UtcMsNow(const World& world) { return LocalMsNow(world) - world.clock.offsetMinutes * 60000LL; }

void LocalTimeNow(orv::platform::LocalTime& out) {
    const World* world = CurrentWorld();
    const CivilTime t = CivilOf(world ? LocalMsNow(*world) : PinnedClock().startLocalMs);
    out = {{static_cast<uint16_t>(t.year), static_cast<uint16_t>(t.month), static_cast<uint16_t>(t.day),
            static_cast<uint16_t>(t.hour), static_cast<uint16_t>(t.minute), static_cast<uint16_t>(t.second)}};
}

uint64_t Tick64(const World& world) {
    return (uint64_t{world.tickWraps.load(std::memory_order_relaxed)} << 32) |
           world.tickMs.load(std::memory_order_relaxed);
}

} // namespace sim
