// Each frame kind played through the game model up to a steady frame of that kind. Every kind stands
// far from the listed spots, on keyboard and mouse, holding nothing, with the options off.
#include <cstdio>
#include <cstdlib>

#include "config/settings.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "frame_record.h"
#include "model/model.h"
#include "plugin/library.h"

namespace bench {

namespace {

constexpr float farAway = 5000.0f;

uint32_t Hotkey() { return static_cast<uint32_t>(orv::library.settings.promptsHotkey); }

void Idle(sim::World& w) { sim::StepFrame(w); }

// The hotkey tapped while seated: the seat menu stays open in the frames after it.
void SeatMenuOpen(sim::World& w) {
    sim::Model& m = w.model;
    m.scenario = sim::Joaat("PROP_HUMAN_SEAT_CHAIR");
    sim::StepFrame(w);
    DeliverKey(Hotkey(), true, true);
    sim::StepFrame(w);
}

// The first pass at the piano eases the camera in over its yielded frames; later frames hold it.
void Piano(sim::World& w) {
    sim::Model& m = w.model;
    m.scenario = sim::Joaat("PROP_HUMAN_PIANO");
    for (int i = 0; i < 20; ++i) sim::StepFrame(w);
}

// Leaning past the first delay, one frame after a refill: the refill is paced, so later frames only
// read the timer and the core.
void Leaning(sim::World& w) {
    sim::Model& m = w.model;
    m.scenario = sim::Joaat("WORLD_HUMAN_LEAN_WALL_RIGHT");
    sim::StepFrame(w);
    m.gameTimer += 6000;
    sim::StepFrame(w);
    sim::StepFrame(w);
}

// In bed past the first wait, the bed menu opened by the hotkey, two hours chosen: each later frame
// is one pass of the sleep loop.
void SleepPass(sim::World& w) {
    sim::Model& m = w.model;
    m.scenario = sim::Joaat("PROP_HUMAN_SLEEP_BED_PILLOW");
    for (int i = 0; i < 16000 / sim::frameMs; ++i) sim::StepFrame(w);
    DeliverKey(Hotkey(), true, true);
    sim::StepFrame(w);
    m.pressed.push_back(sim::Joaat("INPUT_CONTEXT_Y"));
    sim::StepFrame(w);
    sim::StepFrame(w);
}

int VisiblePrompts(const sim::Model& m) {
    int n = 0;
    for (const sim::PromptState& p : m.prompts) n += p.visible ? 1 : 0;
    return n;
}

// What the game shows once the kind's frames run, so a lead-up that stops working does not go on
// measuring some other frame.
bool IsIdle(sim::Model& m) { return m.scenario == 0 && VisiblePrompts(m) == 0; }
// The seat menu by its entry to the music menu, which no other menu shows.
bool SeatMenuShown(sim::Model& m) {
    const sim::PromptState* music = sim::FindPrompt(m, orv::library.prompts.PromptMusicMenu);
    return music != nullptr && music->visible;
}
bool CameraEasedIn(sim::Model& m) { return m.orbitFar > 2.7f && m.orbitFar < 2.8f; }
bool StaminaRefilled(sim::Model& m) { return m.cores[1] == 51; }
bool Sleeping(sim::Model& m) { return m.postFx && VisiblePrompts(m) == 0; }

struct Kind {
    const char* name;
    void (*leadUp)(sim::World&);
    bool (*holds)(sim::Model&);
};

constexpr Kind kinds[] = {
    {"idle", Idle, IsIdle},
    {"seat-menu", SeatMenuOpen, SeatMenuShown},
    {"piano", Piano, CameraEasedIn},
    {"leaning", Leaning, StaminaRefilled},
    {"sleep-pass", SleepPass, Sleeping},
};

bool SameSegment(const FrameRecord& r, const Segment& a, const Segment& b) {
    if (a.end - a.begin != b.end - b.begin || a.waitMs != b.waitMs) return false;
    for (size_t i = 0; i < a.end - a.begin; ++i) {
        const ReplayCall& x = r.calls[a.begin + i];
        const ReplayCall& y = r.calls[b.begin + i];
        if (x.hash != y.hash || x.count != y.count) return false;
        for (int w = 0; w < x.count; ++w)
            if (x.words[w] != y.words[w]) return false;
    }
    return true;
}

FrameRecord Record(const Kind& kind) {
    FrameRecord record;
    record.kind = kind.name;
    sim::World w;
    const sim::WorldScope in(w);
    w.host.recordCalls = false;
    sim::Model& m = w.model;
    m.x = farAway;
    BeginRecording(record, w);
    sim::LoadPlugin(w, nullptr, RecordingDoor());
    kind.leadUp(w);
    // Two more frames of the kind: the measured one must repeat the one before it call for call.
    sim::StepFrame(w);
    sim::StepFrame(w);
    const bool holds = kind.holds(m);
    sim::UnloadPlugin();
    EndRecording();
    if (!holds) {
        std::fprintf(stderr, "%s: the lead-up no longer reaches a frame of this kind\n", kind.name);
        std::exit(1);
    }
    const size_t n = record.segments.size();
    if (n < 3 || !SameSegment(record, record.segments[n - 2], record.segments[n - 1]) ||
        (!record.keys.empty() && record.keys.back().segment >= n - 2)) {
        std::fprintf(stderr, "%s: the frame kind does not settle into repeated frames\n", kind.name);
        std::exit(1);
    }
    return record;
}

} // namespace

std::vector<FrameRecord> RecordFrameKinds() {
    std::vector<FrameRecord> records;
    for (const Kind& kind : kinds) records.push_back(Record(kind));
    return records;
}

} // namespace bench
