// orv-soak's main: plays the seeds and tells what the play reached and which faults the plug-in met.
//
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

#include "context/sleep_budget.h"
#include "context/sleep_budget_test_seam.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "soak.h"

namespace soak {

bool keepRecord = false;

namespace {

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

int Main(int argc, char** argv) {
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
    uint64_t reference[kOptionPatterns];
    for (size_t pattern = 0; pattern < kOptionPatterns; ++pattern)
        reference[pattern] = MeasureIdle(WithOptions(pattern));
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

} // namespace

} // namespace soak

int main(int argc, char** argv) { return soak::Main(argc, argv); }
