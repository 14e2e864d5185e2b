// orv-sim: runs a session over the substitute host with the plug-in in-process, and tells frame by
// frame what the player would see.
//
//   orv-sim [--game DIR] [--record FILE] [--trace] SESSION
//
// --game: the game folder (Orv.ini, lml/Orv/prompts.gxt2), the current directory by default;
// --record: write the full record there; --trace: print the full record instead of the summary.
#include <cstdio>
#include <cstring>
#include <string>

#include "catalogue.h"
#include "host.h"
#include "model.h"
#include "session.h"

namespace {

struct Summary {
    size_t calls = 0;
    std::string lastShown;
    uint32_t lastScenario = 0;
    int waitsBefore = 0;
};

std::string Visible() {
    std::string s;
    const sim::Model& m = sim::TheModel();
    for (const sim::PromptState& p : m.prompts)
        if (p.enabled && p.visible) s += (s.empty() ? "" : ", ") + ("\"" + p.label + "\"");
    return s.empty() ? "none" : s;
}

void PrintFrame(int frame, void* self) {
    auto& sum = *static_cast<Summary*>(self);
    const auto& calls = sim::Calls();
    size_t made = calls.size() - sum.calls;
    sum.calls = calls.size();
    const sim::Model& m = sim::TheModel();
    std::string shown = Visible();
    bool changed = shown != sum.lastShown || m.scenario != sum.lastScenario || frame == 1;
    if (made == 0 && !changed) return;
    std::printf("frame %4d  timer %7d  %3zu calls  %llu allocs  scenario %s  prompts: %s\n", frame, m.gameTimer, made,
                static_cast<unsigned long long>(sim::FrameAllocations()),
                m.scenario ? std::to_string(m.scenario).c_str() : "none", shown.c_str());
    sum.lastShown = shown;
    sum.lastScenario = m.scenario;
}

} // namespace

int main(int argc, char** argv) {
    const char* game = nullptr;
    const char* record = nullptr;
    const char* session = nullptr;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--game") && i + 1 < argc) game = argv[++i];
        else if (!std::strcmp(argv[i], "--record") && i + 1 < argc) record = argv[++i];
        else if (!std::strcmp(argv[i], "--trace")) trace = true;
        else if (argv[i][0] != '-' && !session) session = argv[i];
        else {
            std::fprintf(stderr, "usage: orv-sim [--game DIR] [--record FILE] [--trace] SESSION\n");
            return 2;
        }
    }
    if (!session) {
        std::fprintf(stderr, "usage: orv-sim [--game DIR] [--record FILE] [--trace] SESSION\n");
        return 2;
    }
    Summary sum;
    std::string error;
    int rc = sim::RunSessionFiles(nullptr, session, game, record, error, trace ? nullptr : PrintFrame, &sum);
    if (rc != 0) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return rc;
    }
    if (trace) std::fputs(sim::RecordText().c_str(), stdout);
    std::printf("%d frames, %zu native calls\n", sim::Frame(), sim::Calls().size());
    return 0;
}
