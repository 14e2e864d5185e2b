#include <windows.h>

#include "host/win/host_binding.h"
#include "plugin/entry.h"

namespace {
bool hostFound = false;
}

// The library's entry point itself. The plug-in needs nothing of a C runtime's start-up: it has no
// static constructor or destructor, no thread-local and no imported data (package.pe checks the
// first), so none is linked in. It is the one symbol the whole-program optimiser must keep visible.
extern "C" __attribute__((externally_visible)) BOOL WINAPI DllMainCRTStartup(HINSTANCE instance, DWORD reason,
                                                                             LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        orv::LoadModule(orv::win::MachineDoor());
        hostFound = orv::win::ResolveHost();
    }
    // Without a host there is nothing to register with; loading still succeeds.
    if (!hostFound) return TRUE;
    return orv::PluginEntry(instance, reason) ? TRUE : FALSE;
}
