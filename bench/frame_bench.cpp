// What a frame of the plug-in costs beside the bare replay of its native calls, kind by kind.
//   orv-bench                     Google Benchmark's wall clock, then a `wall` line per kind
//   orv-bench --callgrind FRAMES  under callgrind: a dump per kind and runner, `calls`, `allocs`
//   orv-bench --smoke             every kind and runner a few frames: the records still hold
//   orv-bench --show KIND         the measured frame of a kind, one native call a line
//   orv-bench --idle-calls        the native calls an idle frame makes, as the plug-in's tables give them
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "driver/world.h"
#include "frame_record.h"
#include "host/native_table.h"
#include "model/idle_frame.h"

namespace {

using bench::FrameRecord;
using bench::Runner;

const char* NameOf(Runner runner) { return runner == Runner::plugin ? "plugin" : "replay"; }

// A fixed number of measured frames, collected by callgrind and counted by the allocator.
struct Counted {
    const sim::World* world = nullptr;
    int frames = 0;
    int done = 0;
    uint64_t allocationsBefore = 0;
    uint64_t allocations = 0;
};

bool NextCounted(void* self) {
    Counted& c = *static_cast<Counted*>(self);
    if (c.done == c.frames) {
        CALLGRIND_TOGGLE_COLLECT;
        c.allocations = c.world->pluginAllocations.load() - c.allocationsBefore;
        return false;
    }
    if (c.done++ == 0) {
        c.allocationsBefore = c.world->pluginAllocations.load();
        CALLGRIND_TOGGLE_COLLECT;
    }
    return true;
}

int Callgrind(std::vector<FrameRecord>& records, int frames) {
    std::printf("frames %d\n", frames);
    for (const FrameRecord& r : records) {
        for (Runner runner : {Runner::plugin, Runner::replay}) {
            sim::World world;
            Counted counted{.world = &world, .frames = frames};
            bench::RunFrames(world, r, runner, NextCounted, &counted);
            const std::string dump = std::string(r.kind) + " " + NameOf(runner);
            CALLGRIND_DUMP_STATS_AT(dump.c_str());
            if (runner == Runner::plugin)
                std::printf("allocs %s %g\n", r.kind, static_cast<double>(counted.allocations) / frames);
        }
        std::printf("calls %s %zu\n", r.kind, r.MeasuredCalls());
    }
    return 0;
}

// Frames per benchmark iteration. Each iteration is a run of its own, lead-up untimed, because some
// kinds repeat only so often: the sleep loop ends after a day's worth of clock steps.
constexpr int framesPerIteration = 100;

struct Timed {
    int done = 0;
    std::chrono::steady_clock::time_point start;
    double seconds = 0;
};

bool NextTimed(void* self) {
    Timed& t = *static_cast<Timed*>(self);
    if (t.done == framesPerIteration) {
        t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t.start).count();
        return false;
    }
    if (t.done++ == 0) t.start = std::chrono::steady_clock::now();
    return true;
}

// The console table as usual, and each benchmark's wall clock per frame kept for the summary lines:
// the median when the runs are repeated, the single run otherwise.
struct Reporter : benchmark::ConsoleReporter {
    Reporter() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> nanoseconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const double ns = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) *
                              1e9 / framesPerIteration;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.function_name] = ns;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                nanoseconds[run.run_name.function_name] = ns;
        }
    }
};

int WallClock(std::vector<FrameRecord>& records, int argc, char** argv) {
    for (const FrameRecord& r : records)
        for (Runner runner : {Runner::plugin, Runner::replay}) {
            const std::string name =
                std::string(r.kind) + "/" + NameOf(runner) + "/frames:" + std::to_string(framesPerIteration);
            benchmark::RegisterBenchmark(name.c_str(), [&r, runner](benchmark::State& state) {
                for (auto _ : state) {
                    sim::World world;
                    Timed timed;
                    bench::RunFrames(world, r, runner, NextTimed, &timed);
                    state.SetIterationTime(timed.seconds);
                }
            })->UseManualTime();
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const FrameRecord& r : records) {
        const std::string frames = "/frames:" + std::to_string(framesPerIteration);
        const auto plugin = reporter.nanoseconds.find(std::string(r.kind) + "/plugin" + frames);
        const auto replay = reporter.nanoseconds.find(std::string(r.kind) + "/replay" + frames);
        if (plugin == reporter.nanoseconds.end() || replay == reporter.nanoseconds.end()) continue;
        std::printf("wall %s plugin %.0f ns replay %.0f ns ratio %.3f\n", r.kind, plugin->second,
                    replay->second, plugin->second / replay->second);
    }
    benchmark::Shutdown();
    return 0;
}

int Smoke(std::vector<FrameRecord>& records) {
    for (const FrameRecord& r : records) {
        for (Runner runner : {Runner::plugin, Runner::replay}) {
            sim::World world;
            Counted counted{.world = &world, .frames = 3};
            bench::RunFrames(world, r, runner, NextCounted, &counted);
            if (runner == Runner::plugin && counted.allocations != 0) {
                std::fprintf(stderr, "%s: %llu allocations in 3 frames\n", r.kind,
                             static_cast<unsigned long long>(counted.allocations));
                return 1;
            }
        }
        std::printf("calls %s %zu\n", r.kind, r.MeasuredCalls());
    }
    return 0;
}

int Show(const std::vector<FrameRecord>& records, const char* kind) {
    for (const FrameRecord& r : records) {
        if (std::strcmp(r.kind, kind) != 0) continue;
        for (size_t i = r.Measured().begin; i < r.Measured().end; ++i) {
            const orv::native::Row* row = orv::native::FindNative(r.calls[i].hash);
            std::printf("%s", row ? row->name : "?");
            for (int w = 0; w < r.calls[i].count; ++w)
                std::printf(" %llx", static_cast<unsigned long long>(r.calls[i].words[w]));
            std::printf("\n");
        }
        std::printf("wait %u\n", r.Measured().waitMs);
        return 0;
    }
    std::fprintf(stderr, "orv-bench: no frame kind %s\n", kind);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--idle-calls") == 0) {
        std::printf("%zu\n", sim::IdleFrameCallCount());
        return 0;
    }
    std::vector<FrameRecord> records = bench::RecordFrameKinds();
    if (argc == 3 && std::strcmp(argv[1], "--callgrind") == 0) {
        const int frames = std::atoi(argv[2]);
        if (frames < 1) {
            std::fprintf(stderr, "orv-bench: --callgrind needs a number of frames above 0\n");
            return 2;
        }
        return Callgrind(records, frames);
    }
    if (argc == 2 && std::strcmp(argv[1], "--smoke") == 0) return Smoke(records);
    if (argc == 3 && std::strcmp(argv[1], "--show") == 0) return Show(records, argv[2]);
    return WallClock(records, argc, argv);
}
