// A text built in a caller's buffer: the report, Orv.log and check's output are made with it, so
// none of them allocates.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// A NUL-terminated text in a caller's buffer; what does not fit is cut.
struct TextOut {
    char* data;
    std::size_t capacity; // bytes of `data`, the NUL included
    std::size_t size = 0;

    // Texts of a known length; a NUL-terminated one is passed as its pointer alone, which keeps
    // each of the report's many call sites a few bytes shorter.
    void Add(std::string_view s) { Append(s.data(), s.size()); }
    void Add(const char* s);
    void Append(const char* s, std::size_t n);
    void AddInt(int64_t v);
    // `pattern` with each %s in it taken by the next argument, a NUL-terminated text, each %d by the
    // next, an int, each %u by the next, an unsigned, and each %0Nu or %0NX (N up to 9) by the last N
    // decimal or hexadecimal digits of the next, an unsigned: a message is one call, not one a piece.
    [[gnu::format(printf, 2, 3)]] void Format(const char* pattern, ...);
    void FormatList(const char* pattern, va_list args);
};

} // namespace orv
