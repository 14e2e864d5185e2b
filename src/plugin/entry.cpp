#include "plugin/entry.h"

#include "actions/scenario_launch.h"
#include "actions/sleep.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "context/piano_camera.h"
#include "host/host.h"
#include "host/keyboard.h"
#include "host/platform.h"
#include "plugin/script.h"
#include "prompts/prompt_set.h"

namespace orv {

namespace {
// Whether this copy registered: it is the one copy that runs in the process.
bool running = false;
} // namespace

void LoadModule() {
    LoadSettings();
    ResetKeyStates();
    ResetPromptSet();
    ResetPianoCamera();
    ResetLaunchState();
    ResetSleepFilter();
}

bool PluginEntry(void* instance, uint32_t reason) {
    switch (reason) {
    case 1: { // the process attaches the library
        // A second copy (another folder, another loader) would run every stage twice over.
        char holder[kReportPathBytes];
        running = platform::ClaimProcess(holder, sizeof holder);
        if (!running) {
            WriteSecondCopyLog(holder);
            break;
        }
        host::ScriptRegister(instance, ScriptMain);
        host::KeyboardHandlerRegister(KeyboardHandler);
        break;
    }
    case 0: // the process detaches it
        if (!running) break;
        host::ScriptUnregister(instance);
        host::KeyboardHandlerUnregister(KeyboardHandler);
        platform::ReleaseProcess();
        running = false;
        break;
    default: // thread attach and detach
        break;
    }
    return true;
}

} // namespace orv
