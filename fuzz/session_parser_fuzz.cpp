// Arbitrary bytes as a session file: the parser must not crash, and what it accepts must be runnable:
// every event at a frame from 1 to the session's frame count, in frame order, with its verb. Each
// accepted event is then applied to a fresh world, which may refuse it but must not crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/world.h"
#include "sessions/session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static sim::Session session;
    static std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!sim::ParseSession(text, session, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    int previous = 1;
    for (const sim::SessionEvent& e : session.events) {
        if (e.frame < previous || e.frame > session.frames || e.words.empty()) __builtin_trap();
        previous = e.frame;
    }
    sim::World world;
    const sim::WorldScope in(world);
    for (const sim::SessionEvent& e : session.events) sim::ApplyEvent(world, e, error);
    return 0;
}
