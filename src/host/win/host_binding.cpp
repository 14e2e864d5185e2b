// The host door, filled from the exports of ScriptHookRDR2.dll. The host is already loaded when the
// game loads us, so we look it up instead of importing it: the .asi imports only system libraries and
// still loads (doing nothing) without a host.
#include "host/win/host_binding.h"

#include <windows.h>

#include "host/host.h"

namespace orv {

namespace {

// The exports take HMODULE and DWORD where the door says void* and uint32_t; on x64 they are passed
// alike.
template <class F> bool Find(HMODULE module, const char* name, F& slot) {
    FARPROC proc = GetProcAddress(module, name);
    slot = reinterpret_cast<F>(reinterpret_cast<void*>(proc));
    return proc != nullptr;
}

} // namespace

bool win::ResolveHost() {
    HMODULE module = GetModuleHandleA("ScriptHookRDR2.dll");
    if (module == nullptr) return false;
    host::Door found{};
    bool all =
        Find(module, "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z", found.scriptRegister) &&
        Find(module, "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z", found.scriptUnregister) &&
        Find(module, "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z", found.keyboardHandlerRegister) &&
        Find(module, "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z", found.keyboardHandlerUnregister) &&
        Find(module, "?scriptWait@@YAXK@Z", found.scriptWait) &&
        Find(module, "?nativeInit@@YAX_K@Z", found.nativeInit) &&
        Find(module, "?nativePush64@@YAX_K@Z", found.nativePush64) &&
        Find(module, "?nativeCall@@YAPEA_KXZ", found.nativeCall);
    if (all) host::OpenDoor(found);
    return all;
}

} // namespace orv
