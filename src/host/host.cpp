// The plug-in's side of the host door: the record it was handed, and one jump through it per
// operation. Kept out of line so that every native call site stays a plain call.
#include "host/host.h"

namespace orv::host {

namespace {
Door door{};
}

void OpenDoor(const Door& opened) { door = opened; }

void ScriptRegister(void* module, ScriptEntry entry) { door.scriptRegister(module, entry); }
void ScriptUnregister(void* module) { door.scriptUnregister(module); }
void KeyboardHandlerRegister(KeyboardHandlerFn handler) { door.keyboardHandlerRegister(handler); }
void KeyboardHandlerUnregister(KeyboardHandlerFn handler) { door.keyboardHandlerUnregister(handler); }
void ScriptWait(uint32_t ms) { door.scriptWait(ms); }
void NativeInit(uint64_t hash) { door.nativeInit(hash); }
void NativePush64(uint64_t word) { door.nativePush64(word); }
uint64_t* NativeCall() { return door.nativeCall(); }

} // namespace orv::host
