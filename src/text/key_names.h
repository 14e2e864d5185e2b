// The names of the keyboard's keys, in one table: those Orv.ini takes for the hotkey (G, F5, NUMPAD1,
// SPACE...), and those a person knows a key by that Orv.ini takes only by its code (Shift, the
// digits of the top row), which the report shows beside such a code.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// Whether a key can send `code`: Windows' keys are 0 to 254.
inline bool KeyCanMatch(int32_t code) { return code >= 0 && code <= 254; }

inline constexpr std::size_t kKeyNameBytes = 16;

enum class KeyNameKind : uint8_t {
    None,     // no name: the key is known by its code alone
    Accepted, // a name Orv.ini takes for the hotkey
    Shown,    // a name Orv.ini does not take: the key is given by its code
};

// The name of the key of `code` in `out` ("" for none), and which kind it is.
KeyNameKind NameOfKey(int32_t code, char (&out)[kKeyNameBytes]);

// The name Orv.ini takes for `code`, in `out`; false (and "") when it takes none.
bool KeyNameOfCode(int32_t code, char (&out)[kKeyNameBytes]);

// The code of the key a name Orv.ini takes means (letter case and surrounding blanks ignored), or 0
// when the NUL-terminated text is no such name.
int32_t KeyCodeOfName(const char* text);

} // namespace orv
