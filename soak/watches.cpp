// The soak's watches: every native call and wait of the plug-in, each pass of its frame loop (a menu
// prompt with no scenario, the cost of an idle pass against a fresh run's, a wait past the longest,
// a loop without a yield, a sleep past a day) and each start (the labels shown, Orv.log written).
#include <cstdio>
#include <cstdlib>

#include "config/file_faults.h"
#include "driver/host.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/plugin.h"
#include "host/native_table.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"
#include "prompts/prompt_table.h"
#include "soak.h"

namespace soak {

Watch watch;

namespace {

using orv::native::N;

constexpr uint64_t kMaxCallsWithoutWait = 100000; // far above any pass; more is a loop without a yield
constexpr uint32_t kLongestWaitMs = 15000;        // the bed menu's wait
constexpr uint64_t kLongestSleepPasses = 2880;    // one clock step per pass, a whole day at most

// The game model answers, and the soak watches; `self` is the seed's world.
void Answer(void* self, const sim::Call& call, uint64_t* result) {
    sim::World& world = *static_cast<sim::World*>(self);
    sim::AnswerFromModel(&world.model, call, result);
    BudgetCall(world.host.frame, call, result);
    ++watch.passCalls;
    ++watch.frameCalls;
    if (world.host.callsSinceWait > kMaxCallsWithoutWait) {
        std::printf("soak: frame %d: %llu native calls without a wait\n", world.host.frame,
                    static_cast<unsigned long long>(world.host.callsSinceWait));
        std::exit(1); // the script would never give the frame back
    }
    if (watch.afterWait != 0) {
        if ((watch.afterWait == 1) != (call.hash == NativeHash(N::PlayerPed)))
            Finding("the soak lost count of the frame loop's passes");
        watch.afterWait = 0;
    }
    watch.lastHash = call.hash;
    const bool yes = static_cast<uint32_t>(result[0]) != 0;
    if (call.hash == NativeHash(N::SetAudioFlag)) {
        ++watch.audioCalls;
        watch.audioOn = call.count > 1 && call.words[1] != 0;
    } else if (call.hash == NativeHash(N::PedUsesAnyScenario)) {
        watch.askedScenario = true;
        watch.scenarioSeen |= yes;
    } else if (call.hash == NativeHash(N::PedUsesScenario)) {
        watch.scenarioSeen |= yes;
    } else if (call.hash == NativeHash(N::AddClockTime)) {
        watch.clockStep = true;
        if (++watch.sleepSteps == 1) ++watch.sleepsSeen;
        if (watch.sleepSteps > kLongestSleepPasses) Finding("a sleep runs past a whole day of clock steps");
    } else if (call.hash == NativeHash(N::PostFxStop)) {
        watch.sleepSteps = 0; // the sleep has ended
    } else if (call.hash == NativeHash(N::GameTimer)) {
        watch.timerRead = true;
    } else if (call.hash == NativeHash(N::UseScenarioPoint)) {
        ++watch.launches;
    } else if (call.hash == NativeHash(N::PromptSetVisible) && call.words[1] != 0) {
        ++watch.promptsShown;
    }
}

bool OnlyTheHolsterPromptShows(sim::Model& model) {
    const orv::PromptSet& set = orv::library.prompts;
    const orv::Prompt* first = &set.PromptChairGuitar;
    for (size_t i = 0; i < sizeof(orv::PromptSet) / sizeof(orv::Prompt); ++i) {
        if (first[i] == set.PromptHolsterItem) continue;
        const sim::PromptState* p = sim::FindPrompt(model, first[i]);
        if (p && (p->visible || p->enabled)) return false;
    }
    return true;
}

uint64_t IdleReference(const orv::Settings& s) { return watch.idleReference[OptionPattern(s)]; }

// `flagOff`: this pass owes the music flag written off, one call more than a fresh run's.
void EndOfPass(sim::World& world, uint64_t flagOff) {
    ++watch.passesChecked;
    // A pass whose answers said the player uses no scenario leaves only the holster prompt up.
    if (watch.askedScenario && !watch.scenarioSeen && world.model.scenario == 0 &&
        !OnlyTheHolsterPromptShows(world.model))
        Finding("a menu prompt shows while the player uses no scenario");
    if (!watch.clockStep) watch.sleepSteps = 0;
    // An idle pass costs what it costs in a fresh run with the settings in force, or one timer read
    // more once the sleep budget has taken a stamp, and the music flag written off once after a reload
    // turned that option off; within a stretch of idle passes the budget's share never changes. The
    // first idle pass after play may still put down something carried, so the check starts with the
    // second.
    const bool wholeIdlePass = watch.passWaits == 1 && watch.passStartFrame == world.host.frame &&
                               watch.idleFrame && watch.idleBefore && watch.askedScenario &&
                               !watch.scenarioSeen && !watch.clockStep && world.model.scenario == 0;
    if (wholeIdlePass && watch.idlePassBefore && IdleReference(watch.inForce) != 0) {
        ++watch.idlePassesChecked;
        const uint64_t n = watch.passCalls, fresh = IdleReference(watch.inForce) + flagOff;
        if (n != fresh && n != fresh + 1)
            Finding("an idle pass made " + std::to_string(n) + " native calls, a fresh run makes " +
                    std::to_string(fresh - flagOff) +
                    (flagOff ? ", and one for the music flag written off" : ""));
        const int64_t stamp = n >= fresh ? static_cast<int64_t>(n - fresh) : -1;
        if (watch.idleStretch >= 0 && watch.idleStretch != stamp)
            Finding("an idle pass made " + std::to_string(n) + " native calls after " +
                    std::to_string(watch.idleCallsBefore));
        watch.idleStretch = stamp;
        watch.idleCallsBefore = n;
    } else {
        watch.idleStretch = -1;
    }
    watch.idlePassBefore = wholeIdlePass;
}

void OnWait(void* self, uint32_t ms) {
    sim::World& world = *static_cast<sim::World*>(self);
    if (ms > kLongestWaitMs) Finding("a wait of " + std::to_string(ms) + " ms");
    ++watch.passWaits;
    if (ms != 0) {
        ++watch.longWaits;
        return;
    }
    // The frame loop's own wait ends one of its passes; the waits of a sleep (its filter on) and of
    // the piano camera's easing (its call just made) come inside one.
    const bool loopEnd = !orv::library.sleepFilter.on && watch.lastHash != NativeHash(N::CamOrbitRange);
    EndOfPass(world, loopEnd && watch.musicFlagOffDue ? 1 : 0);
    if (loopEnd) EndOfLoopPass();
    watch.afterWait = loopEnd ? 1 : 2;
    watch.passCalls = 0;
    watch.passWaits = 0;
    watch.askedScenario = watch.scenarioSeen = watch.clockStep = watch.timerRead = false;
    watch.passStartFrame = world.host.frame + 1;
}

// A load: the library's record made anew, the music flag owed with it gone; the settings are what the
// load's look at the file gave, or, for a seed without one, the chosen ones set in place.
void Loaded(const sim::World& world, const orv::Settings& chosen) {
    if (!folder.withIni) {
        orv::library.settings = chosen;
        watch.inForce = chosen;
    }
    watch.musicFlagOffDue = false;
    PassRestarts(world);
}

} // namespace

void Finding(const std::string& what) {
    if (watch.finding.empty()) watch.finding = what;
}

// The script starts over (restart, reload): a new pass begins with the next frame.
void PassRestarts(const sim::World& world) {
    watch.passCalls = 0;
    watch.passWaits = 0;
    watch.askedScenario = watch.scenarioSeen = watch.clockStep = watch.timerRead = false;
    watch.passStartFrame = world.host.frame + 1;
    watch.sleepSteps = 0;
    watch.idleStretch = -1;
    watch.idlePassBefore = false;
    watch.loopPasses = 0;
    watch.audioCalls = 0;
    watch.afterWait = 0;
    watch.labelsDue = true;
    BudgetStarts();
}

// The plug-in loaded into the seed's world, its look at Orv.ini held against what stood there.
void Load(sim::World& world, const orv::Settings& chosen) {
    const IniView before = ViewIni();
    sim::LoadPlugin(world, nullptr);
    if (folder.withIni) LookAtIni(before, true);
    NoteTrigger();
    Loaded(world, chosen);
}

// A fresh world, the soak's answers and checks in place.
void WatchWorld(sim::World& world) {
    world.host.recordCalls = keepRecord;
    sim::SetAnswerer(world, Answer, &world);
    sim::SetWaitObserver(world, OnWait, &world);
    PassRestarts(world);
    watch.passStartFrame = 1;
}

// The idle pass of a fresh run with these options, measured rather than assumed.
uint64_t MeasureIdle(const orv::Settings& settings) {
    sim::World world;
    const sim::WorldScope current(world);
    sim::SetMachine(world, sim::MemoryFilesDoor());
    WatchWorld(world);
    MakeIdle(world.model);
    sim::LoadPlugin(world, nullptr);
    Loaded(world, settings);
    for (int i = 0; i < 40; ++i) {
        watch.frameCalls = 0;
        sim::StepFrame(world);
    }
    sim::UnloadPlugin();
    return watch.frameCalls;
}

// Each prompt made at this start shows the label the file gives it, UTF-8 as the game takes it; where
// another program held the file, the built-in English label.
void CheckLabels(sim::Model& model) {
    ++watch.startsChecked;
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        const sim::PromptState* p = sim::FindPrompt(model, orv::library.prompts.*orv::kPromptSlots[i]);
        const std::string want = faults.labelsHeld
                                     ? std::string(orv::BuiltInPromptLabel(orv::kPromptLabelOf[i]))
                                     : folder.labels[orv::kPromptLabelOf[i]];
        if (p == nullptr || p->label != want)
            Finding(std::string("prompt ") + orv::kPromptNames[i] + " shows \"" + (p ? p->label : "") +
                    "\" at a start, the label file gives \"" + want + "\"");
    }
}

// After every start Orv.log is written anew beside the plug-in, or, where it cannot be, in the
// temporary folder, its first line saying where it should have been and why not.
void CheckLog(uint64_t stampsBefore) {
    const std::string beside = LogBeside();
    const char* const where = faults.log == kLogWritable ? "beside the plug-in" : "in the temporary folder";
    const sim::MemoryNode* log =
        sim::FindMemoryFile(*folder.files, faults.log == kLogWritable ? beside : "/temp/Orv.log");
    if (!IsFile(log) || log->stamp <= stampsBefore) {
        Finding(std::string("Orv.log was not written ") + where + " at a start");
        return;
    }
    std::string head;
    if (faults.log != kLogWritable)
        head = "Orv.log could not be written as " + beside + " (" + orv::FaultWords(kLogFault[faults.log]) +
               "), so it is here\n";
    head += "Orv ";
    if (log->bytes.compare(0, head.size(), head) != 0)
        Finding(std::string("Orv.log ") + where + " begins \"" + log->bytes.substr(0, log->bytes.find('\n')) +
                "\" at a start; it should begin \"" + head.substr(0, head.find('\n')) + "\"");
    ++met.logs[faults.log];
}

} // namespace soak
