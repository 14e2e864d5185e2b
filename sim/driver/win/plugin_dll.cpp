// Loads the real .asi the way the host does: LoadLibrary runs its DllMain, which registers the script.
#include <windows.h>

#include "driver/plugin.h"

namespace sim {

namespace {
HMODULE plugin = nullptr;
const char* secondPath = nullptr;
HMODULE second = nullptr;
} // namespace

void AlsoLoadPlugin(const char* path) { secondPath = path; }

bool LoadPlugin(const char* path, const orv::host::Door&) {
    plugin = LoadLibraryA(path);
    // A second copy from another folder, loaded while the first runs, as a second loader would.
    if (plugin != nullptr && secondPath != nullptr && second == nullptr) second = LoadLibraryA(secondPath);
    return plugin != nullptr && (secondPath == nullptr || second != nullptr);
}

// The second copy stays loaded, so that a copy loaded after the first has gone meets it there.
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
