// ucontext coroutine, with the AddressSanitizer fiber annotations so that ASan follows the switches.
#include <ucontext.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "driver/coroutine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#define ORV_FIBER_ASAN 1
#endif

namespace sim {

namespace {

// One size for malloc, the context and ASan; they must agree, or ASan would misjudge which
// addresses belong to the script's stack.
constexpr size_t stackSize = 1u << 20;

// Leaves the script's stack for the driver's. Whatever follows swapcontext runs only when CoResume
// next enters the script. When finishing, ASan gets null in place of a save slot, which tells it
// to free this fiber's fake stack.
void SwitchToDriver(Coroutine& co, bool finishing) {
#if ORV_FIBER_ASAN
    __sanitizer_start_switch_fiber(finishing ? nullptr : &co.scriptFakeStack, co.driverStackBottom,
                                   co.driverStackSize);
#else
    (void)finishing;
#endif
    co.inside = false;
    swapcontext(&co.scriptContext, &co.driverContext);
#if ORV_FIBER_ASAN
    __sanitizer_finish_switch_fiber(co.scriptFakeStack, &co.driverStackBottom, &co.driverStackSize);
#endif
    co.inside = true;
}

// makecontext hands its entry only ints: the coroutine's address comes in two halves.
void Trampoline(unsigned high, unsigned low) {
    // The shift binds tighter than the |, so this puts back together the two halves that CoStart
    // split.
    Coroutine& co = *reinterpret_cast<Coroutine*>(uintptr_t{high} << 32 | low);
#if ORV_FIBER_ASAN
    // The first entry has no fake stack to restore, hence the null; the driver's stack bounds are
    // kept for the switch back.
    __sanitizer_finish_switch_fiber(nullptr, &co.driverStackBottom, &co.driverStackSize);
#endif
    co.inside = true;
    co.entry();
    co.alive = false;
    // The entry must not return: with uc_link null that would end the thread. As alive is already
    // false, CoResume does not come back here.
    for (;;) SwitchToDriver(co, true);
}

} // namespace

Coroutine::~Coroutine() {
    if (!stack) return;
#if ORV_FIBER_ASAN
    // Frames left on the stack by a script dropped midway keep their poisoned zones; they are
    // cleared before the memory goes back, and in CoStart before it is used again.
    __asan_unpoison_memory_region(stack, stackSize);
#endif
    std::free(stack);
}

void CoStart(Coroutine& co, CoroutineEntry entry) {
    // The stack is kept from one start to the next, so a restart runs on the same memory.
    if (!co.stack) co.stack = static_cast<char*>(std::malloc(stackSize));
#if ORV_FIBER_ASAN
    __asan_unpoison_memory_region(co.stack, stackSize);
#endif
    co.entry = entry;
    // makecontext only alters a context that getcontext has filled, and reads the stack fields, so
    // this order must stay.
    getcontext(&co.scriptContext);
    co.scriptContext.uc_stack.ss_sp = co.stack;
    co.scriptContext.uc_stack.ss_size = stackSize;
    co.scriptContext.uc_link = nullptr;
    const auto address = reinterpret_cast<uintptr_t>(&co);
    makecontext(&co.scriptContext, reinterpret_cast<void (*)()>(Trampoline), 2,
                static_cast<unsigned>(address >> 32), static_cast<unsigned>(address));
    co.alive = true;
}

// Returns once the script yields or its entry ends; without a live script it does nothing.
void CoResume(Coroutine& co) {
    if (!co.alive) return;
#if ORV_FIBER_ASAN
    __sanitizer_start_switch_fiber(&co.driverFakeStack, co.stack, stackSize);
#endif
    swapcontext(&co.driverContext, &co.scriptContext);
#if ORV_FIBER_ASAN
    __sanitizer_finish_switch_fiber(co.driverFakeStack, nullptr, nullptr);
#endif
}

void CoYield(Coroutine& co) { SwitchToDriver(co, false); }

// Only bars further resumes. The script's stack is not unwound, so destructors of objects on it do
// not run.
void CoDrop(Coroutine& co) { co.alive = false; }

} // namespace sim
