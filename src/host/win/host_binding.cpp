// The eight host operations, forwarded to the exports of ScriptHookRDR2.dll. The host is already
// loaded when the game loads us, so we look it up instead of importing it: the .asi imports only
// system libraries and still loads (doing nothing) without a host.
#include "host/win/host_binding.h"

#include <windows.h>

#include "host/host.h"

namespace orv {

namespace {

struct HostExports {
    void (*scriptRegister)(HMODULE, void (*)());
    void (*scriptUnregister)(HMODULE);
    void (*keyboardHandlerRegister)(host::KeyboardHandlerFn);
    void (*keyboardHandlerUnregister)(host::KeyboardHandlerFn);
    void (*scriptWait)(DWORD);
    void (*nativeInit)(UINT64);
    void (*nativePush64)(UINT64);
    UINT64* (*nativeCall)();
};

HostExports exports;

template <class F> bool Find(HMODULE module, const char* name, F& slot) {
    FARPROC proc = GetProcAddress(module, name);
    slot = reinterpret_cast<F>(reinterpret_cast<void*>(proc));
    return proc != nullptr;
}

} // namespace

bool win::ResolveHost() {
    HMODULE module = GetModuleHandleA("ScriptHookRDR2.dll");
    if (module == nullptr) return false;
    HostExports found{};
    bool all =
        Find(module, "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z", found.scriptRegister) &&
        Find(module, "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z", found.scriptUnregister) &&
        Find(module, "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z", found.keyboardHandlerRegister) &&
        Find(module, "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z", found.keyboardHandlerUnregister) &&
        Find(module, "?scriptWait@@YAXK@Z", found.scriptWait) &&
        Find(module, "?nativeInit@@YAX_K@Z", found.nativeInit) &&
        Find(module, "?nativePush64@@YAX_K@Z", found.nativePush64) &&
        Find(module, "?nativeCall@@YAPEA_KXZ", found.nativeCall);
    if (all) exports = found;
    return all;
}

void host::ScriptRegister(void* module, ScriptEntry entry) {
    exports.scriptRegister(static_cast<HMODULE>(module), entry);
}
void host::ScriptUnregister(void* module) { exports.scriptUnregister(static_cast<HMODULE>(module)); }
void host::KeyboardHandlerRegister(KeyboardHandlerFn handler) { exports.keyboardHandlerRegister(handler); }
void host::KeyboardHandlerUnregister(KeyboardHandlerFn handler) {
    exports.keyboardHandlerUnregister(handler);
}
void host::ScriptWait(uint32_t ms) { exports.scriptWait(ms); }
void host::NativeInit(uint64_t hash) { exports.nativeInit(hash); }
void host::NativePush64(uint64_t word) { exports.nativePush64(word); }
uint64_t* host::NativeCall() { return exports.nativeCall(); }

} // namespace orv
