// Counts the plug-in's heap allocations into the current world's pluginAllocations: the host marks
// when control is in the plug-in's code. The mark is the thread's, as control is.
#pragma once
#include <cstdint>

namespace sim {

void SetInPlugin(bool inPlugin);
bool InPlugin();

// Host code runs with counting paused; the plug-in's state is restored on the way out.
struct HostScope {
    bool was;
    HostScope() : was(InPlugin()) { SetInPlugin(false); }
    ~HostScope() { SetInPlugin(was); }
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
};

} // namespace sim
