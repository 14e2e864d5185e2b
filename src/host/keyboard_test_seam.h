// Lets a test act inside KeyJustUp, after it has read a record and before it clears it.
#pragma once

#ifndef ORV_TEST_SEAMS
#error "test seams exist only in test builds (ORV_TEST_SEAMS)"
#endif

#include <cstdint>

namespace orv {

// Null unless a test sets it; the release build has neither the seam nor its call site.
extern void (*keyTestHookBetweenReadAndClear)(uint32_t key);

} // namespace orv
