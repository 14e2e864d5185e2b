// Reads one integer from an INI-style profile file the way the Windows profile API does.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv {

// What GetPrivateProfileIntA(section, key, fallback, path) answers for the same file.
int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

// What GetPrivateProfileStringA(section, key, "", out, size, path) writes to `out` for the same file,
// for a buffer of at most kProfileTextMax bytes; returns the characters written, without the NUL.
// Characters beyond ASCII of a UTF-16 file come out as '?'.
inline constexpr std::size_t kProfileTextMax = 64;
std::size_t ReadProfileText(const char* section, const char* key, char* out, std::size_t size,
                            const char* path);

} // namespace orv
