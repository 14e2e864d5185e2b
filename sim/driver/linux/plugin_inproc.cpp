#include "driver/alloc_count.h"
#include "driver/machine.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "host/host.h"
#include "plugin/entry.h"

namespace sim {

namespace {
// Stands in for the library's instance handle: only its address counts, nothing is kept in it.
char moduleToken;
} // namespace

bool LoadPlugin(World& world, const char*, const orv::host::Door& door) {
    SetInPlugin(true);
    orv::LoadModule(world.files.machine ? *world.files.machine : RealFilesDoor());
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
