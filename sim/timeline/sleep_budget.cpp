#include "timeline/sleep_budget.h"

#include <string>

#include "driver/host.h"
#include "host/native_table.h"
#include "prompts/prompt_table.h"

namespace sim {

namespace {

using orv::PromptId;
using orv::native::N;
using orv::native::NativeHash;

// The hours the sleep prompt of this handle asks for; 0 for any other prompt.
int32_t HoursOf(const BudgetReading& r, int32_t handle) {
    auto is = [&](PromptId id) {
        const auto i = static_cast<std::size_t>(id);
        return i < r.handles.size() && r.handles[i] == handle;
    };
    return is(PromptId::PromptSleepTwoHours)    ? 2
           : is(PromptId::PromptSleepFourHours) ? 4
           : is(PromptId::PromptSleepSixHours)  ? 6
                                                : 0;
}

// A script start: the frame loop's state, the budget with it, is made anew.
void Start(BudgetReading& r) {
    const bool timerSet = r.timerSet;
    r = BudgetReading{};
    r.timerSet = timerSet;
}

} // namespace

void BudgetRead(BudgetReading& r, const record::Line& line) {
    using record::What;
    switch (line.what) {
    case What::Restart:
    case What::ScriptRegister:
        Start(r);
        return;
    case What::Event:
        if (!line.words.empty() && line.words[0] == "timer") r.timerSet = true;
        return;
    case What::Call:
        break;
    default:
        return;
    }
    const int32_t answer = line.answer.empty() ? 0 : record::Int(line.answer[0]);
    const int32_t first = line.args.empty() ? 0 : record::Int(line.args[0]);
    bool coreAction = false;
    switch (line.hash) {
    case NativeHash(N::PromptRegisterBegin):
        if (r.handles.size() >= orv::kPromptCount) Start(r); // prompts made again: a new start
        r.handles.push_back(answer);
        break;
    case NativeHash(N::PromptCompleted):
        // The three sleep prompts are asked in the order 2, 4, 6 and run in that order.
        if (answer != 0 && HoursOf(r, first) != 0) r.queued.push_back(HoursOf(r, first));
        break;
    case NativeHash(N::SetCoreValue):
    case NativeHash(N::CoreOverpower):
    case NativeHash(N::RestoreStamina):
    case NativeHash(N::ClearTasks):
        coreAction = true;
        break;
    case NativeHash(N::PostFxStop):
        // A sleep that ran to its end stops the filter right after its core actions; one cut off by
        // a restart stops it at the next start, with no hours.
        if (r.afterCoreActions && !r.queued.empty()) {
            r.hoursSlept += r.queued.front();
            r.queued.erase(r.queued.begin());
            if (r.hoursSlept >= kBudgetHours && !r.stamped) r.stampDue = true;
        }
        break;
    case NativeHash(N::GameTimer):
        if (r.stampDue) {
            r.stampDue = false;
            r.stampMs = answer;
            r.stampFrame = line.frame;
            r.stamped = true;
        }
        r.timerRead = true;
        r.lastTimer = answer;
        break;
    default:
        break;
    }
    r.afterCoreActions = coreAction;
}

void BudgetEndFrame(BudgetReading& r) {
    // Once a stamp is taken the budget step reads the timer in every pass, so a frame without a
    // timer answer is one in which the script did not run.
    if (!r.timerRead) return;
    r.timerRead = false;
    const int32_t elapsed =
        static_cast<int32_t>(static_cast<uint32_t>(r.lastTimer) - static_cast<uint32_t>(r.stampMs));
    if (r.stampMs == 0 || elapsed > kBudgetWindowMs) {
        if (r.hoursSlept >= kBudgetHours) r.hoursSlept = 0;
        r.stamped = false;
    }
}

int BudgetOpensAtFrame(const BudgetReading& r) {
    if (r.timerSet || !r.stamped) return 0;
    // The first frame whose timer is more than the window past the stamp; the menu's gate runs
    // before the budget step, so the frame after it.
    return r.stampFrame + kBudgetWindowMs / frameMs + 1 + 1;
}

} // namespace sim
