// The second small door: what the plug-in needs of the machine rather than of the game.
#pragma once
#include <cstdint>

namespace orv::platform {

// Milliseconds since the machine started, wrapping after 2^32 (GetTickCount on Windows).
uint32_t TickMs();

// The integer value of `key` in `section` of the profile file `path`, or `fallback`,
// exactly as GetPrivateProfileIntA gives it.
int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

} // namespace orv::platform
