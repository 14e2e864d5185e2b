// The calendar a run's clock keeps: when the run began, the moment tests pin, the machine's own time
// for a run that pins none, and a count of milliseconds as the calendar shows it.
#pragma once
#include <cstdint>
#include <string>

namespace sim {

// When a run began: the local date and time as milliseconds since 1970-01-01 00:00 of the local
// calendar, and how far the local clock stands ahead of UTC. A pinned moment has no offset.
struct RunClock {
    int64_t startLocalMs = 0;
    int32_t offsetMinutes = 0;
};

// The moment tests and examples pin: 2026-12-18 21:40:05. A World starts at it until its run sets
// another (ChooseRunClock).
RunClock PinnedClock();

// The machine's own local time now (linux/clock_linux.cpp, win/clock_win.cpp).
RunClock MachineClockNow();

// The run's clock: `text` (--clock) when given, else the variable ORV_SIM_CLOCK when set, else the
// machine's local time now. Each is "YYYY-MM-DD HH:MM:SS"; false, with why, for any other text.
bool ChooseRunClock(const char* text, RunClock& out, std::string& error);

// A count of milliseconds since 1970-01-01 as the calendar shows it (with the weekday, 0 Sunday).
struct CivilTime {
    int year, month, day, hour, minute, second, millisecond, weekday;
};
CivilTime CivilOf(int64_t ms);

} // namespace sim
