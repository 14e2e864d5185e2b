// The budget watch: the sleep budget as the simulator's timeline works it out from the calls and
// their answers (timeline/sleep_budget.h), held against the plug-in's own count at the end of every
// frame.
#include <cstddef>

#include "record/line.h"
#include "soak.h"
#include "timeline/sleep_budget.h"

namespace soak {

namespace {

// The sleep budget as the simulator's timeline works it out from the calls and their answers, held
// against the plug-in's own count at the end of every frame.
struct BudgetWatch {
    sim::BudgetReading reading;
    sim::record::Line line; // reused for every call, so the watch allocates nothing per call
    orv::SleepBudget last{};
    bool seen = false; // `last` is from the current start of the script
} budgetWatch;

} // namespace

void BudgetCall(int frame, const sim::Call& call, const uint64_t* result) {
    sim::record::Line& line = budgetWatch.line;
    line.frame = frame;
    line.what = sim::record::What::Call;
    line.hash = call.hash;
    line.args.resize(static_cast<size_t>(call.count));
    for (int i = 0; i < call.count; ++i) line.args[static_cast<size_t>(i)].word = call.words[i];
    line.answer.resize(1);
    line.answer[0].word = result[0];
    sim::BudgetRead(budgetWatch.reading, line);
}

void BudgetStarts() {
    budgetWatch.line.what = sim::record::What::Restart;
    sim::BudgetRead(budgetWatch.reading, budgetWatch.line);
    budgetWatch.seen = false;
}

void OnBudget(const orv::SleepBudget& budget) {
    if (budget.hoursSlept < 0) Finding("the hours slept are " + std::to_string(budget.hoursSlept));
    if (budget.hoursSlept > watch.mostHoursSlept) watch.mostHoursSlept = budget.hoursSlept;
    budgetWatch.last = budget;
    budgetWatch.seen = true;
}

// The frame is over: the budget the record tells must be the plug-in's.
void CheckBudget() {
    sim::BudgetReading& r = budgetWatch.reading;
    sim::BudgetEndFrame(r);
    const orv::SleepBudget& b = budgetWatch.last;
    if (!budgetWatch.seen) return;
    if (r.hoursSlept != b.hoursSlept || r.stamped != b.budgetStamped ||
        (r.stamped && r.stampMs != b.budgetStampMs))
        Finding("the sleep budget read from the calls is " + std::to_string(r.hoursSlept) + " hours" +
                (r.stamped ? ", stamped " + std::to_string(r.stampMs) : "") + "; the plug-in's is " +
                std::to_string(b.hoursSlept) + " hours" +
                (b.budgetStamped ? ", stamped " + std::to_string(b.budgetStampMs) : ""));
}

} // namespace soak
