// Fiber coroutine: the way the real host runs scripts.
#include <windows.h>

#include "driver/coroutine.h"

namespace sim {

namespace {

// The thread becomes a fiber once, for every world it runs; each world's script fiber is its own.
LPVOID DriverFiber() {
    static LPVOID driver = ConvertThreadToFiber(nullptr);
    return driver;
}

void WINAPI FiberMain(LPVOID self) {
    Coroutine& co = *static_cast<Coroutine*>(self);
    co.inside = true;
    co.entry();
    co.alive = false;
    for (;;) {
        co.inside = false;
        SwitchToFiber(DriverFiber());
    }
}

} // namespace

Coroutine::~Coroutine() { CoDrop(*this); }

void CoStart(Coroutine& co, CoroutineEntry entry) {
    DriverFiber();
    CoDrop(co);
    co.entry = entry;
    co.fiber = CreateFiber(1u << 20, FiberMain, &co);
    co.alive = co.fiber != nullptr;
}

void CoResume(Coroutine& co) {
    if (!co.alive) return;
    SwitchToFiber(co.fiber);
}

void CoYield(Coroutine& co) {
    co.inside = false;
    SwitchToFiber(DriverFiber());
    co.inside = true;
}

void CoDrop(Coroutine& co) {
    if (co.fiber) DeleteFiber(co.fiber);
    co.fiber = nullptr;
    co.alive = false;
}

} // namespace sim
