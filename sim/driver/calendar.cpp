/*
 * Turns dates into milliseconds since 1970 and back, with no time zone in the arithmetic.
 * ChooseRunClock takes the given text, then the environment variable, then the machine's clock; a
 * text goes through ParseClock, which checks it before MsOfCivil counts it. CivilOf goes the other
 * way.
 */
#include "driver/calendar.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

using namespace std::chrono;

int64_t MsOfCivil(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    const sys_days days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return (days.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second) * 1000;
}

// "YYYY-MM-DD HH:MM:SS", a real date of the years 1970 to 9999.
bool ParseClock(const char* text, RunClock& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n stores how many characters were read. Asking for 19 refuses short fields that sscanf
    // would take: "2026-1-05 07:08:09" fills six numbers but is 18 long.
    if (std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
        text[used] != '\0' || used != 19)
        return false;
    const year_month_day date{std::chrono::year{y} / mo / d};
    if (y < 1970 || !date.ok() || h > 23 || mi > 59 || s > 59) return false;
    out = {MsOfCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d), h, mi, s), 0};
    return true;
}

} // namespace

RunClock PinnedClock() { return {MsOfCivil(2026, 12, 18, 21, 40, 5), 0}; }

bool ChooseRunClock(const char* text, RunClock& out, std::string& error) {
    const char* from = text ? "--clock" : "ORV_SIM_CLOCK";
    if (!text) text = std::getenv("ORV_SIM_CLOCK");
    // An empty text counts as none, even one given by --clock, which then does not fall back on
    // the variable.
    if (!text || !*text) {
        out = MachineClockNow();
        return true;
    }
    if (ParseClock(text, out)) return true;
    error = std::string(from) + " '" + text +
            "' is no moment: give the run's start as YYYY-MM-DD HH:MM:SS (2026-12-18 21:40:05), by the "
            "local clock";
    return false;
}

CivilTime CivilOf(int64_t ms) {
    // Rounds down, where plain division would round toward zero. For ms = -1 the day is -1 and
    // inDay 86399999: 1969-12-31 23:59:59.999.
    const int64_t dayCount = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
    const int64_t inDay = ms - dayCount * 86400000;
    const sys_days days{std::chrono::days{dayCount}};
    const year_month_day date{days};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(inDay / 3600000),
            static_cast<int>(inDay / 60000 % 60),
            static_cast<int>(inDay / 1000 % 60),
            static_cast<int>(inDay % 1000),
            static_cast<int>(weekday{days}.c_encoding())};
}

} // namespace sim
