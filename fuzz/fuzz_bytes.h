// Reads a fuzz input front to back; past its end every read is 0, so any input is a whole run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvfuzz {

struct Bytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t at = 0;

    bool Exhausted() const { return at >= size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    uint64_t Word(size_t bytes) {
        uint64_t v = 0;
        for (size_t i = 0; i < bytes; ++i) v |= uint64_t{Byte()} << (8 * i);
        return v;
    }
};

} // namespace orvfuzz
