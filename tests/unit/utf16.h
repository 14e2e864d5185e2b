// Label files as Windows Notepad saves "Unicode" ones, for the tests of the label reader.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvtest {

enum class Endian { Little, Big };

// The UTF-16 code units of valid UTF-8 text.
inline std::vector<uint16_t> Utf16Units(std::string_view utf8) {
    std::vector<uint16_t> units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += n;
        if (c < 0x10000) {
            units.push_back(static_cast<uint16_t>(c));
        } else {
            units.push_back(static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
    }
    return units;
}

// Code units as bytes, after a byte order mark unless `bom` is false.
inline std::string Utf16Bytes(const std::vector<uint16_t>& units, Endian endian, bool bom = true) {
    std::string out;
    auto put = [&](uint16_t u) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += endian == Endian::Little ? std::string{lo, hi} : std::string{hi, lo};
    };
    if (bom) put(0xFEFF);
    for (uint16_t u : units) put(u);
    return out;
}

inline std::string Utf16(std::string_view utf8, Endian endian) {
    return Utf16Bytes(Utf16Units(utf8), endian);
}

} // namespace orvtest
