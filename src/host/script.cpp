#include "host/script.h"

#include "host/host.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {

// One pass per game frame, the stages in their fixed order, each pass handed back with a wait of 0.
[[noreturn]] void FrameLoop() {
    for (;;) {
        host::ScriptWait(0);
    }
}

} // namespace

void ScriptMain() {
    CreatePrompts();
    FrameLoop();
}

} // namespace orv
