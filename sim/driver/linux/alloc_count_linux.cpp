// Replaces the global allocation functions to count what the plug-in allocates, in the current world.
#include <atomic>
#include <cstdlib>
#include <new>

#include "driver/alloc_count.h"
#include "driver/world.h"

namespace sim {

namespace {
// One flag per thread: while one thread runs plug-in code, what other threads allocate stays
// uncounted.
thread_local bool inPlugin = false;
} // namespace

void SetInPlugin(bool on) { inPlugin = on; }
bool InPlugin() { return inPlugin; }

} // namespace sim

namespace {

// Runs inside every operator new below, so nothing it calls may allocate with new while the flag
// is set: that would come back here without end. Outside any world there is nowhere to count, and
// the call passes.
void Count() {
    if (!sim::InPlugin()) return;
    if (sim::World* world = sim::CurrentWorld())
        world->pluginAllocations.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    Count();
    // malloc(0) may return null, which the next check would take for a lack of memory.
    if (size == 0) size = 1;
    void* p = std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count();
    std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64 * 64
    // = 128. A size of 0 stays 0 and is raised to one whole alignment below.
    std::size_t rounded = (size + a - 1) / a * a;
    void* p = std::aligned_alloc(a, rounded ? rounded : a);
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Allocate throws when memory runs out; an exception leaving this noexcept function would end
    // the program.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// Memory from malloc and from aligned_alloc both goes back through free, so every form of delete
// is the same. Nothing is counted here: the counter tells allocations made, not memory in use.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
