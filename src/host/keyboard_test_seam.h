// Lets a test act inside KeyJustUp, after it has read a record and before it clears it.
#pragma once
#include <cstdint>

namespace orv {

// Null in production.
extern void (*keyTestHookBetweenReadAndClear)(uint32_t key);

} // namespace orv
