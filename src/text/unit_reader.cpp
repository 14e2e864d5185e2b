#include "text/unit_reader.h"

namespace orv {

UnitReader ReaderOf(std::string_view text) {
    UnitReader r;
    r.bytes = reinterpret_cast<const unsigned char*>(text.data());
    r.got = text.size();
    return r;
}

TextEncoding Utf16ByAsciiParts(const unsigned char* bytes, std::size_t n) {
    // Units with a NUL after their byte and before it, and of those the line ends and '=' signs.
    std::size_t little = 0, big = 0, littleMarks = 0, bigMarks = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        const unsigned char a = bytes[i], b = bytes[i + 1];
        if ((a == 0) == (b == 0)) continue;
        const unsigned char c = a | b;
        const bool mark = c == '\n' || c == '=';
        if (b == 0) {
            ++little;
            littleMarks += mark;
        } else {
            ++big;
            bigMarks += mark;
        }
    }
    if (little >= 8 && little > big && littleMarks > 0 && bigMarks == 0) return TextEncoding::Utf16Le;
    if (big >= 8 && big > little && bigMarks > 0 && littleMarks == 0) return TextEncoding::Utf16Be;
    return TextEncoding::Bytes;
}

void UnitReader::Start() {
    started = true;
    // The first three bytes, however short the reads that bring them.
    while (read != nullptr && got < 3) {
        const int64_t n = read(source, chunk + got, capacity - got);
        if (n <= 0) {
            failed = n < 0;
            ended = true;
            break;
        }
        got += static_cast<std::size_t>(n);
        bytes = chunk;
    }
    if (got >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        at = 3;
    } else if (got >= 2 && (bytes[0] == 0xFF || bytes[0] == 0xFE) && bytes[1] == (bytes[0] ^ 1)) {
        at = 2; // FF FE or FE FF
        encoding = bytes[0] == 0xFF ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
    } else if (tellUnmarked) {
        encoding = Utf16ByAsciiParts(bytes, got);
        unmarked = encoding != TextEncoding::Bytes;
    }
}

int32_t UnitReader::Next() {
    if (!started) Start();
    // One byte, or the two of a UTF-16 unit.
    int32_t first = -1;
    for (int k = encoding == TextEncoding::Bytes ? 1 : 2; k > 0; --k) {
        if (at == got) {
            const int64_t n = read == nullptr || ended ? 0 : read(source, chunk, capacity);
            if (n <= 0) {
                failed = failed || n < 0;
                ended = true;
                return -1; // at the end: an odd last byte of UTF-16 is no unit
            }
            bytes = chunk;
            at = 0;
            got = static_cast<std::size_t>(n);
        }
        const int32_t b = bytes[at++];
        if (first < 0) {
            first = b;
            continue;
        }
        return encoding == TextEncoding::Utf16Le ? first | b << 8 : first << 8 | b;
    }
    return first;
}

int32_t UnitReader::NextCodePoint() {
    int32_t unit = pending;
    pending = -2;
    if (unit == -2) unit = Next();
    if (encoding == TextEncoding::Bytes || unit < 0xD800 || unit > 0xDBFF) return unit;
    const int32_t low = Next();
    if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    pending = low;
    return unit;
}

} // namespace orv
