// Loads the real .asi the way the host does: LoadLibrary runs its DllMain, which registers the script.
#include <windows.h>

#include "plugin.h"

namespace sim {

namespace {
HMODULE plugin = nullptr;
}

bool LoadPlugin(const char* path) {
    plugin = LoadLibraryA(path);
    return plugin != nullptr;
}

void UnloadPlugin() {
    if (plugin) FreeLibrary(plugin);
    plugin = nullptr;
}

// Windows delivers these itself when threads start and end; nothing to do here.
void ThreadNotify(unsigned) {}

} // namespace sim
