#include <windows.h>

#include "host/entry.h"
#include "host/win/host_binding.h"

namespace {
bool hostFound = false;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        orv::LoadModule();
        hostFound = orv::win::ResolveHost();
    }
    // Without a host there is nothing to register with; loading still succeeds.
    if (!hostFound) return TRUE;
    return orv::PluginEntry(instance, reason) ? TRUE : FALSE;
}
