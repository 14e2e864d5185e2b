// The machine's local time on Windows, for a run's start: the system's own GetSystemTimeAsFileTime
// and its local form (the plug-in's bindings do not reach this library's imports).
#include <windows.h>

#include "driver/calendar.h"

namespace sim {

namespace {

// 100-ns units from 1601-01-01 to 1970-01-01.
constexpr int64_t kFileTimeOf1970 = 116444736000000000LL;

int64_t MsOf(const FILETIME& t) {
    const int64_t units = static_cast<int64_t>((uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    return (units - kFileTimeOf1970) / 10000;
}

} // namespace

RunClock MachineClockNow() {
    FILETIME utc, local;
    GetSystemTimeAsFileTime(&utc);
    if (!FileTimeToLocalFileTime(&utc, &local)) local = utc;
    const int64_t localMs = MsOf(local);
    return {localMs, static_cast<int32_t>((localMs - MsOf(utc)) / 60000)};
}

} // namespace sim
