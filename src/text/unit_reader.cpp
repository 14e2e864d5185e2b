#include "text/unit_reader.h"

namespace orv {

UnitReader ReaderOf(std::string_view text) {
    UnitReader r;
    r.bytes = reinterpret_cast<const unsigned char*>(text.data());
    r.got = text.size();
    return r;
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
    const auto starts = [&](unsigned char a, unsigned char b) {
        return got >= 2 && bytes[0] == a && bytes[1] == b;
    };
    if (starts(0xEF, 0xBB) && got >= 3 && bytes[2] == 0xBF) {
        at = 3;
    } else if (starts(0xFF, 0xFE) || starts(0xFE, 0xFF)) {
        at = 2;
        encoding = bytes[0] == 0xFF ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
    }
}

int32_t UnitReader::Byte() {
    if (at == got) {
        if (read == nullptr || ended) return -1;
        const int64_t n = read(source, chunk, capacity);
        if (n <= 0) {
            failed = n < 0;
            ended = true;
            return -1;
        }
        bytes = chunk;
        at = 0;
        got = static_cast<std::size_t>(n);
    }
    return bytes[at++];
}

int32_t UnitReader::Next() {
    if (!started) Start();
    const int32_t a = Byte();
    if (encoding == TextEncoding::Bytes || a < 0) return a;
    const int32_t b = Byte();
    if (b < 0) return -1; // an odd last byte is no unit
    return encoding == TextEncoding::Utf16Le ? a | b << 8 : a << 8 | b;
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
