#include "host/entry.h"

#include "config/settings.h"
#include "context/piano_camera.h"
#include "host/host.h"
#include "host/keyboard.h"
#include "host/script.h"
#include "prompts/prompt_set.h"

namespace orv {

void LoadModule() {
    LoadSettings();
    ResetKeyStates();
    ResetPromptSet();
    ResetPianoCamera();
}

bool PluginEntry(void* instance, uint32_t reason) {
    switch (reason) {
    case 1: // the process attaches the library
        host::ScriptRegister(instance, ScriptMain);
        host::KeyboardHandlerRegister(KeyboardHandler);
        break;
    case 0: // the process detaches it
        host::ScriptUnregister(instance);
        host::KeyboardHandlerUnregister(KeyboardHandler);
        break;
    default: // thread attach and detach
        break;
    }
    return true;
}

} // namespace orv
