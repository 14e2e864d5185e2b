// Fiber coroutine: the way the real host runs scripts.
#include <windows.h>

#include "driver/coroutine.h"

namespace sim {

namespace {

LPVOID driverFiber = nullptr;
LPVOID scriptFiber = nullptr;
CoroutineEntry entryFn = nullptr;
bool alive = false;
bool inside = false;

void WINAPI FiberMain(LPVOID) {
    inside = true;
    entryFn();
    alive = false;
    for (;;) {
        inside = false;
        SwitchToFiber(driverFiber);
    }
}

} // namespace

void CoStart(CoroutineEntry entry) {
    if (!driverFiber) driverFiber = ConvertThreadToFiber(nullptr);
    CoDrop();
    entryFn = entry;
    scriptFiber = CreateFiber(1u << 20, FiberMain, nullptr);
    alive = scriptFiber != nullptr;
}

void CoResume() {
    if (!alive) return;
    SwitchToFiber(scriptFiber);
}

void CoYield() {
    inside = false;
    SwitchToFiber(driverFiber);
    inside = true;
}

void CoDrop() {
    if (scriptFiber) DeleteFiber(scriptFiber);
    scriptFiber = nullptr;
    alive = false;
}

bool CoAlive() { return alive; }
bool CoInside() { return inside; }

} // namespace sim
