#include "text/text_out.h"

namespace orv {

void TextOut::Append(const char* s, std::size_t n) {
    if (capacity == 0) return;
    for (std::size_t i = 0; i < n && size + 1 < capacity; ++i) data[size++] = s[i];
    data[size] = '\0';
}

void TextOut::Add(const char* s) {
    if (capacity == 0) return;
    for (; *s != '\0' && size + 1 < capacity; ++s) data[size++] = *s;
    data[size] = '\0';
}

void TextOut::AddInt(int64_t v) {
    char digits[24];
    std::size_t n = 0;
    const bool negative = v < 0;
    uint64_t u = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        digits[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (negative) digits[n++] = '-';
    char text[24];
    for (std::size_t i = 0; i < n; ++i) text[i] = digits[n - 1 - i];
    Add(std::string_view(text, n));
}

} // namespace orv
