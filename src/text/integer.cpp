/*
 * Reads a number from the start of a setting's text in one pass, noting where it stopped and
 * whether it outgrew 32 bits.
 */
#include "text/integer.h"

#include "text/letters.h"

namespace orv {

ProfileInteger ReadProfileInteger(const char* text) {
    std::size_t i = 0, digits = 0;
    while (text[i] != '\0' && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    uint32_t base = 10;
    if (text[i] == '0' && text[i + 1] != '\0') {
        const char p = text[i + 1];
        base = p == 'x' ? 16 : p == 'o' ? 8 : p == 'b' ? 2 : 10;
        if (base != 10) i += 2;
    }
    uint32_t value = 0;
    bool wide = false;
    for (; text[i] != '\0'; ++i, ++digits) {
        const char c = UpperAscii(text[i]);
        const uint32_t digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 99;
        if (digit >= base) break;
        // Tested before the multiplication can wrap: after 429496729 a decimal 5 still fits, a 6
        // does not.
        wide = wide || value > (0xFFFFFFFFu - digit) / base;
        value = value * base + digit;
    }
    // Blanks, a sign or a bare "0x" count for nothing without a digit, so `end` is 0.
    if (digits == 0) return {};
    return {static_cast<int32_t>(negative ? 0u - value : value), i, wide};
}

} // namespace orv
