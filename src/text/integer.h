// An integer as the profile API reads one from a value (GetPrivateProfileInt, by way of
// RtlUnicodeStringToInteger): the plug-in's settings, the warnings about them and the Linux profile
// reader all take this syntax from here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

struct ProfileInteger {
    int32_t value = 0;   // wrapped modulo 2^32; 0 when there is no digit
    std::size_t end = 0; // where the read stopped: what follows is text it ignores; 0 without a digit
    bool wide = false;   // its digits give a number past 32 bits: `value` is what is left of it
};

// The NUL-terminated `text`: characters 0x01 to 0x20 skipped, one sign, a prefix 0x, 0o or 0b (lower case
// only), then digits of that base, letters in any case, up to the first that is none. A byte past ASCII is no
// digit.
ProfileInteger ReadProfileInteger(const char* text);

} // namespace orv
