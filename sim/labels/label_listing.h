// The labels as `orv-sim check` lists them: each by its key and text, with what it does and where the
// player sees it (label_notes.h). Only the checker prints it, so the game's process carries none of it.
#pragma once
#include <string>

#include "config/load_report.h"

namespace sim {

// Two lines or more per label: its key and the text the report's file gives it (up to a NUL, where
// the game's text ends, a CR named [CR]), then the places of
// its prompts in the player's words, one a line, wrapped to stay within 80 columns.
void FormatLabels(const orv::LoadReport& report, orv::TextOut& out);

// `text` broken at spaces into lines of at most `width` columns, the first indented by `first`
// spaces and the rest by `rest`, each with its line end.
std::string Wrapped(const std::string& text, std::size_t first, std::size_t rest, std::size_t width = 80);

} // namespace sim
