// The host door, filled from the exports of ScriptHookRDR2.dll. The host is already loaded when the
// game loads us, so we look it up instead of importing it: the .asi imports only system libraries and
// still loads (doing nothing) without a host.
#include "host/win/host_binding.h"

#include <windows.h>

#include <cstring>

#include "host/host.h"

namespace orv {

namespace {

// The exports, in the order of the door's operations, in one string: the library keeps no pointers
// to them.
constexpr char kExports[] = "?scriptRegister@@YAXPEAUHINSTANCE__@@P6AXXZ@Z\0"
                            "?scriptUnregister@@YAXPEAUHINSTANCE__@@@Z\0"
                            "?keyboardHandlerRegister@@YAXP6AXKGEHHHH@Z@Z\0"
                            "?keyboardHandlerUnregister@@YAXP6AXKGEHHHH@Z@Z\0"
                            "?scriptWait@@YAXK@Z\0"
                            "?nativeInit@@YAX_K@Z\0"
                            "?nativePush64@@YAX_K@Z\0"
                            "?nativeCall@@YAPEA_KXZ";
constexpr std::size_t kOperations = sizeof(host::Door) / sizeof(FARPROC);

} // namespace

bool win::ResolveHost() {
    HMODULE module = GetModuleHandleA("ScriptHookRDR2.dll");
    if (module == nullptr) return false;
    // The exports take HMODULE and DWORD where the door says void* and uint32_t; on x64 they are passed
    // alike. The door is its operations' addresses in order.
    FARPROC found[kOperations];
    const char* name = kExports;
    for (FARPROC& proc : found) {
        proc = GetProcAddress(module, name);
        if (proc == nullptr) return false;
        name += std::strlen(name) + 1;
    }
    host::Door door;
    static_assert(sizeof door == sizeof found);
    std::memcpy(&door, found, sizeof door);
    host::OpenDoor(door);
    return true;
}

} // namespace orv
