// What a frame of the plug-in costs over the substitute host, recording off: the idle frame head,
// and a seated character near a spot (the scan stops early) or far from all of them.
#include <benchmark/benchmark.h>

#include "host.h"
#include "model.h"
#include "plugin.h"

namespace {

void Frames(benchmark::State& state, const char* scenario, float x) {
    sim::ResetHost();
    sim::SetRecordCalls(false);
    sim::Model& m = sim::TheModel();
    m.scenario = scenario ? sim::Joaat(scenario) : 0;
    m.x = x;
    m.y = m.z = 0;
    sim::LoadPlugin(nullptr);
    sim::StepFrame(); // the start-up
    uint64_t allocations = sim::AllocationsSoFar();
    for (auto _ : state) {
        m.scenario = scenario ? sim::Joaat(scenario) : 0;
        sim::StepFrame();
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(sim::AllocationsSoFar() - allocations), benchmark::Counter::kAvgIterations);
    sim::UnloadPlugin();
    sim::SetRecordCalls(true);
    sim::ResetHost();
}

void IdleFarFromSpots(benchmark::State& state) { Frames(state, nullptr, 5000.0f); }
void SeatedFarFromSpots(benchmark::State& state) { Frames(state, "PROP_HUMAN_SEAT_CHAIR", 5000.0f); }
void SeatedAtTheOrigin(benchmark::State& state) { Frames(state, "PROP_HUMAN_SEAT_CHAIR", 0.0f); }

BENCHMARK(IdleFarFromSpots);
BENCHMARK(SeatedFarFromSpots);
BENCHMARK(SeatedAtTheOrigin);

} // namespace

BENCHMARK_MAIN();
