// What in the label file will surprise a player: keys given twice or only looking like label keys,
// lines that count by their place or not at all, text that is not UTF-8, labels no line gives.
#pragma once
#include "config/load_warnings.h"
#include "config/prompt_labels.h"

namespace orv {

// The label file's warnings, in the order of its lines, then what no line gives; from the facts
// the reader noted.
void AddLabelWarnings(const PromptLabelFileFacts& facts, LoadWarnings& warnings);

} // namespace orv
