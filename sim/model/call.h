// One native call as the host received it: what the game model answers and the record writes.
#pragma once
#include <cstdint>

namespace sim {

struct Call {
    uint64_t hash = 0;
    int count = 0; // the words pushed; the host keeps at most 16
    uint64_t words[16] = {};
};

} // namespace sim
