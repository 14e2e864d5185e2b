// Seeded random play through the substitute host, checked every frame. Each seed is one run from a
// fresh world: a player who walks about, sits, lies and leans in scenarios, taps the hotkey, presses
// menu controls, changes the hour and the timer, and is restarted or reloaded now and then. A finding
// names its seed and frame; the same seed replays the same run exactly.
//
//   orv-soak [--seed N] [--seeds COUNT] [--frames F] [--record]   seeds N .. N+COUNT-1, F frames each
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config/settings.h"
#include "context/sleep_budget_test_seam.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "host/keyboard.h"
#include "host/native_table.h"
#include "model/model.h"
#include "plugin/entry.h"
#include "plugin/library.h"
#include "prompts/prompt_set.h"

namespace {

using orv::native::N;

constexpr uint64_t kMaxCallsWithoutWait = 100000; // far above any pass; more is a loop without a yield
constexpr uint32_t kLongestWaitMs = 15000;        // the bed menu's wait
constexpr uint64_t kLongestSleepPasses = 2880;    // one clock step per pass, a whole day at most

constexpr uint32_t kHolsterItemHash = 0x5C54EFD4;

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

// What the checks follow from call to call and from wait to wait.
struct Watch {
    uint64_t passCalls = 0;
    int passWaits = 0;
    int passStartFrame = 1;
    bool askedScenario = false, scenarioSeen = false, clockStep = false, timerRead = false;
    uint64_t sleepSteps = 0; // clock steps of the sleep under way
    uint64_t frameCalls = 0;
    // The idle pass: its count in a fresh run, what the budget's stamp adds, and the current stretch.
    uint64_t idleReference = 0;
    int64_t idleStretch = -1;
    bool idleFrame = false, idleBefore = false, idlePassBefore = false;
    std::string finding;
    uint64_t idlePassesChecked = 0, sleepsSeen = 0, passesChecked = 0;
    int32_t mostHoursSlept = 0;
    uint64_t promptsShown = 0, launches = 0, longWaits = 0; // how much of the plug-in the play reached
};

Watch watch;
bool keepRecord = false; // --record: a finding prints the record of its frame and the one before

void Finding(const std::string& what) {
    if (watch.finding.empty()) watch.finding = what;
}

void Answer(void*, const sim::Call& call, uint64_t* result) {
    sim::AnswerFromModel(nullptr, call, result);
    ++watch.passCalls;
    ++watch.frameCalls;
    if (sim::CallsSinceWait() > kMaxCallsWithoutWait) {
        std::printf("soak: frame %d: %llu native calls without a wait\n", sim::Frame(),
                    static_cast<unsigned long long>(sim::CallsSinceWait()));
        std::exit(1); // the script would never give the frame back
    }
    const bool yes = static_cast<uint32_t>(result[0]) != 0;
    if (call.hash == NativeHash(N::PedUsesAnyScenario)) {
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

bool OnlyTheHolsterPromptShows() {
    const orv::PromptSet& set = orv::library.prompts;
    const orv::Prompt* first = &set.PromptChairGuitar;
    for (size_t i = 0; i < sizeof(orv::PromptSet) / sizeof(orv::Prompt); ++i) {
        if (first[i] == set.PromptHolsterItem) continue;
        const sim::PromptState* p = sim::FindPrompt(first[i]);
        if (p && (p->visible || p->enabled)) return false;
    }
    return true;
}

void EndOfPass() {
    ++watch.passesChecked;
    // A pass whose answers said the player uses no scenario leaves only the holster prompt up.
    if (watch.askedScenario && !watch.scenarioSeen && sim::TheModel().scenario == 0 &&
        !OnlyTheHolsterPromptShows())
        Finding("a menu prompt shows while the player uses no scenario");
    if (!watch.clockStep) watch.sleepSteps = 0;
    // An idle pass costs what it costs in a fresh run, or one timer read more once the sleep budget
    // has taken a stamp; within a stretch of idle passes it never changes. The first idle pass after
    // play may still put down something carried, so the check starts with the second.
    const bool wholeIdlePass = watch.passWaits == 1 && watch.passStartFrame == sim::Frame() &&
                               watch.idleFrame && watch.idleBefore && watch.askedScenario &&
                               !watch.scenarioSeen && !watch.clockStep && sim::TheModel().scenario == 0;
    if (wholeIdlePass && watch.idlePassBefore && watch.idleReference != 0) {
        ++watch.idlePassesChecked;
        const uint64_t n = watch.passCalls;
        if (n != watch.idleReference && n != watch.idleReference + 1)
            Finding("an idle pass made " + std::to_string(n) + " native calls, a fresh run makes " +
                    std::to_string(watch.idleReference));
        if (watch.idleStretch >= 0 && static_cast<uint64_t>(watch.idleStretch) != n)
            Finding("an idle pass made " + std::to_string(n) + " native calls after " +
                    std::to_string(watch.idleStretch));
        watch.idleStretch = static_cast<int64_t>(n);
    } else {
        watch.idleStretch = -1;
    }
    watch.idlePassBefore = wholeIdlePass;
}

void OnBudget(const orv::SleepBudget& budget) {
    if (budget.hoursSlept < 0) Finding("the hours slept are " + std::to_string(budget.hoursSlept));
    if (budget.hoursSlept > watch.mostHoursSlept) watch.mostHoursSlept = budget.hoursSlept;
}

void OnWait(void*, uint32_t ms) {
    if (ms > kLongestWaitMs) Finding("a wait of " + std::to_string(ms) + " ms");
    ++watch.passWaits;
    if (ms != 0) {
        ++watch.longWaits;
        return;
    }
    EndOfPass();
    watch.passCalls = 0;
    watch.passWaits = 0;
    watch.askedScenario = watch.scenarioSeen = watch.clockStep = watch.timerRead = false;
    watch.passStartFrame = sim::Frame() + 1;
}

// The script starts over (restart, reload): a new pass begins with the next frame.
void PassRestarts() {
    watch.passCalls = 0;
    watch.passWaits = 0;
    watch.askedScenario = watch.scenarioSeen = watch.clockStep = watch.timerRead = false;
    watch.passStartFrame = sim::Frame() + 1;
    watch.sleepSteps = 0;
    watch.idleStretch = -1;
    watch.idlePassBefore = false;
}

void FreshWorld() {
    sim::ResetHost();
    sim::SetRecordCalls(keepRecord);
    sim::SetAnswerer(Answer, nullptr);
    sim::SetWaitObserver(OnWait, nullptr);
    PassRestarts();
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
    FreshWorld();
    MakeIdle(sim::TheModel());
    sim::LoadPlugin(nullptr);
    orv::library.settings = settings;
    for (int i = 0; i < 40; ++i) {
        watch.frameCalls = 0;
        sim::StepFrame();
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

struct Player {
    bool idle = true;
    int framesLeft = 0;
};

uint32_t Hash(const char* name) { return sim::Joaat(name); }

void Tap(uint32_t key) {
    sim::DeliverKey(key, false, false);
    sim::DeliverKey(key, true, true);
}

// One frame of play; answers whether the world before this frame is the idle one.
bool Play(Rng& rng, Player& p, const orv::Settings& settings) {
    sim::Model& m = sim::TheModel();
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
        m.released.push_back(Hash("INPUT_CONTEXT_B"));  // puts down anything carried, shows nothing
        if (rng.OneIn(50)) Tap(hotkey == 90 ? 91 : 90); // a key that is not the hotkey changes nothing
        return true;
    }
    if (rng.OneIn(25)) Tap(hotkey);
    if (rng.OneIn(4)) m.pressed.push_back(Hash(kControls[rng.Below(Count(kControls))]));
    if (rng.OneIn(300)) m.pressed.push_back(Hash(kNavControls[rng.Below(Count(kNavControls))]));
    if (rng.OneIn(60)) m.released.push_back(Hash("INPUT_CONTEXT_X"));
    if (rng.OneIn(300)) m.leaving = !m.leaving;
    if (rng.OneIn(400)) m.leanSign = !m.leanSign;
    if (rng.OneIn(200)) {
        const uint32_t items[] = {0, kHolsterItemHash, Hash("WEAPON_UNARMED"), rng.Below(0xFFFFFFFFu)};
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
        sim::SetAttribute(m.mount ? m.mount : m.saddleHorse, static_cast<int32_t>(rng.Below(1000)));
    if (rng.OneIn(300)) m.cores[rng.Below(3)] = static_cast<int32_t>(rng.Below(101));
    if (rng.OneIn(1000)) Tap(rng.OneIn(2) ? 255 + rng.Below(1000) : static_cast<uint32_t>(rng.Next()));
    if (rng.OneIn(2000)) sim::ThreadNotify(2 + rng.Below(2));
    if (rng.OneIn(4000)) {
        sim::RestartScript();
        PassRestarts();
    }
    if (rng.OneIn(8000)) { // detached and loaded again; the host may still call the old handler
        sim::UnloadPlugin();
        orv::KeyboardHandler(hotkey, 1, 0, 0, 0, 1, 1);
        sim::LoadPlugin(nullptr);
        orv::library.settings = settings;
        PassRestarts();
    }
    return false;
}

void PrintRecord(int from, int to) {
    const std::string& text = sim::RecordText();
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

// One seed: a fresh world, the plug-in loaded, `frames` frames of play; false at the first finding.
bool RunSeed(uint32_t seed, int frames, const uint64_t (&reference)[4]) {
    Rng rng{0x5EED0000ull ^ (uint64_t{seed} * 0x100000001B3ull)};
    const orv::Settings settings = SettingsFor(rng);
    watch.idleReference = reference[(settings.cleanerHorses != 0) * 2 + (settings.disableCombatMusic != 0)];
    FreshWorld();
    sim::TheModel().rng = static_cast<uint32_t>(rng.Next()) | 1u;
    MakeIdle(sim::TheModel());
    sim::LoadPlugin(nullptr);
    orv::library.settings = settings;
    Player player;
    for (int frame = 1; frame <= frames; ++frame) {
        watch.idleBefore = watch.idleFrame;
        watch.idleFrame = Play(rng, player, settings);
        watch.frameCalls = 0;
        sim::StepFrame();
        if (sim::FrameAllocations() != 0) Finding("the frame allocated");
        if (!watch.finding.empty()) {
            std::printf("soak: seed %u frame %d: %s\n", seed, sim::Frame(), watch.finding.c_str());
            if (keepRecord) PrintRecord(sim::Frame() - 1, sim::Frame());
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
    std::printf("soak: an idle pass makes %llu native calls (options off)\n",
                static_cast<unsigned long long>(reference[0]));
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t s = first; s < first + seeds; ++s)
        if (!RunSeed(s, frames, reference)) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double total = static_cast<double>(seeds) * frames;
    std::printf("soak: seeds %u..%u, %.0f frames in %.1f s (%.0f frames/s); %llu passes, %llu idle passes "
                "and %llu sleeps checked (at most %d hours slept in a window); %llu prompts shown, %llu "
                "launches, %llu waits above 0; no findings\n",
                first, first + seeds - 1, total, seconds, seconds > 0 ? total / seconds : 0.0,
                static_cast<unsigned long long>(watch.passesChecked),
                static_cast<unsigned long long>(watch.idlePassesChecked),
                static_cast<unsigned long long>(watch.sleepsSeen), static_cast<int>(watch.mostHoursSlept),
                static_cast<unsigned long long>(watch.promptsShown),
                static_cast<unsigned long long>(watch.launches),
                static_cast<unsigned long long>(watch.longWaits));
    sim::ResetHost();
    return 0;
}
