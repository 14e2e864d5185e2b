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
    size_t recordBytes = 0;
    size_t lastMade = 0;
    std::string lastShown;
    uint32_t lastScenario = 0;
    std::string lastScreen;
    int lastHour = -1;
};

// The screen as the player sees it: faded out or not, the sleep filter on or not.
std::string Screen() {
    const sim::Model& m = sim::TheModel();
    std::string s = m.fadedOut ? "faded out" : "clear";
    if (m.postFx) s += ", filtered";
    return s;
}

std::string Clock() {
    const int s = sim::TheModel().clockSeconds;
    char b[8];
    std::snprintf(b, sizeof b, "%02d:%02d", s / 3600 % 24, s / 60 % 60);
    return b;
}

std::string Visible() {
    std::string s;
    for (const sim::PromptState& p : sim::TheModel().prompts)
        if (p.enabled && p.visible) s += (s.empty() ? "\"" : ", \"") + p.label + "\"";
    return s.empty() ? "none" : s;
}

std::string ScenarioName(uint32_t hash) {
    if (hash == 0) return "none";
    if (const char* name = sim::NameOfHash(hash)) return name;
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", hash);
    return b;
}

// The record lines of this frame that are not native calls: session events and waits.
std::string Happenings(Summary& sum, int frame) {
    const std::string& text = sim::RecordText();
    std::string out, prefix = std::to_string(frame) + " ";
    size_t at = sum.recordBytes;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind(prefix, 0) != 0) continue;
        std::string what = line.substr(prefix.size());
        bool call = what.size() > 17 && what[16] == ' ';
        if (!call && what != "wait 0") out += (out.empty() ? "" : "; ") + what;
    }
    sum.recordBytes = text.size();
    return out;
}

// One line for every frame in which something changed: events, waits, the scenario, the prompts
// shown, or the number of native calls.
void PrintFrame(int frame, void* self) {
    auto& sum = *static_cast<Summary*>(self);
    size_t made = sim::Calls().size() - sum.calls;
    sum.calls = sim::Calls().size();
    const sim::Model& m = sim::TheModel();
    std::string shown = Visible();
    std::string happened = Happenings(sum, frame);
    std::string screen = Screen();
    const int hour = m.clockSeconds / 3600;
    // The clock moves only while a sleep runs; a line per in-game hour shows it.
    bool changed = frame == 1 || !happened.empty() || shown != sum.lastShown ||
                   m.scenario != sum.lastScenario || made != sum.lastMade || screen != sum.lastScreen ||
                   hour != sum.lastHour;
    sum.lastShown = shown;
    sum.lastScenario = m.scenario;
    sum.lastMade = made;
    sum.lastScreen = screen;
    sum.lastHour = hour;
    if (!changed) return;
    std::printf("frame %4d  %4zu calls  %llu allocs  %s  screen %s  scenario %s  prompts %s%s%s\n", frame,
                made, static_cast<unsigned long long>(sim::FrameAllocations()), Clock().c_str(),
                screen.c_str(), ScenarioName(m.scenario).c_str(), shown.c_str(),
                happened.empty() ? "" : "  | ", happened.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const char* game = nullptr;
    const char* record = nullptr;
    const char* session = nullptr;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--game") && i + 1 < argc)
            game = argv[++i];
        else if (!std::strcmp(argv[i], "--record") && i + 1 < argc)
            record = argv[++i];
        else if (!std::strcmp(argv[i], "--trace"))
            trace = true;
        else if (argv[i][0] != '-' && !session)
            session = argv[i];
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
