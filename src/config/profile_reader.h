// Reads one integer from an INI-style profile file the way the Windows profile API does.
#pragma once
#include <cstdint>

namespace orv {

// What GetPrivateProfileIntA(section, key, fallback, path) answers for the same file.
int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

} // namespace orv
