// Loads the real .asi the way the host does: LoadLibrary runs its DllMain, which registers the script.
#include <windows.h>

#include "plugin.h"

namespace sim {

namespace {
HMODULE plugin = nullptr;
}

bool LoadPlugin(const char* path, const orv::host::Door&) {
    plugin = LoadLibraryA(path);
    return plugin != nullptr;
}

void UnloadPlugin() {
    if (plugin) FreeLibrary(plugin);
    plugin = nullptr;
}

// Windows delivers thread notifications itself: a thread that starts and ends brings both.
void ThreadNotify(unsigned reason) {
    if (reason != 2) return;
    HANDLE thread = CreateThread(
        nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
    if (thread) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

} // namespace sim
