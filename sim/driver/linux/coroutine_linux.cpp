// ucontext coroutine, with the AddressSanitizer fiber annotations so that ASan follows the switches.
#include <ucontext.h>

#include <cstddef>
#include <cstdlib>

#include "driver/coroutine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#define ORV_FIBER_ASAN 1
#endif

namespace sim {

namespace {

constexpr size_t stackSize = 1u << 20;

ucontext_t driverContext, scriptContext;
char* stack = nullptr;
CoroutineEntry entryFn = nullptr;
bool alive = false;
bool inside = false;
#if ORV_FIBER_ASAN
void* driverFakeStack = nullptr;
void* scriptFakeStack = nullptr;
const void* driverStackBottom = nullptr;
size_t driverStackSize = 0;
#endif

void SwitchToDriver(bool finishing) {
#if ORV_FIBER_ASAN
    __sanitizer_start_switch_fiber(finishing ? nullptr : &scriptFakeStack, driverStackBottom,
                                   driverStackSize);
#else
    (void)finishing;
#endif
    inside = false;
    swapcontext(&scriptContext, &driverContext);
#if ORV_FIBER_ASAN
    __sanitizer_finish_switch_fiber(scriptFakeStack, &driverStackBottom, &driverStackSize);
#endif
    inside = true;
}

void Trampoline() {
#if ORV_FIBER_ASAN
    __sanitizer_finish_switch_fiber(nullptr, &driverStackBottom, &driverStackSize);
#endif
    inside = true;
    entryFn();
    alive = false;
    for (;;) SwitchToDriver(true);
}

} // namespace

void CoStart(CoroutineEntry entry) {
    if (!stack) stack = static_cast<char*>(std::malloc(stackSize));
#if ORV_FIBER_ASAN
    __asan_unpoison_memory_region(stack, stackSize);
#endif
    entryFn = entry;
    getcontext(&scriptContext);
    scriptContext.uc_stack.ss_sp = stack;
    scriptContext.uc_stack.ss_size = stackSize;
    scriptContext.uc_link = nullptr;
    makecontext(&scriptContext, Trampoline, 0);
    alive = true;
}

void CoResume() {
    if (!alive) return;
#if ORV_FIBER_ASAN
    __sanitizer_start_switch_fiber(&driverFakeStack, stack, stackSize);
#endif
    swapcontext(&driverContext, &scriptContext);
#if ORV_FIBER_ASAN
    __sanitizer_finish_switch_fiber(driverFakeStack, nullptr, nullptr);
#endif
}

void CoYield() { SwitchToDriver(false); }

void CoDrop() { alive = false; }

bool CoAlive() { return alive; }
bool CoInside() { return inside; }

} // namespace sim
