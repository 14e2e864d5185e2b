// Seeded random play through the substitute host, checked every frame. Each seed is one run from a
// fresh world: a player who walks about, sits, lies and leans in scenarios, taps the hotkey, presses
// menu controls, changes the hour and the timer, and is restarted or reloaded now and then. It plays
// in the world's in-memory files; for some seeds the settings come from an Orv.ini there that the
// player rewrites while playing, and the labels from a UTF-16 label file. The machine says no as a
// player's does, drawn from the seed: Orv.ini held by another program, failing halfway, gone or a
// folder at the moment it is read, rewritten while it is read, its stamp set back or touched; Orv.log
// unwritable beside the plug-in; the label file held at a start; no claim on the process. A finding
// names its seed and frame; the same seed replays the same run exactly.
//
//   orv-soak [--seed N] [--seeds COUNT] [--frames F] [--record]   seeds N .. N+COUNT-1, F frames each
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "config/file_faults.h"
#include "config/prompt_labels.h"
#include "config/settings.h"
#include "context/sleep_budget.h"
#include "context/sleep_budget_test_seam.h"
#include "driver/host.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/memory_files.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "host/keyboard.h"
#include "host/native_table.h"
#include "model/model.h"
#include "plugin/entry.h"
#include "plugin/library.h"
#include "plugin/script.h"
#include "prompts/prompt_menu.h"
#include "prompts/prompt_set.h"
#include "prompts/prompt_table.h"
#include "record/line.h"
#include "timeline/sleep_budget.h"

namespace {

using orv::native::N;

constexpr uint64_t kMaxCallsWithoutWait = 100000; // far above any pass; more is a loop without a yield
constexpr uint32_t kLongestWaitMs = 15000;        // the bed menu's wait
constexpr uint64_t kLongestSleepPasses = 2880;    // one clock step per pass, a whole day at most

const char* const kScenarios[] = {"PROP_HUMAN_SEAT_CHAIR",
                                  "PROP_HUMAN_SEAT_BENCH",
                                  "PROP_HUMAN_SEAT_CHAIR_BANJO",
                                  "PROP_PLAYER_SEAT_CHAIR_GENERIC",
                                  "GENERIC_SEAT_CHAIR_SCENARIO",
                                  "WORLD_HUMAN_SIT_GROUND",
                                  "WORLD_PLAYER_CAMP_FIRE_SIT",
                                  "WORLD_HUMAN_SIT_GUITAR_BLUES",
                                  "WORLD_HUMAN_LEAN_BACK_WALL",
                                  "WORLD_HUMAN_LEAN_WALL_LEFT",
                                  "WORLD_HUMAN_LEAN_RAILING",
                                  "WORLD_HUMAN_LEAN_RAILING_LEFT",
                                  "WORLD_HUMAN_LEAN_BACK_RAILING_DRINKING",
                                  "WORLD_HUMAN_LEAN_POST_LEFT",
                                  "PROP_HUMAN_SLEEP_BED_PILLOW",
                                  "PROP_HUMAN_SLEEP_BED_PILLOW_HIGH",
                                  "WORLD_HUMAN_SLEEP_GROUND_ARM",
                                  "PROP_HUMAN_PIANO",
                                  "PROP_HUMAN_PIANO_UPPERCLASS",
                                  "WORLD_PLAYER_CHORES_BUCKET_PICKUP_FULL",
                                  "WORLD_PLAYER_CHORES_BUCKET_PUT_DOWN_FULL",
                                  "WORLD_PLAYER_CHORES_SACK_PICKUP_1",
                                  "PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN",
                                  "PROP_HUMAN_SEAT_CRATE_CLEAN_BOOTS",
                                  "WORLD_HUMAN_BUCKET_DRINK_GROUND",
                                  "WORLD_HUMAN_SMOKE",
                                  "SOMETHING_ELSE_ENTIRELY"};
const char* const kControls[] = {"INPUT_CONTEXT_X",     "INPUT_CONTEXT_A",        "INPUT_CONTEXT_B",
                                 "INPUT_CONTEXT_Y",     "INPUT_INTERACT_OPTION1", "INPUT_SWITCH_SHOULDER",
                                 "INPUT_QUICK_USE_ITEM"};
// A navigation press also gets the player up from the scenario, so it comes rarely.
const char* const kNavControls[] = {"INPUT_FRONTEND_NAV_UP", "INPUT_FRONTEND_NAV_DOWN",
                                    "INPUT_FRONTEND_NAV_LEFT", "INPUT_FRONTEND_NAV_RIGHT"};

template <class T, size_t N> constexpr size_t Count(const T (&)[N]) { return N; }

struct Rng {
    uint64_t state;
    uint64_t Next() { // splitmix64
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(Next() % n); }
    bool OneIn(uint32_t n) { return Below(n) == 0; }
};

// What a read of Orv.ini met: it read whole, or the file was held, failed or ended short halfway,
// went or became a folder as it was opened, or was rewritten while it was read.
enum IniTrouble : uint8_t { kReadWhole, kIniHeld, kIniFails, kIniShort, kIniGone, kIniFolder, kIniRewritten };
constexpr int kIniTroubles = kIniRewritten + 1;

// Orv.ini in one of the places the plug-in looks, as it stood before the plug-in looked.
struct IniPlace {
    bool file = false; // a file stands there (held or not), so the plug-in takes this place
    uint64_t stamp = 0;
    bool held = false;
    IniTrouble fails = kReadWhole; // kIniFails or kIniShort: its reads stop halfway
};

// What stood in the plug-in's places before it looked, the trigger waiting on Orv.ini in the game
// folder, and the opens made so far.
struct IniView {
    IniPlace at[2];
    bool armed = false;
    sim::MemoryCall on = sim::MemoryCall::OpenRead;
    sim::MemoryTrigger::Action action = sim::MemoryTrigger::Delete;
    uint64_t opens = 0;
};

// What the plug-in should remember of its reads of Orv.ini: the place read last, the stamp of its last
// whole read, and whether a read is owed (the last one failed).
struct IniMemory {
    int place = 0;
    uint64_t goodStamp = 0;
    bool owed = false;
};

// What the checks follow from call to call and from wait to wait.
struct Watch {
    uint64_t passCalls = 0;
    int passWaits = 0;
    int passStartFrame = 1;
    bool askedScenario = false, scenarioSeen = false, clockStep = false, timerRead = false;
    uint64_t sleepSteps = 0; // clock steps of the sleep under way
    uint64_t frameCalls = 0;
    // The idle pass: its count in a fresh run for each pair of options (horses, music), what the
    // budget's stamp adds to it in the current stretch, and the count of the pass before.
    uint64_t idleReference[4] = {};
    int64_t idleStretch = -1;
    uint64_t idleCallsBefore = 0;
    bool idleFrame = false, idleBefore = false, idlePassBefore = false;
    // The frame loop's passes of this run of the script, the settings the plug-in should hold, and
    // the music flag it still owes after a reload turned the option off.
    uint32_t loopPasses = 0;
    orv::Settings inForce;
    IniView view;  // Orv.ini before this frame, for the look it may make
    IniMemory ini; // what the plug-in should remember of its reads
    bool musicFlagOffDue = false;
    uint64_t audioCalls = 0; // SetAudioFlag in this pass of the frame loop
    bool audioOn = false;    // what the last of them wrote
    // 1: a pass of the frame loop just ended, so the next call is the next pass's first (PlayerPed);
    // 2: a wait inside a pass (the sleep's, the piano camera's) just returned, so it is not.
    int afterWait = 0;
    uint64_t lastHash = 0;
    bool labelsDue = false; // the script starts in this frame: the prompts get their labels
    std::string finding;
    uint64_t idlePassesChecked = 0, sleepsSeen = 0, passesChecked = 0;
    uint64_t reloadLooks = 0, reloadsTaken = 0, musicFlagOffs = 0, startsChecked = 0;
    int32_t mostHoursSlept = 0;
    uint64_t promptsShown = 0, launches = 0, longWaits = 0; // how much of the plug-in the play reached
};

Watch watch;
bool keepRecord = false; // --record: a finding prints the record of its frame and the one before

// The game folder the soak plays in: the seed's world's in-memory files, the plug-in's folder the game
// folder or, for some seeds, a loader's scripts folder in it with an Orv.ini of its own. What stands
// there comes from the seed alone, the time stamps included: the memory files hand them out in order.
struct GameFolder {
    sim::MemoryFiles* files = nullptr; // the seed's world's
    Rng rng{0};           // the folder's own draws, so the play of a seed is the same with or without files
    bool withIni = false; // the settings come from Orv.ini, which the player rewrites during play
    int places = 1;       // 2: the plug-in in /game/scripts, where Orv.ini is looked for second
    orv::Settings fileSettings[2];              // what orv::ReadSettings gives for each place's file now
    int labelKind = 0;                          // 0: no label file; 1, 2: UTF-16 LE, BE
    std::string labels[orv::kPromptLabelCount]; // what each label should read at the next start
    uint64_t iniWrites = 0, iniRemovals = 0, labelWrites = 0;
};

GameFolder folder;

// Where the plug-in looks for Orv.ini: the game folder, then beside the plug-in when it is elsewhere.
const char* const kIniPaths[2] = {"/game/Orv.ini", "/game/scripts/Orv.ini"};
constexpr uint64_t kSecond = 10000000; // of the memory files' stamps

// Orv.log beside the plug-in: writable, or not for one of four reasons, each the fault whose words
// (the plug-in's own, config/file_faults.h) its first line in the temporary folder gives.
enum LogTrouble : uint8_t { kLogWritable, kLogFolder, kLogDenied, kLogNoRoom, kLogHeld };
constexpr int kLogTroubles = kLogHeld + 1;
constexpr orv::platform::Fault kLogFault[kLogTroubles] = {
    orv::platform::Fault::None, orv::platform::Fault::Folder, orv::platform::Fault::Denied,
    orv::platform::Fault::NoRoom, orv::platform::Fault::Held};

// The machine's faults as the seed draws them, and how often the plug-in met each.
struct Faults {
    Rng rng{0}; // the faults' own draws, so the files hold what they would without faults
    // Orv.ini in the game folder held, or its reads stopping halfway, until these frames.
    int heldUntil = 0, failUntil = 0;
    bool shortReads = false; // ending short, not failing
    int64_t failAt = 0;      // bytes read before a read stops, short of the file's end
    // The trigger waiting on Orv.ini's next read, and what its rewrite reads as.
    bool armed = false;
    sim::MemoryTrigger::Action action = sim::MemoryTrigger::Delete;
    orv::Settings rewrite;
    int stampMoved[2] = {}; // a place's last change: 1 its stamp set back on a rewrite, 2 a touch
    LogTrouble log = kLogWritable;
    int logUntil = 0;
    bool labelsHeld = false; // for the start under way
};

Faults faults;

// How often the plug-in met each fault, over all seeds.
struct FaultsMet {
    uint64_t reads[kIniTroubles] = {}, stampsBack = 0, stampsBackRead = 0, touches = 0, touchesRead = 0;
    uint64_t besideReads = 0, triggersFired = 0, logs[kLogTroubles] = {}, labelsHeldStarts = 0;
    uint64_t claimlessSeeds = 0;
} met;

void Finding(const std::string& what) {
    if (watch.finding.empty()) watch.finding = what;
}

// The sleep budget as the simulator's timeline works it out from the calls and their answers, held
// against the plug-in's own count at the end of every frame.
struct BudgetWatch {
    sim::BudgetReading reading;
    sim::record::Line line; // reused for every call, so the watch allocates nothing per call
    orv::SleepBudget last{};
    bool seen = false; // `last` is from the current start of the script
} budgetWatch;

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

// Every setting of the table, so that a new one is held to the file too.
bool Same(const orv::Settings& a, const orv::Settings& b) {
    for (const orv::SettingRow& row : orv::kSettingRows)
        if (a.*row.field != b.*row.field) return false;
    return true;
}

std::string Describe(const orv::Settings& s) {
    std::string text;
    for (const orv::SettingRow& row : orv::kSettingRows)
        text += (text.empty() ? "" : ", ") + std::string(row.key) + "=" + std::to_string(s.*row.field);
    return text;
}

uint64_t IdleReference(const orv::Settings& s) {
    return watch.idleReference[(s.cleanerHorses != 0) * 2 + (s.disableCombatMusic != 0)];
}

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

// Orv.ini as it stands now in the places the plug-in looks, with the trigger waiting on it.
IniView ViewIni() {
    const sim::MemoryFiles& files = *folder.files;
    IniView v;
    for (int p = 0; p < folder.places; ++p) {
        const auto it = files.nodes.find(sim::MemoryKey(files, kIniPaths[p]));
        if (it == files.nodes.end() || it->second.folder) continue;
        const sim::MemoryNode& n = it->second;
        v.at[p] = {true, n.stamp, n.held,
                   n.failAfter >= 0    ? kIniFails
                   : n.shortAfter >= 0 ? kIniShort
                                       : kReadWhole};
    }
    if (!files.triggers.empty()) {
        v.armed = true;
        v.on = files.triggers.front().on;
        v.action = files.triggers.front().action;
    }
    v.opens = files.calls[static_cast<int>(sim::MemoryCall::OpenRead)];
    return v;
}

// A look at Orv.ini, at load or at a 30th pass, as a sound plug-in makes it from what stood there
// before: it takes the first place holding a file, held or not; it reads it at load, and later when
// the place or its stamp (either way) is not that of its last whole read or when its last read failed;
// it takes the settings only from a read that opened, read whole and saw the same stamp after. Its
// opens must say the same, and a trigger on the way of its read must have fired.
void LookAtIni(const IniView& v, bool load) {
    IniMemory& m = watch.ini;
    int used = -1;
    for (int p = 0; p < folder.places && used < 0; ++p)
        if (v.at[p].file) used = p;
    if (load) {
        m = IniMemory{};
        m.place = used > 0 ? used : 0;
        watch.inForce = orv::Settings{};
    }
    const bool read = used >= 0 && (load || m.owed || used != m.place || v.at[used].stamp != m.goodStamp);
    const bool opened = folder.files->calls[static_cast<int>(sim::MemoryCall::OpenRead)] != v.opens;
    if (opened != read) {
        Finding(read ? "the plug-in did not read Orv.ini at a look that owed a read"
                     : "the plug-in read Orv.ini at a look where nothing had changed");
        return;
    }
    if (!read) return;
    m.place = used;
    const IniPlace& at = v.at[used];
    // Each trigger the soak sets is met by every read that gets to its call: the open, or one of the
    // three numbers and the text every read asks for.
    const bool trigger = v.armed && used == 0;
    IniTrouble trouble = kReadWhole;
    if (trigger && v.on == sim::MemoryCall::OpenRead)
        trouble = v.action == sim::MemoryTrigger::Delete ? kIniGone : kIniFolder;
    else if (at.held)
        trouble = kIniHeld;
    else if (at.fails != kReadWhole)
        trouble = at.fails;
    else if (trigger)
        trouble = kIniRewritten;
    if ((trouble == kIniGone || trouble == kIniFolder || trouble == kIniRewritten) &&
        !folder.files->triggers.empty())
        Finding("a read of Orv.ini did not get to the call a trigger waited on");
    ++met.reads[trouble];
    if (used == 1) ++met.besideReads;
    if (faults.stampMoved[used] == 1) ++met.stampsBackRead;
    if (faults.stampMoved[used] == 2) ++met.touchesRead;
    faults.stampMoved[used] = 0;
    if (trouble != kReadWhole) {
        m.owed = true; // the settings in force stay (at load: the defaults), and the next look reads again
        return;
    }
    const orv::Settings& taken = folder.fileSettings[used];
    if (!load) {
        if (!Same(watch.inForce, taken)) ++watch.reloadsTaken;
        watch.musicFlagOffDue = watch.inForce.disableCombatMusic != 0 && taken.disableCombatMusic == 0;
    }
    watch.inForce = taken;
    m.goodStamp = at.stamp;
    m.owed = false;
}

// The end of a pass of the frame loop, its settings look made when it is the 30th.
void EndOfLoopPass() {
    // The music flag: written in every pass while the option is on; while it is off, not at all, but
    // for the pass after a reload that turned it off, which writes it off once.
    const bool musicOn = watch.inForce.disableCombatMusic != 0;
    const uint64_t flagWrites = musicOn || watch.musicFlagOffDue ? 1 : 0;
    if (watch.audioCalls != flagWrites || (!musicOn && flagWrites != 0 && watch.audioOn))
        Finding("a pass made " + std::to_string(watch.audioCalls) + " music flag calls" +
                (watch.audioCalls != 0 && !watch.audioOn ? " (off)" : "") + ", the option being " +
                std::to_string(watch.inForce.disableCombatMusic) +
                (watch.musicFlagOffDue ? " since the last look" : ""));
    if (watch.musicFlagOffDue) ++watch.musicFlagOffs;
    watch.musicFlagOffDue = false;
    watch.audioCalls = 0;
    // Every 30th pass the plug-in looks at Orv.ini; a file that is gone leaves the settings in force.
    if (++watch.loopPasses % orv::kReloadEveryPasses == 0 && folder.withIni) {
        ++watch.reloadLooks;
        LookAtIni(watch.view, false);
    }
    if (!Same(orv::library.settings, watch.inForce))
        Finding("after pass " + std::to_string(watch.loopPasses) + " of the frame loop the plug-in holds " +
                Describe(orv::library.settings) + "; it should hold " + Describe(watch.inForce));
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

// A trigger that has fired, at a read or at a log the plug-in wrote, has changed Orv.ini.
void NoteTrigger() {
    if (!faults.armed || !folder.files->triggers.empty()) return;
    faults.armed = false;
    ++met.triggersFired;
    if (faults.action != sim::MemoryTrigger::Rewrite) return;
    folder.fileSettings[0] = faults.rewrite;
    faults.stampMoved[0] = 0;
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

// The world of an idle player: no scenario, nothing held, nothing pressed, far from every spot.
void MakeIdle(sim::Model& m) {
    m.scenario = 0;
    m.leaving = m.leanSign = false;
    m.x = 5000;
    m.y = 5000;
    m.z = 0;
    m.heldItem = 0;
    m.weaponEntity = 0;
    m.combatSignal = 0;
    m.inCombat = false;
    m.mount = 0;
    m.attributes.clear();
    m.shopValue = 0;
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

orv::Settings SettingsFor(Rng& rng) {
    orv::Settings s;
    if (rng.OneIn(6)) {
        const int32_t odd[] = {-1, 255, 300, 0, 254, static_cast<int32_t>(rng.Below(255))};
        s.promptsHotkey = odd[rng.Below(6)];
    }
    s.cleanerHorses = rng.OneIn(2) ? 0 : 1;
    s.disableCombatMusic = rng.OneIn(2) ? 0 : 1;
    return s;
}

// What a player might type into Orv.ini: numbers, key names, option words, a slip now and then.
std::string HotkeyText(Rng& rng) {
    const char* const texts[] = {"89", "71",  "0x47",    "300",   "-1",    "0",      "116", "G",  "y",
                                 "F5", "f12", "NUMPAD1", "SPACE", " Tab ", "PageUp", "F25", "Y Y"};
    const uint32_t pick = rng.Below(Count(texts) + 1);
    return pick < Count(texts) ? texts[pick] : std::to_string(rng.Below(300));
}

std::string OptionText(Rng& rng) {
    const char* const texts[] = {"0",    "1",     "2",  "-1", "on",   "off",   "yes", "no",
                                 "true", "false", "ON", "No", "TRUE", "maybe", ""};
    return texts[rng.Below(Count(texts))];
}

// Orv.ini's text, each key there or not.
std::string IniText(Rng& rng) {
    const char* const end = rng.OneIn(2) ? "\r\n" : "\n";
    std::string text = std::string("[SETTINGS]") + end;
    if (!rng.OneIn(4)) text += "PROMPTS_HOTKEY=" + HotkeyText(rng) + end;
    if (!rng.OneIn(4)) text += "CLEANER_HORSES=" + OptionText(rng) + end;
    if (!rng.OneIn(4)) text += "DISABLE_COMBAT_MUSIC=" + OptionText(rng) + end;
    return text;
}

// What the plug-in's own reader makes of an Orv.ini holding `text`, read in a world of its own, so
// that the seed's files, triggers and counts see nothing of it (the machine door open is the memory
// files' in every world of the soak).
orv::Settings SettingsOfText(const std::string& text) {
    static sim::World reader;
    const sim::WorldScope current(reader);
    sim::WriteMemoryFile(reader.files.memory, "Orv.ini", text);
    return orv::ReadSettings(kIniPaths[0]);
}

bool IsFile(const sim::MemoryNode* node) { return node != nullptr && !node->folder; }

// Orv.ini written anew at a place, its time stamp the next one; the soak then knows what the
// plug-in's own reader makes of it.
void WriteIni(int place, Rng& rng) {
    const std::string text = IniText(rng);
    sim::WriteMemoryFile(*folder.files, kIniPaths[place], text);
    folder.fileSettings[place] = SettingsOfText(text);
    faults.stampMoved[place] = 0;
    ++folder.iniWrites;
}

// The player edits Orv.ini in the game folder during play; now and then it goes away for a while, and
// now and then the editor, or a copy from a backup, gives it an older stamp than the one it had.
void EditIni() {
    sim::MemoryFiles& files = *folder.files;
    const sim::MemoryNode* ini = sim::FindMemoryFile(files, kIniPaths[0]);
    if (IsFile(ini) && folder.rng.OneIn(10)) {
        sim::RemoveMemoryFile(files, kIniPaths[0]);
        ++folder.iniRemovals;
        return;
    }
    const uint64_t stamp = IsFile(ini) ? ini->stamp : 0, back = (1 + faults.rng.Below(3)) * kSecond;
    WriteIni(0, folder.rng);
    if (faults.rng.OneIn(6) && stamp > back) {
        sim::FindMemoryFile(files, kIniPaths[0])->stamp = stamp - back;
        faults.stampMoved[0] = 1;
        ++met.stampsBack;
    }
}

void PutUtf16(std::string& out, uint32_t unit, bool little) {
    out += static_cast<char>(little ? unit & 0xFF : unit >> 8);
    out += static_cast<char>(little ? unit >> 8 : unit & 0xFF);
}

// The label file as Notepad saves it "Unicode": a byte order mark, then UTF-16 LE or BE. The lines
// are keyed (some labels, in any order) or counted (the first few); the others keep their built-in
// labels.
void WriteLabels() {
    const char* const texts[] = {"Gitarre spielen",
                                 "Jouer de l'harmonica",
                                 "Fumar un puro",
                                 "\xd0\x91\xd0\xb0\xd0\xbd\xd0\xb4\xd0\xb6\xd0\xbe",
                                 "\xe3\x82\xae\xe3\x82\xbf\xe3\x83\xbc",
                                 "\xf0\x9f\x8e\xb8 Strum",
                                 "Zur\xc3\xbc"
                                 "ck",
                                 "Dormir 2 h",
                                 "",
                                 "\xc3\x96l\xc3\xa7\xc3\xbc"};
    Rng& rng = folder.rng;
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) folder.labels[n] = orv::BuiltInPromptLabel(n);
    if (folder.labelKind == 0) return;
    const bool keyed = rng.OneIn(2);
    const char* const end = rng.OneIn(2) ? "\r\n" : "\n";
    std::string text;
    if (keyed) {
        size_t order[orv::kPromptLabelCount];
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) order[n] = n;
        for (size_t n = orv::kPromptLabelCount - 1; n > 0; --n) std::swap(order[n], order[rng.Below(n + 1)]);
        for (size_t n : order) {
            if (rng.OneIn(3)) continue;
            char key[24];
            std::snprintf(key, sizeof key, "ORV_LABEL_%02zu=", n);
            folder.labels[n] = texts[rng.Below(Count(texts))];
            text += key + folder.labels[n] + end;
        }
    } else {
        for (size_t n = 0, lines = rng.Below(orv::kPromptLabelCount + 1); n < lines; ++n) {
            folder.labels[n] = texts[rng.Below(Count(texts))];
            text += folder.labels[n] + end;
        }
    }
    const bool little = folder.labelKind == 1;
    std::string bytes;
    PutUtf16(bytes, 0xFEFF, little);
    for (size_t i = 0; i < text.size();) { // the texts are valid UTF-8
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = n == 1 ? b : b & (0x3Fu >> (n - 1));
        for (size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += n;
        if (c < 0x10000) {
            PutUtf16(bytes, c, little);
        } else {
            PutUtf16(bytes, 0xD800 + ((c - 0x10000) >> 10), little);
            PutUtf16(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), little);
        }
    }
    sim::WriteMemoryFile(*folder.files, orv::kPromptLabelPath, bytes);
    ++folder.labelWrites;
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

// Before a start, the player may have saved the label file again.
void MaybeRewriteLabels() {
    if (folder.labelKind != 0 && folder.rng.OneIn(2)) WriteLabels();
}

std::string LogBeside() { return sim::MemoryPath(*folder.files, folder.files->pluginFolder + "/Orv.log"); }

// Orv.log made unwritable beside the plug-in until frame `until`, for one of the reasons a player's
// machine has: a folder of that name, a folder this user may not write to, a full disk, another
// program holding it.
void BeginLogFault(int until) {
    sim::MemoryFiles& files = *folder.files;
    const std::string log = LogBeside();
    faults.log = static_cast<LogTrouble>(1 + faults.rng.Below(kLogTroubles - 1));
    faults.logUntil = until;
    if (faults.log == kLogFolder) sim::MemoryFolder(files, log);
    if (faults.log == kLogDenied) sim::MemoryFolder(files, files.pluginFolder).denied = true;
    if (faults.log == kLogNoRoom) // less than any log needs
        sim::MemoryFolder(files, files.pluginFolder).roomLeft = faults.rng.Below(100);
    if (faults.log == kLogHeld) {
        sim::MemoryNode* node = sim::FindMemoryFile(files, log);
        (IsFile(node) ? *node : sim::WriteMemoryFile(files, log, "")).held = true;
    }
}

void EndLogFault() {
    sim::MemoryFiles& files = *folder.files;
    const std::string log = LogBeside();
    if (faults.log == kLogFolder) sim::RemoveMemoryFile(files, log);
    if (faults.log == kLogDenied) sim::MemoryFolder(files, files.pluginFolder).denied = false;
    if (faults.log == kLogNoRoom) sim::MemoryFolder(files, files.pluginFolder).roomLeft = -1;
    if (sim::MemoryNode* node = sim::FindMemoryFile(files, log); faults.log == kLogHeld && node != nullptr)
        node->held = false;
    faults.log = kLogWritable;
}

// A trigger on Orv.ini in the game folder, fired by the next read that gets to its call: the file
// gone or made a folder as it is opened, or rewritten while its numbers or texts are read.
void Arm() {
    Rng& r = faults.rng;
    const uint32_t kind = r.Below(4);
    sim::MemoryTrigger t;
    t.path = "Orv.ini";
    t.on = kind < 2    ? sim::MemoryCall::OpenRead
           : kind == 2 ? sim::MemoryCall::ProfileInt
                       : sim::MemoryCall::ProfileText;
    t.action = kind == 0   ? sim::MemoryTrigger::Delete
               : kind == 1 ? sim::MemoryTrigger::Folder
                           : sim::MemoryTrigger::Rewrite;
    t.skip = t.on == sim::MemoryCall::ProfileInt ? r.Below(3) : 0; // every read asks three numbers
    if (t.action == sim::MemoryTrigger::Rewrite) {
        t.bytes = IniText(r);
        faults.rewrite = SettingsOfText(t.bytes);
    }
    faults.armed = true;
    faults.action = t.action;
    folder.files->triggers.push_back(std::move(t));
}

// The machine's faults of this frame, drawn from the seed: Orv.ini in the game folder held by another
// program or its reads stopping halfway for a while, a trigger waiting on its next read, a touch that
// moves its stamp and keeps its bytes, now and then a new copy beside the plug-in; Orv.log unwritable
// beside the plug-in for a while.
void DrawFaults(int now) {
    sim::MemoryFiles& files = *folder.files;
    Rng& r = faults.rng;
    if (folder.withIni) {
        if (now >= faults.heldUntil && r.OneIn(2000))
            faults.heldUntil = now + 30 + static_cast<int>(r.Below(600));
        if (now >= faults.failUntil && r.OneIn(2000)) {
            faults.failUntil = now + 30 + static_cast<int>(r.Below(600));
            faults.shortReads = r.OneIn(2);
            faults.failAt = r.Below(64);
        }
        sim::MemoryNode* ini = sim::FindMemoryFile(files, kIniPaths[0]);
        if (!faults.armed && IsFile(ini) && r.OneIn(600)) Arm();
        if (IsFile(ini) && r.OneIn(700)) {
            ini->stamp = sim::NextMemoryStamp(files);
            faults.stampMoved[0] = 2;
            ++met.touches;
        }
        if (folder.places == 2 && r.OneIn(4000)) WriteIni(1, r);
    }
    if (faults.log != kLogWritable && now >= faults.logUntil) EndLogFault();
    if (faults.log == kLogWritable && r.OneIn(2500))
        BeginLogFault(now + 30 + static_cast<int>(r.Below(2000)));
}

// Orv.ini in the game folder held or failing as this frame's faults say, whichever file stands there
// now; a read stops short of the file's end, so it always fails.
void ApplyIniFaults(int now) {
    sim::MemoryNode* ini = sim::FindMemoryFile(*folder.files, kIniPaths[0]);
    if (!IsFile(ini)) return;
    ini->held = now < faults.heldUntil;
    const bool fails = now < faults.failUntil;
    const int64_t at = std::min<int64_t>(faults.failAt, static_cast<int64_t>(ini->bytes.size()) - 1);
    ini->failAfter = fails && !faults.shortReads ? at : -1;
    ini->shortAfter = fails && faults.shortReads ? at : -1;
}

// Before a start of the script: the label file held by another program now and then, and Orv.log
// unwritable beside the plug-in for a while from here.
void BeforeStart(int now) {
    Rng& r = faults.rng;
    std::string error;
    if (folder.labelKind != 0 && !faults.labelsHeld && r.OneIn(2))
        faults.labelsHeld = sim::HoldMemoryFile(*folder.files, orv::kPromptLabelPath, true, error);
    if (faults.log == kLogWritable && r.OneIn(3)) BeginLogFault(now + 1 + static_cast<int>(r.Below(600)));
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

// The start is checked: the label file is let go.
void ReleaseLabels() {
    if (!faults.labelsHeld) return;
    std::string error;
    sim::HoldMemoryFile(*folder.files, orv::kPromptLabelPath, false, error);
    faults.labelsHeld = false;
    ++met.labelsHeldStarts;
}

// Whether a look may make `code` the hotkey: one of the files, or a rewrite waiting, names it.
bool LookMayMakeHotkey(int32_t code) {
    for (int p = 0; p < folder.places; ++p)
        if (folder.fileSettings[p].promptsHotkey == code) return true;
    return faults.armed && faults.action == sim::MemoryTrigger::Rewrite &&
           faults.rewrite.promptsHotkey == code;
}

struct Player {
    bool idle = true;
    int framesLeft = 0;
};

uint32_t Hash(const char* name) { return sim::Joaat(name); }

void Tap(sim::World& world, uint32_t key) {
    sim::DeliverKey(world, key, false, false);
    sim::DeliverKey(world, key, true, true);
}

// One frame of play; answers whether the world before this frame is the idle one.
bool Play(sim::World& world, Rng& rng, Player& p, const orv::Settings& chosen) {
    sim::Model& m = world.model;
    const orv::Settings& settings = watch.inForce;
    const uint32_t hotkey = settings.promptsHotkey >= 0 && settings.promptsHotkey < 255
                                ? static_cast<uint32_t>(settings.promptsHotkey)
                                : 89u;
    if (p.framesLeft-- <= 0) {
        p.idle = rng.OneIn(3);
        if (p.idle) {
            p.framesLeft = 20 + static_cast<int>(rng.Below(400));
            MakeIdle(m);
            return false;
        }
        p.framesLeft = 50 + static_cast<int>(rng.Below(1500));
        // Beds a quarter of the time: a sleep takes the bed's wait, a tap and a press to reach.
        m.scenario =
            Hash(rng.OneIn(4) ? "PROP_HUMAN_SLEEP_BED_PILLOW" : kScenarios[rng.Below(Count(kScenarios))]);
        m.leaving = false;
        const int where = static_cast<int>(rng.Below(3));
        m.x = where == 0 ? 0.0f : static_cast<float>(rng.Below(4000)) - 2000.0f;
        m.y = where == 1 ? 0.0f : static_cast<float>(rng.Below(4000)) - 2000.0f;
        m.z = static_cast<float>(rng.Below(200));
        m.heading = static_cast<float>(rng.Below(360));
        m.keyboardMouse = !rng.OneIn(4);
        if (rng.OneIn(2)) m.worn = {Hash("HATS")};
        if (rng.OneIn(2)) m.worn.push_back(Hash("BOOTS"));
        return false;
    }
    if (p.idle) {
        if (m.scenario != 0) { // a launch that was under way when the player turned idle seated them
            MakeIdle(m);
            return false;
        }
        m.released.push_back(Hash("INPUT_CONTEXT_B")); // puts down anything carried, shows nothing
        if (rng.OneIn(50)) { // a key that is not the hotkey, nor the one a look may make it, changes nothing
            uint32_t other = 90;
            while (static_cast<int32_t>(other) == settings.promptsHotkey ||
                   LookMayMakeHotkey(static_cast<int32_t>(other)))
                ++other;
            Tap(world, other);
        }
        return true;
    }
    if (rng.OneIn(25)) Tap(world, hotkey);
    if (rng.OneIn(4)) m.pressed.push_back(Hash(kControls[rng.Below(Count(kControls))]));
    if (rng.OneIn(300)) m.pressed.push_back(Hash(kNavControls[rng.Below(Count(kNavControls))]));
    if (rng.OneIn(60)) m.released.push_back(Hash("INPUT_CONTEXT_X"));
    if (rng.OneIn(300)) m.leaving = !m.leaving;
    if (rng.OneIn(400)) m.leanSign = !m.leanSign;
    if (rng.OneIn(200)) {
        const uint32_t items[] = {0, orv::HolsterItemHash, Hash("WEAPON_UNARMED"), rng.Below(0xFFFFFFFFu)};
        m.heldItem = items[rng.Below(4)];
    }
    if (rng.OneIn(300)) m.weaponEntity = static_cast<int32_t>(rng.Below(3) == 0 ? 0 : 1 + rng.Below(500));
    if (rng.OneIn(500)) m.clockSeconds = static_cast<int32_t>(rng.Below(86400));
    if (rng.OneIn(1500)) m.clockHeld = !m.clockHeld; // the game may hold its clock through a sleep
    if (rng.OneIn(700)) {
        const int32_t timers[] = {0, 1, INT32_MAX - 10000, INT32_MIN + 5, static_cast<int32_t>(rng.Next())};
        m.gameTimer = timers[rng.Below(5)];
    }
    if (rng.OneIn(3000)) // the sleep window passes; the game's timer wraps
        m.gameTimer = static_cast<int32_t>(static_cast<uint32_t>(m.gameTimer) + 700000u);
    if (rng.OneIn(400)) m.shopValue = static_cast<int32_t>(rng.Below(3));
    if (rng.OneIn(300)) m.combatSignal = static_cast<int32_t>(rng.Below(3));
    if (rng.OneIn(300)) m.inCombat = !m.inCombat;
    if (rng.OneIn(300)) m.mount = rng.OneIn(2) ? 0 : m.saddleHorse + static_cast<int32_t>(rng.Below(2));
    if (rng.OneIn(300))
        sim::SetAttribute(m, m.mount ? m.mount : m.saddleHorse, static_cast<int32_t>(rng.Below(1000)));
    if (rng.OneIn(300)) m.cores[rng.Below(3)] = static_cast<int32_t>(rng.Below(101));
    if (rng.OneIn(1000)) Tap(world, rng.OneIn(2) ? 255 + rng.Below(1000) : static_cast<uint32_t>(rng.Next()));
    if (rng.OneIn(2000)) sim::ThreadNotify(2 + rng.Below(2));
    if (rng.OneIn(4000)) {
        MaybeRewriteLabels();
        BeforeStart(world.host.frame);
        sim::RestartScript(world);
        PassRestarts(world);
    }
    if (rng.OneIn(8000)) { // detached and loaded again; the host may still call the old handler
        sim::UnloadPlugin();
        orv::KeyboardHandler(hotkey, 1, 0, 0, 0, 1, 1);
        MaybeRewriteLabels();
        BeforeStart(world.host.frame);
        Load(world, chosen);
    }
    return false;
}

void PrintRecord(const sim::World& world, int from, int to) {
    const std::string& text = world.record.text;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const int frame = std::atoi(text.c_str() + at);
        if (frame >= from && frame <= to)
            std::printf("%.*s\n", static_cast<int>(end - at), text.c_str() + at);
        at = end + 1;
    }
}

// One seed: a fresh world over fresh memory files, the plug-in loaded, `frames` frames of play; false
// at the first finding.
bool RunSeed(uint32_t seed, int frames) {
    Rng rng{0x5EED0000ull ^ (uint64_t{seed} * 0x100000001B3ull)};
    const orv::Settings chosen = SettingsFor(rng);
    sim::World world;
    const sim::WorldScope current(world);
    sim::SetMachine(world, sim::MemoryFilesDoor());
    sim::MemoryFiles& files = world.files.memory;
    folder.files = &files;
    // The folder's draws: half the seeds play with Orv.ini, a third with a UTF-16 label file.
    folder.rng = Rng{0xF01DE700ull ^ (uint64_t{seed} * 0x100000001B3ull)};
    faults = Faults{};
    faults.rng = Rng{0xFA017000ull ^ (uint64_t{seed} * 0x100000001B3ull)};
    folder.withIni = folder.rng.OneIn(2);
    folder.labelKind =
        static_cast<int>(folder.rng.Below(3)) == 0 ? 1 + static_cast<int>(folder.rng.Below(2)) : 0;
    WriteLabels();
    folder.fileSettings[0] = folder.fileSettings[1] = chosen;
    folder.places = 1;
    if (folder.withIni) WriteIni(0, folder.rng);
    // A third of the seeds with Orv.ini have the plug-in in a loader's folder, with a copy of its own
    // that stands in only while the game folder holds none; every fourth seed can make no claim on the
    // process (and runs, as a lone copy does).
    if (folder.withIni && faults.rng.OneIn(3)) {
        files.pluginFolder = "/game/scripts";
        folder.places = 2;
        WriteIni(1, faults.rng);
    }
    files.claimUnavailable = seed % 4 == 0;
    met.claimlessSeeds += files.claimUnavailable ? 1 : 0;
    WatchWorld(world);
    world.model.rng = static_cast<uint32_t>(rng.Next()) | 1u;
    MakeIdle(world.model);
    BeforeStart(0);
    ApplyIniFaults(0);
    Load(world, chosen);
    Player player;
    for (int frame = 1; frame <= frames; ++frame) {
        DrawFaults(world.host.frame);
        if (folder.withIni && folder.rng.OneIn(150)) EditIni();
        ApplyIniFaults(world.host.frame);
        watch.idleBefore = watch.idleFrame;
        watch.idleFrame = Play(world, rng, player, chosen);
        watch.view = ViewIni();
        const uint64_t stampsBefore = files.clock;
        watch.frameCalls = 0;
        sim::StepFrame(world);
        NoteTrigger();
        CheckBudget();
        if (world.host.frameAllocations != 0) Finding("the frame allocated");
        if (watch.labelsDue) {
            watch.labelsDue = false;
            CheckLabels(world.model);
            CheckLog(stampsBefore);
            ReleaseLabels();
        }
        if (!watch.finding.empty()) {
            std::printf("soak: seed %u frame %d: %s\n", seed, world.host.frame, watch.finding.c_str());
            if (keepRecord) PrintRecord(world, world.host.frame - 1, world.host.frame);
            std::printf("soak: replay with: make soak SEED=%u (SOAK_RECORD=1 prints the frames)\n", seed);
            return false;
        }
    }
    sim::UnloadPlugin();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    uint32_t first = 1, seeds = 1;
    int frames = 20000;
    if (argc > 1 && std::strcmp(argv[argc - 1], "--record") == 0) {
        keepRecord = true;
        --argc;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const long long v = std::atoll(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0 && v >= 0)
            first = static_cast<uint32_t>(v);
        else if (std::strcmp(argv[i], "--seeds") == 0 && v > 0)
            seeds = static_cast<uint32_t>(v);
        else if (std::strcmp(argv[i], "--frames") == 0 && v > 0 && v < INT32_MAX)
            frames = static_cast<int>(v);
        else {
            std::fprintf(stderr, "usage: orv-soak [--seed N] [--seeds COUNT] [--frames F]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: orv-soak [--seed N] [--seeds COUNT] [--frames F]\n");
        return 2;
    }
    orv::sleepBudgetObserver = OnBudget;
    uint64_t reference[4];
    for (int options = 0; options < 4; ++options)
        reference[options] = MeasureIdle(orv::Settings{89, options / 2, options % 2});
    if (!watch.finding.empty()) {
        std::printf("soak: measuring the idle pass: %s\n", watch.finding.c_str());
        return 1;
    }
    std::copy(std::begin(reference), std::end(reference), watch.idleReference);
    std::printf("soak: an idle pass makes %llu native calls (options off)\n",
                static_cast<unsigned long long>(reference[0]));
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t s = first; s < first + seeds; ++s)
        if (!RunSeed(s, frames)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double total = static_cast<double>(seeds) * frames;
    std::printf(
        "soak: seeds %u..%u, %.0f frames in %.1f s (%.0f frames/s); %llu passes, %llu idle passes "
        "and %llu sleeps checked (at most %d hours slept in a window); %llu prompts shown, %llu "
        "launches, %llu waits above 0; %llu looks at Orv.ini checked over %llu rewrites and %llu "
        "removals, %llu reloads that changed the settings, %llu music flags written off after one; "
        "%llu starts' labels checked (%llu UTF-16 label files written)\n",
        first, first + seeds - 1, total, seconds, seconds > 0 ? total / seconds : 0.0,
        static_cast<unsigned long long>(watch.passesChecked),
        static_cast<unsigned long long>(watch.idlePassesChecked),
        static_cast<unsigned long long>(watch.sleepsSeen), static_cast<int>(watch.mostHoursSlept),
        static_cast<unsigned long long>(watch.promptsShown), static_cast<unsigned long long>(watch.launches),
        static_cast<unsigned long long>(watch.longWaits), static_cast<unsigned long long>(watch.reloadLooks),
        static_cast<unsigned long long>(folder.iniWrites),
        static_cast<unsigned long long>(folder.iniRemovals),
        static_cast<unsigned long long>(watch.reloadsTaken),
        static_cast<unsigned long long>(watch.musicFlagOffs),
        static_cast<unsigned long long>(watch.startsChecked),
        static_cast<unsigned long long>(folder.labelWrites));
    const auto n = [](uint64_t v) { return static_cast<unsigned long long>(v); };
    std::printf("soak: faults met: reads of Orv.ini %llu whole, %llu held by another program, %llu failing "
                "halfway, %llu ending short, %llu gone as opened, %llu a folder as opened, %llu rewritten "
                "while read (%llu triggers fired); %llu reads after a stamp set back (of %llu), %llu after a "
                "touch (of %llu), %llu of the copy beside the plug-in; Orv.log written beside the plug-in "
                "at %llu starts, in the temporary folder at %llu (%llu a folder in its place, %llu the "
                "folder denied, %llu no room, %llu held); the label file held at %llu starts; %llu seeds "
                "without a claim on the process; no findings\n",
                n(met.reads[kReadWhole]), n(met.reads[kIniHeld]), n(met.reads[kIniFails]),
                n(met.reads[kIniShort]), n(met.reads[kIniGone]), n(met.reads[kIniFolder]),
                n(met.reads[kIniRewritten]), n(met.triggersFired), n(met.stampsBackRead), n(met.stampsBack),
                n(met.touchesRead), n(met.touches), n(met.besideReads), n(met.logs[kLogWritable]),
                n(met.logs[kLogFolder] + met.logs[kLogDenied] + met.logs[kLogNoRoom] + met.logs[kLogHeld]),
                n(met.logs[kLogFolder]), n(met.logs[kLogDenied]), n(met.logs[kLogNoRoom]),
                n(met.logs[kLogHeld]), n(met.labelsHeldStarts), n(met.claimlessSeeds));
    return 0;
}
