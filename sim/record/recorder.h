// The record of a run, kept as text while the run goes: each native call as the host received it,
// turned into a line of the record (line.h), and the host's other events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/call.h"
#include "record/line.h"

namespace sim::record {

// What HashOf was asked, for naming hashes.
struct Named {
    uint32_t hash;
    std::string name;
};

// A run's record; a fresh one holds no line, numbers no address and knows no name.
struct Recorder {
    std::string text;
    std::vector<uint64_t> gameTexts; // token n is gameTexts[n-1]
    std::vector<uint64_t> outs;
    std::vector<Named> names;
    Line call; // reused from call to call
};

// A native call and the 32-byte answer the host hands back. Addresses never appear: texts show their
// bytes, game texts and out variables numbered tokens, so a Linux and a Wine run compare byte for byte.
void WriteCall(Recorder& record, int frame, const Call& call, const uint64_t* answer);
void Write(Recorder& record, const Line& line); // any other line

// The name a hash was asked for by HashOf during this run, or null.
const char* NameAsked(const Recorder& record, uint32_t hash);

} // namespace sim::record
