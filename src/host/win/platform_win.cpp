#include <windows.h>

#include "host/platform.h"

namespace orv {

uint32_t platform::TickMs() { return GetTickCount(); }

int32_t platform::ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return static_cast<int32_t>(GetPrivateProfileIntA(section, key, fallback, path));
}

} // namespace orv
