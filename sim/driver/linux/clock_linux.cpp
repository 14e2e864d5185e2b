// The machine's local time on Linux, for a run's start.
#include <sys/time.h>

#include <ctime>

#include "driver/calendar.h"

namespace sim {

RunClock MachineClockNow() {
    timeval now{};
    gettimeofday(&now, nullptr);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const int64_t offset = local.tm_gmtoff;
    return {(static_cast<int64_t>(now.tv_sec) + offset) * 1000 + now.tv_usec / 1000,
            static_cast<int32_t>(offset / 60)};
}

} // namespace sim
