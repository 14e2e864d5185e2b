// The plug-in under Wine has its own runtime; its allocations are not counted here.
#include "driver/alloc_count.h"

namespace sim {

namespace {
bool inPlugin = false;
}

uint64_t PluginAllocations() { return 0; }
void SetInPlugin(bool on) { inPlugin = on; }
bool InPlugin() { return inPlugin; }

} // namespace sim
