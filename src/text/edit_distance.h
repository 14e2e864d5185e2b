// How far a name typed is from a known one: what `check`'s "did you mean" and a session's unknown
// name both offer the nearest of.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv {

// Names are compared by their first this many letters, so the distance needs no memory of its own.
inline constexpr std::size_t kEditNameBytes = 64;

// The edits from `typed` to `name`, letter case ignored, weighted as a slip is likely: a letter left
// out (to add) costs 1, two letters swapped 1, one mistyped (to replace) 2, one too many (to drop) 3.
// A name typed short is then nearer than one mistyped, nearer than one typed long:
// PROP_HUMAN_SLEEP_BED is PROP_HUMAN_SLEEP_BED_PILLOW rather than PROP_HUMAN_SEAT_BENCH.
uint32_t EditDistance(const char* typed, const char* name);

} // namespace orv
