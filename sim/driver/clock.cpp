#include "driver/clock.h"

#include <atomic>

namespace sim {

// Atomic because the keyboard handler may read it from other threads in the concurrency tests.
static std::atomic<uint32_t> tickMs{0};

uint32_t TickMs() { return tickMs.load(std::memory_order_relaxed); }
void SetTickMs(uint32_t ms) { tickMs.store(ms, std::memory_order_relaxed); }
void AdvanceMs(uint32_t ms) { tickMs.fetch_add(ms, std::memory_order_relaxed); }

} // namespace sim
