// The words of session lines, read the same way by the parser and by every verb: numbers in C
// notation (0x for hex), and names or 0x-hashes of the game's name hash.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/model.h"

namespace sim::words {

inline bool Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

inline bool Integer(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 0);
    return !s.empty() && end && *end == '\0';
}

inline uint32_t HashOrName(const std::string& s) {
    long long v;
    if (s.rfind("0x", 0) == 0 && Integer(s, v)) return static_cast<uint32_t>(v);
    return Joaat(s.c_str());
}

} // namespace sim::words
