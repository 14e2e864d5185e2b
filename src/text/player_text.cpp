#include "text/player_text.h"

#include <cstddef>
#include <cstdint>

#include "text/utf8.h"

namespace orv {

namespace {

// Windows-1252's letters for the bytes 0x80 to 0x9F; the rest of its bytes are their own code points.
constexpr uint16_t kAnsiHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of `c`, or -1 for a letter it has none for.
int AnsiByte(uint32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kAnsiHigh[i] == c) return 0x80 + i;
    return -1;
}

// The letter at the head of the `n` bytes at `s` (n > 0), and its byte count: a byte that begins no
// UTF-8 letter is its Windows-1252 letter.
uint32_t NextLetter(const unsigned char* s, std::size_t n, std::size_t& bytes) {
    bytes = Utf8LetterBytes(s, n);
    if (bytes == 0) {
        bytes = 1;
        return s[0] >= 0x80 && s[0] < 0xA0 ? kAnsiHigh[s[0] - 0x80] : s[0];
    }
    if (bytes == 1) return s[0];
    uint32_t c = s[0] & (0x7Fu >> bytes);
    for (std::size_t k = 1; k < bytes; ++k) c = c << 6 | (s[k] & 0x3Fu);
    return c;
}

// The letters no reader sees that have names of their own, and those names, in one string: the
// library keeps no pointers to them.
constexpr uint16_t kNamedLetters[] = {0x00, 0x09, 0x0A, 0x0D, 0xA0, 0x200B, 0x202F, 0x3000, 0xFEFF};
constexpr char kLetterNames[] = "a NUL byte\0a tab\0an LF\0a CR\0a no-break space\0a zero-width space\0"
                                "a narrow no-break space\0an ideographic space\0a zero-width no-break space";

// The name of a letter no reader sees, or null for one that shows.
const char* InvisibleName(uint32_t c) {
    const char* name = kLetterNames;
    for (uint16_t named : kNamedLetters) {
        if (named == c) return name;
        while (*name++ != '\0') {
        }
    }
    if (c < 0x20 || c == 0x7F) return "a control byte";
    if ((c >= 0x80 && c < 0xA0) || c == 0xAD || (c >= 0x2000 && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064))
        return "an invisible letter";
    return nullptr;
}

void AddLetter(TextOut& t, uint32_t c) {
    const char* name = InvisibleName(c);
    if (name == nullptr) {
        unsigned char bytes[4];
        t.Append(reinterpret_cast<const char*>(bytes), PutUtf8(c, bytes));
        return;
    }
    if (c >= 0x80)
        t.Format("<%s (U+%04X)>", name, c);
    else if (c != 0 && c != 0x09 && c != 0x0A && c != 0x0D)
        t.Format("<%s (0x%02X)>", name, c);
    else
        t.Format("<%s>", name);
}

void AddLetters(TextOut& t, const unsigned char* s, std::size_t n) {
    for (std::size_t i = 0, bytes = 0; i < n; i += bytes) AddLetter(t, NextLetter(s + i, n - i, bytes));
}

} // namespace

void AddPlayerText(TextOut& t, const char* text, std::size_t n) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    // A UTF-8 file read as Windows-1252: its letters' bytes, put back, are the UTF-8 written.
    unsigned char ansi[256];
    std::size_t size = 0;
    bool past = false, ansiOnly = n <= sizeof ansi;
    for (std::size_t i = 0, bytes = 0; ansiOnly && i < n; i += bytes) {
        const int b = AnsiByte(NextLetter(s + i, n - i, bytes));
        ansiOnly = b >= 0 && size < sizeof ansi;
        if (!ansiOnly) break;
        past = past || b >= 0x80;
        ansi[size++] = static_cast<unsigned char>(b);
    }
    if (ansiOnly && past && IsUtf8(ansi, size))
        AddLetters(t, ansi, size);
    else
        AddLetters(t, s, n);
}

} // namespace orv
