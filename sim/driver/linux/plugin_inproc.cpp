#include "driver/alloc_count.h"
#include "driver/machine.h"
#include "driver/plugin.h"
#include "host/host.h"
#include "plugin/entry.h"

namespace sim {

namespace {
// Stands in for the library's instance handle.
char moduleToken;
std::string pluginFolder;
} // namespace

void SetPluginFolder(const std::string& folder) { pluginFolder = folder; }
const std::string& PluginFolder() { return pluginFolder; }

bool LoadPlugin(const char*, const orv::host::Door& door) {
    SetInPlugin(true);
    orv::LoadModule(Machine());
    orv::host::OpenDoor(door); // where the Windows DllMain finds the host's exports
    orv::PluginEntry(&moduleToken, 1);
    SetInPlugin(false);
    return true;
}

void UnloadPlugin() {
    SetInPlugin(true);
    orv::PluginEntry(&moduleToken, 0);
    SetInPlugin(false);
}

void ThreadNotify(unsigned reason) {
    SetInPlugin(true);
    orv::PluginEntry(&moduleToken, reason);
    SetInPlugin(false);
}

} // namespace sim
