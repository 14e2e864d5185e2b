// The labels with the prompts that show each, for `orv-sim check`. Only the checker prints
// it, so the game's process carries none of it, the prompts' names least of all.
#pragma once
#include "config/load_report.h"

namespace sim::cli {

// One line per label: its number, its text and the prompts that show it.
void FormatLabels(const orv::LoadReport& report, orv::TextOut& out);

} // namespace sim::cli
