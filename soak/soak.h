// What the soak's files share: the seed's draws, what the watches follow from call to call, the game
// folder the player plays in and the machine's faults drawn from the seed, and the functions each file
// gives the others (player.cpp, settings_look.cpp, watches.cpp, budget_watch.cpp, game_folder.cpp,
// faults.cpp; soak_main.cpp plays the seeds).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/prompt_labels.h"
#include "config/settings.h"
#include "context/sleep_budget.h"
#include "driver/memory_files.h"
#include "driver/world.h"
#include "host/platform.h"
#include "model/model.h"

namespace soak {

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

// The settings table's rows by kind: a read of Orv.ini asks the profile API one number for each
// hotkey and option, and the idle pass is measured once for each pattern of the options on and off.
constexpr size_t SettingsOfKind(orv::SettingKind kind) {
    size_t n = 0;
    for (const orv::SettingRow& r : orv::kSettingRows) n += r.kind == kind ? 1 : 0;
    return n;
}
inline constexpr size_t kOptions = SettingsOfKind(orv::SettingKind::Option);
inline constexpr size_t kNumbersRead = orv::kSettingCount - SettingsOfKind(orv::SettingKind::Language);
inline constexpr size_t kOptionPatterns = size_t{1} << kOptions;

// Which options `s` has on, as a pattern: the table's first option its highest bit.
inline size_t OptionPattern(const orv::Settings& s) {
    size_t pattern = 0;
    for (const orv::SettingRow& r : orv::kSettingRows)
        if (r.kind == orv::SettingKind::Option) pattern = pattern << 1 | (s.*r.field != 0 ? 1 : 0);
    return pattern;
}

// The defaults, with the options of `pattern` on.
inline orv::Settings WithOptions(size_t pattern) {
    orv::Settings s;
    size_t bit = kOptionPatterns;
    for (const orv::SettingRow& r : orv::kSettingRows)
        if (r.kind == orv::SettingKind::Option) s.*r.field = (pattern & (bit >>= 1)) != 0 ? 1 : 0;
    return s;
}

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
    // The idle pass: its count in a fresh run for each pattern of options (OptionPattern), what the
    // budget's stamp adds to it in the current stretch, and the count of the pass before.
    uint64_t idleReference[kOptionPatterns] = {};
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

extern Watch watch;
extern bool keepRecord; // --record: a finding prints the record of its frame and the one before

void Finding(const std::string& what); // the seed's first is the one told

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

extern GameFolder folder;

// Where the plug-in looks for Orv.ini: the game folder, then beside the plug-in when it is elsewhere.
inline const char* const kIniPaths[2] = {"/game/Orv.ini", "/game/scripts/Orv.ini"};
inline constexpr uint64_t kSecond = 10000000; // of the memory files' stamps

inline bool IsFile(const sim::MemoryNode* node) { return node != nullptr && !node->folder; }

// Orv.log beside the plug-in: writable, or not for one of four reasons, each the fault whose words
// (the plug-in's own, config/file_faults.h) its first line in the temporary folder gives.
enum LogTrouble : uint8_t { kLogWritable, kLogFolder, kLogDenied, kLogNoRoom, kLogHeld };
inline constexpr int kLogTroubles = kLogHeld + 1;
inline constexpr orv::platform::Fault kLogFault[kLogTroubles] = {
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

extern Faults faults;

// How often the plug-in met each fault, over all seeds.
struct FaultsMet {
    uint64_t reads[kIniTroubles] = {}, stampsBack = 0, stampsBackRead = 0, touches = 0, touchesRead = 0;
    uint64_t besideReads = 0, triggersFired = 0, logs[kLogTroubles] = {}, labelsHeldStarts = 0;
    uint64_t claimlessSeeds = 0;
};

extern FaultsMet met;

// The player (player.cpp).

struct Player {
    bool idle = true;
    int framesLeft = 0;
};

void MakeIdle(sim::Model& m);
orv::Settings SettingsFor(Rng& rng);
bool Play(sim::World& world, Rng& rng, Player& p, const orv::Settings& chosen);

// The reference model of the plug-in's looks at Orv.ini (settings_look.cpp).

IniView ViewIni();
void LookAtIni(const IniView& v, bool load);
void EndOfLoopPass();

// The watches of every call, wait and start (watches.cpp).

void WatchWorld(sim::World& world);
void Load(sim::World& world, const orv::Settings& chosen);
void PassRestarts(const sim::World& world);
uint64_t MeasureIdle(const orv::Settings& settings);
void CheckLabels(sim::Model& model);
void CheckLog(uint64_t stampsBefore);

// The sleep budget worked out from the calls, held against the plug-in's (budget_watch.cpp).

void BudgetCall(int frame, const sim::Call& call, const uint64_t* result);
void BudgetStarts();
void OnBudget(const orv::SleepBudget& budget);
void CheckBudget();

// The game folder's files as the player writes them (game_folder.cpp).

std::string IniText(Rng& rng);
orv::Settings SettingsOfText(const std::string& text);
void WriteIni(int place, Rng& rng);
void EditIni();
void WriteLabels();
void MaybeRewriteLabels();

// The machine's faults (faults.cpp).

std::string LogBeside();
void NoteTrigger();
void DrawFaults(int now);
void ApplyIniFaults(int now);
void BeforeStart(int now);
void ReleaseLabels();

} // namespace soak
