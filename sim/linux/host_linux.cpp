// In-process binding: the plug-in's host door opens straight onto the substitute host.
#include "host.h"
#include "host/host.h"

namespace orv {

// These functions pass their arguments on unchanged and keep no state of their own.
void host::ScriptRegister(void* module, ScriptEntry entry) { sim::HostScriptRegister(module, entry); }
void host::ScriptUnregister(void* module) { sim::HostScriptUnregister(module); }
void host::KeyboardHandlerRegister(KeyboardHandlerFn handler) { sim::HostKeyboardHandlerRegister(handler); }
void host::KeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    sim::HostKeyboardHandlerUnregister(handler);
}
void host::ScriptWait(uint32_t ms) { sim::HostScriptWait(ms); }
// A native call takes three steps: the hash, one push per 64-bit word, then the call. The pointer
// that comes back is the simulated host's own, handed on as it is.
void host::NativeInit(uint64_t hash) { sim::HostNativeInit(hash); }
void host::NativePush64(uint64_t word) { sim::HostNativePush64(word); }
uint64_t* host::NativeCall() { return sim::HostNativeCall(); }

} // namespace orv
