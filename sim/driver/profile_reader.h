// The Windows profile API's reads of an INI-style file, as the substitute host answers the plug-in's
// machine door on Linux: from a file on disk, or from a file's bytes held in memory (the simulator's
// own file system). Both give the same answers, byte for byte.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// What GetPrivateProfileIntA(section, key, fallback, path) answers for the same file.
int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

// What GetPrivateProfileStringA(section, key, "", out, size, path) writes to `out` for the same file,
// for a buffer of at most kProfileTextMax bytes; returns the bytes written, without the NUL. A UTF-16
// file's text comes out as UTF-8, cut at a whole character, as the wide read narrowed to UTF-8 gives it.
inline constexpr std::size_t kProfileTextMax = 256;
std::size_t ReadProfileText(const char* section, const char* key, char* out, std::size_t size,
                            const char* path);

// The same two reads of a file whose bytes are `file`.
int32_t ReadProfileIntIn(const char* section, const char* key, int32_t fallback, std::string_view file);
std::size_t ReadProfileTextIn(const char* section, const char* key, char* out, std::size_t size,
                              std::string_view file);

} // namespace orv
