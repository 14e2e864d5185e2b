// The plug-in under Wine has its own runtime; its allocations are not counted here, so a world's
// count stays 0.
#include "driver/alloc_count.h"

namespace sim {

namespace {
bool inPlugin = false;
}

void SetInPlugin(bool on) { inPlugin = on; }
bool InPlugin() { return inPlugin; }

} // namespace sim
