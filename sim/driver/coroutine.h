// The script runs as a coroutine of the driver: the host resumes it once per frame and the script's
// scriptWait hands control back. Dropping it abandons its stack, as a host that restarts a script does.
#pragma once
#include <cstddef>

#if !defined(_WIN32)
#include <ucontext.h>
#endif

namespace sim {

using CoroutineEntry = void (*)();

// One coroutine's state, a part of its world; its stack (or fiber) goes with it.
struct Coroutine {
#if defined(_WIN32)
    void* fiber = nullptr;
#else
    ucontext_t driverContext{}, scriptContext{};
    char* stack = nullptr;
    // The sanitizers' view of the two stacks across a switch (AddressSanitizer builds only).
    void* driverFakeStack = nullptr;
    void* scriptFakeStack = nullptr;
    const void* driverStackBottom = nullptr;
    std::size_t driverStackSize = 0;
#endif
    CoroutineEntry entry = nullptr;
    bool alive = false;
    bool inside = false;

    Coroutine() = default;
    ~Coroutine();
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
};

void CoStart(Coroutine& co, CoroutineEntry entry); // a fresh coroutine; it first runs at the next CoResume
void CoResume(Coroutine& co);                      // runs the coroutine until it yields or its entry returns
void CoYield(Coroutine& co);                       // called on the coroutine: back to the driver
void CoDrop(Coroutine& co);                        // abandons the coroutine wherever it is suspended
inline bool CoAlive(const Coroutine& co) { return co.alive; }   // started, its entry not returned
inline bool CoInside(const Coroutine& co) { return co.inside; } // the caller runs on the coroutine

} // namespace sim
