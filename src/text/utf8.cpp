/*
 * Checks and writes UTF-8 one letter at a time; whole texts are checked by stepping from letter to
 * letter.
 */
#include "text/utf8.h"

namespace orv {

// Needs n of at least 1, as the first byte is read before `n` is looked at.
std::size_t Utf8LetterBytes(const unsigned char* s, std::size_t n) {
    const unsigned c = s[0];
    if (c < 0x80) return 1;
    const std::size_t bytes = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // C0 and C1 could only begin overlong forms, and bytes above F4 only numbers past U+10FFFF.
    if (c < 0xC2 || c > 0xF4 || n < bytes) return 0;
    uint32_t code = c & (0x7Fu >> bytes);
    for (std::size_t k = 1; k < bytes; ++k) {
        if ((s[k] & 0xC0) != 0x80) return 0;
        code = code << 6 | (s[k] & 0x3Fu);
    }
    const uint32_t least = bytes == 2 ? 0x80 : bytes == 3 ? 0x800 : 0x10000;
    // Refuses overlong forms and surrogates: E0 80 80 decodes to 0, below the 0x800 three bytes
    // need.
    return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? bytes : 0;
}

bool IsUtf8(const unsigned char* s, std::size_t n) {
    for (std::size_t i = 0; i < n;) {
        const std::size_t bytes = Utf8LetterBytes(s + i, n - i);
        if (bytes == 0) return false;
        i += bytes;
    }
    return true;
}

std::size_t PutUtf8(uint32_t c, unsigned char (&out)[4]) {
    if (c < 0x80) {
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    const std::size_t more = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The shift sets one leading bit per byte of the letter: U+00F6 becomes C3 B6.
    out[0] = static_cast<unsigned char>((0xFF00 >> (more + 1)) | (c >> (6 * more)));
    for (std::size_t k = 1; k <= more; ++k)
        out[k] = static_cast<unsigned char>(0x80 | ((c >> (6 * (more - k))) & 0x3F));
    return more + 1;
}

} // namespace orv
