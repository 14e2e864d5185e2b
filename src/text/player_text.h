// A value's letters as its writer wrote them, for a warning to quote, the same in every build: the
// Windows build reads a file without a byte order mark in the ANSI code page (Windows-1252), which
// turns a UTF-8 "ö" into "Ã¶", while the Linux reader passes the bytes as they are. Letters a reader
// cannot see are named.
#pragma once
#include <cstddef>

#include "text/text_out.h"

namespace orv {

// Adds the UTF-8 `text` (or bytes that are no UTF-8, taken as Windows-1252) in its writer's letters:
// where all of it is Windows-1252 letters whose bytes are UTF-8, those are the letters meant. An
// invisible letter is named between angle brackets: <a no-break space (U+00A0)>, <a tab>, <a CR>.
void AddPlayerText(TextOut& t, const char* text, std::size_t n);

} // namespace orv
