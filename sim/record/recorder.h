// The host's record of a run, as text.
#pragma once
#include <cstdint>
#include <string>

#include "model/call.h"

namespace sim {

void RecorderReset();
void RecordCall(int frame, const Call& call, const uint64_t* result);
void RecordLine(int frame, const std::string& line);
const std::string& RecorderText();

// The name a hash was asked for by HashOf during this run, or null.
const char* NameOfHashAsked(uint32_t hash);

} // namespace sim
