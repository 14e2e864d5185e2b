// UTF-8, the text the game shows: which bytes are valid UTF-8, and a code point written as it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv {

// The bytes of the valid UTF-8 letter at the head of `s` (`n` bytes there): 1 for ASCII, 2 to 4
// past it; 0 for none: a stray continuation byte, an overlong form, a surrogate, a code past
// U+10FFFF, a letter cut short.
std::size_t Utf8LetterBytes(const unsigned char* s, std::size_t n);

// Every letter of the `n` bytes of `s` valid UTF-8.
bool IsUtf8(const unsigned char* s, std::size_t n);

// `c` as UTF-8 in `out`, its byte count returned. A lone surrogate gets the three bytes of its number,
// which are no UTF-8 and are then told so like any other broken text.
std::size_t PutUtf8(uint32_t c, unsigned char (&out)[4]);

} // namespace orv
