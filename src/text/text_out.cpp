/*
 * Builds text in a fixed buffer. Numbers and formatted messages are broken into pieces that all go
 * through Append, which alone writes to the buffer and keeps it terminated.
 */
#include "text/text_out.h"

#include <cstring>

namespace orv {

void TextOut::Append(const char* s, std::size_t n) {
    // Without a single byte there is no room even for the NUL.
    if (capacity == 0) return;
    // One byte stays free for the NUL, so a capacity of 4 holds three letters.
    for (std::size_t i = 0; i < n && size + 1 < capacity; ++i) data[size++] = s[i];
    data[size] = '\0';
}

void TextOut::Add(const char* s) { Append(s, std::strlen(s)); }

void TextOut::AddInt(int64_t v) {
    char digits[24]; // written from the end, the last digit first
    std::size_t at = sizeof digits;
    // Negated as unsigned, since the lowest int64_t has no positive counterpart.
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        digits[--at] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) digits[--at] = '-';
    Append(digits + at, sizeof digits - at);
}

void TextOut::Format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    FormatList(pattern, args);
    va_end(args);
}

void TextOut::FormatList(const char* pattern, va_list args) {
    const char* run = pattern; // the text since the last argument
    for (const char* p = pattern;; ++p) {
        if (*p != '%' && *p != '\0') continue;
        // The plain text before a % or the end goes out in one piece.
        Append(run, static_cast<std::size_t>(p - run));
        if (*p == '\0') return;
        ++p;
        if (*p == 's') {
            Add(va_arg(args, const char*));
        } else if (*p == 'd') {
            AddInt(va_arg(args, int));
        } else if (*p == 'u') {
            AddInt(va_arg(args, unsigned));
        } else { // %0Nu or %0NX: the last N digits, decimal or hexadecimal in capitals
            char digits[9];
            const std::size_t n = static_cast<std::size_t>(p[1] - '0');
            const unsigned base = p[2] == 'X' ? 16 : 10;
            unsigned v = va_arg(args, unsigned);
            // Filled from the right, so zeros pad the left and higher digits are lost: 0x1A5 by
            // %02X gives "A5".
            for (std::size_t i = n; i-- > 0; v /= base) digits[i] = "0123456789ABCDEF"[v % base];
            Append(digits, n);
            // Leaves `p` on the final u or X, so the next run begins after it.
            p += 2;
        }
        run = p + 1;
    }
}

} // namespace orv
