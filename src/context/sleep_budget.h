// The sleep budget: six in-game hours, then the bed menu waits until the window has passed.
#pragma once
#include <cstdint>

namespace orv {

struct SleepBudget {
    int32_t hoursSlept = 0;    // in the current window
    int32_t budgetStampMs = 0; // game timer when the window filled; 0 means none taken
    bool budgetStamped = false;
};

// True while fewer than six hours have been slept in the window.
bool SleepAllowed(const SleepBudget& budget);

// A finished sleep counts its hours.
void AddHoursSlept(SleepBudget& budget, int32_t hours);

// Once per frame: stamps the window when it fills and opens it again after it has passed.
void UpdateSleepBudget(SleepBudget& budget);

} // namespace orv
