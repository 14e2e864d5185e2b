/*
 * Compares and trims text in place, without copying it.
 */
#include "text/letters.h"

namespace orv {

bool SameLetters(const char* a, std::size_t n, const char* b) {
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] == '\0' || UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    // `b` must end here too, or "UP" would match the beginning of "UPPER".
    return b[n] == '\0';
}

std::string_view Trim(const char* s) {
    while (*s != '\0' && IsBlank(static_cast<unsigned char>(*s))) ++s;
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    while (n > 0 && IsBlank(static_cast<unsigned char>(s[n - 1]))) --n;
    // The view points into `s`, so it lives no longer than that text.
    return {s, n};
}

} // namespace orv
