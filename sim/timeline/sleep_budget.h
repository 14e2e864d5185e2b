// The sleep budget as the record shows it: the hours slept since the bed menu was last offered
// freely, and when it is offered again. Worked out from the record alone (the sleeps that ran to
// their end and the game timer's answers), by the plug-in's rule: six hours or more shut the bed
// menu; the first frame whose budget step finds the game timer more than 600000 ms past the stamp
// taken when the count reached six opens it again and sets the count to 0. So a run of the real
// Orv.asi under Wine tells the same, and the soak holds it against the plug-in's own count.
#pragma once
#include <cstdint>
#include <vector>

#include "record/line.h"

namespace sim {

inline constexpr int32_t kBudgetHours = 6;
inline constexpr int32_t kBudgetWindowMs = 600000;

struct BudgetReading {
    int32_t hoursSlept = 0;
    int32_t stampMs = 0;   // the game timer when the count was first seen at six or more
    int stampFrame = 0;    // the frame of that stamp
    bool stamped = false;  // the stamp belongs to the current window
    bool timerSet = false; // the session set the game timer, so frames cannot be told from it

    // Kept between lines.
    std::vector<int32_t> handles;  // prompt handles in creation order, from the script's last start
    std::vector<int32_t> queued;   // hours of the sleeps asked for and not yet ended, in running order
    bool afterCoreActions = false; // the last call was one of a sleep's closing core actions
    bool stampDue = false;         // the next timer answer is the budget step's stamp
    bool timerRead = false;        // the timer was answered in the current frame
    int32_t lastTimer = 0;         // its answer
};

// Feeds one line of the record; lines come in record order.
void BudgetRead(BudgetReading& budget, const record::Line& line);

// The frame's budget step is over: the window opens again when the frame's timer says so.
void BudgetEndFrame(BudgetReading& budget);

// The bed menu is refused for the budget: six hours or more slept in the current window.
inline bool BudgetSpent(const BudgetReading& r) { return r.hoursSlept >= kBudgetHours; }

// The timer value the game timer must pass for the window to open again.
inline int32_t BudgetOpensAfterMs(const BudgetReading& r) {
    return static_cast<int32_t>(static_cast<uint32_t>(r.stampMs) + static_cast<uint32_t>(kBudgetWindowMs));
}

// The frame from which the bed menu is offered again, counted from the stamp at one frame's length a
// frame; 0 when the session set the timer (or no stamp was taken), so no frame can be told.
int BudgetOpensAtFrame(const BudgetReading& r);

} // namespace sim
