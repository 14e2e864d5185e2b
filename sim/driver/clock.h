// The run's own time, one for every system: the millisecond tick the plug-in reads (World::tickMs)
// and a calendar clock that starts when the run starts (World::clock) and moves with its frames,
// 33 ms a frame, whatever the machine's speed or load. In-process the machine door answers from it;
// under Windows the time functions the real Orv.asi imports are bound to it (win/time_imports_win.cpp).
#pragma once
#include <cstdint>

#include "driver/calendar.h"
#include "host/platform.h"

namespace sim {

struct World;

// Milliseconds the run has lasted at the start of the frame being played.
uint64_t RunElapsedMs(const World& world);

// The local and the UTC moment now, in the run, as milliseconds since 1970-01-01 of that calendar.
int64_t LocalMsNow(const World& world);
int64_t UtcMsNow(const World& world);

// The run's tick as a 64-bit count, the wraps of World::tickMs counted (GetTickCount64).
uint64_t Tick64(const World& world);

// The local time now as the machine door gives it; outside a run, the pinned moment.
void LocalTimeNow(orv::platform::LocalTime& out);

} // namespace sim
