// The record of a run, kept as text while the run goes: each native call as the host received it,
// turned into a line of the record (line.h), and the host's other events.
#pragma once
#include <cstdint>
#include <string>

#include "model/call.h"
#include "record/line.h"

namespace sim::record {

void Reset(); // an empty record: no line, no address numbered, no name known

// A native call and the 32-byte answer the host hands back. Addresses never appear: texts show their
// bytes, game texts and out variables numbered tokens, so a Linux and a Wine run compare byte for byte.
void WriteCall(int frame, const Call& call, const uint64_t* answer);
void Write(const Line& line); // any other line

const std::string& Text();

// The name a hash was asked for by HashOf during this run, or null.
const char* NameAsked(uint32_t hash);

} // namespace sim::record
