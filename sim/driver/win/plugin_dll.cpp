// Loads the real .asi the way the host does: LoadLibrary runs its DllMain, which registers the script.
// Its time imports are bound to the run's clock as it loads (time_imports_win.cpp).
#include <windows.h>

#include "driver/plugin.h"
#include "driver/win/time_imports.h"

namespace sim {

namespace {
// The libraries are the process's, not a world's: the second copy outlives the run that loaded it.
HMODULE plugin = nullptr;
const char* secondPath = nullptr;
HMODULE second = nullptr;

// The paths are UTF-8, so that a folder the ANSI code page cannot spell loads as any other.
HMODULE Load(World& world, const char* utf8) {
    wchar_t path[MAX_PATH * 2];
    if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, path, MAX_PATH * 2) == 0) return nullptr;
    return LoadWithRunClock(world, path);
}

} // namespace

void AlsoLoadPlugin(const char* path) { secondPath = path; }

bool LoadPlugin(World& world, const char* path, const orv::host::Door&) {
    plugin = Load(world, path);
    // A second copy from another folder, loaded while the first runs, as a second loader would.
    if (plugin != nullptr && secondPath != nullptr && second == nullptr) second = Load(world, secondPath);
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
