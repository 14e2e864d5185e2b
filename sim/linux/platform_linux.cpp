// The machine door on Linux: the simulated millisecond counter and our own profile reader.
#include <string>

#include "clock.h"
#include "config/profile_reader.h"
#include "host/platform.h"

namespace orv {

uint32_t platform::TickMs() { return sim::TickMs(); }

int32_t platform::ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    std::string local(path);
    for (char& c : local)
        if (c == '\\') c = '/';
    return ReadProfileInt(section, key, fallback, local.c_str());
}

} // namespace orv
