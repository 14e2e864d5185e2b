// The substitute host's millisecond counter: what platform::TickMs answers on Linux.
#pragma once
#include <cstdint>

namespace sim {

uint32_t TickMs();
void SetTickMs(uint32_t ms);
void AdvanceMs(uint32_t ms);

} // namespace sim
