// Letters and blanks as Orv.ini, the key names, the label keys and the simulator's names compare
// them: ASCII letters in any case, everything else as it is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orv {

// Inlined wherever it is used, here and in SameLetters below: in Orv.asi a call costs more than the
// body, and every function out of line its unwind entries too.
[[gnu::always_inline]] inline char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The `n` bytes at `a` are the NUL-terminated `b` but for the case of ASCII letters. (Not a
// string_view: on Windows a view is passed as a copy in memory, which costs each call site.)
bool SameLetters(const char* a, std::size_t n, const char* b);
[[gnu::always_inline]] inline bool SameLetters(const char* a, const char* b) {
    return SameLetters(a, std::strlen(a), b);
}

// Space, tab, LF, VT, FF and CR: what a value's words and names are trimmed of. A code unit, so that
// a UTF-16 file's units are tested as they are (a byte past ASCII is no blank).
inline bool IsBlank(uint32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// What the profile API trims around lines, names and values as it reads a file, and no other byte:
// the blanks and Ctrl-Z (0x1A, the end of a file to old DOS tools).
inline bool IsProfileBlank(uint32_t c) { return IsBlank(c) || c == 0x1A; }

// The NUL-terminated `s` without the blanks around it.
std::string_view Trim(const char* s);

} // namespace orv
