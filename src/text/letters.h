// Letters and blanks as Orv.ini, the key names, the label keys and the simulator's names compare
// them: ASCII letters in any case, everything else as it is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Equal but for the case of ASCII letters.
bool SameLetters(std::string_view a, std::string_view b);

// Space, tab, LF, VT, FF and CR: what the profile API trims around names and values. A code unit, so
// that a UTF-16 file's units are tested as they are (a byte past ASCII is no blank).
inline bool IsBlank(uint32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `s` without the blanks around it.
std::string_view Trim(std::string_view s);

} // namespace orv
