// The twenty labels with the prompts that show each, for `orv-sim check`. Not part of the plug-in:
// the Windows build never links it, so the game's process carries none of it.
#pragma once
#include "config/load_report.h"

namespace orv {

// One line per label: its number, its text and the prompts that show it.
void FormatLabels(const LoadReport& report, TextOut& out);

} // namespace orv
