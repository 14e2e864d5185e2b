// The script runs as a coroutine of the driver: the host resumes it once per frame and the script's
// scriptWait hands control back. Dropping it abandons its stack, as a host that restarts a script does.
#pragma once

namespace sim {

using CoroutineEntry = void (*)();

void CoStart(CoroutineEntry entry); // prepares a fresh coroutine; it first runs at the next CoResume
void CoResume();                    // runs the coroutine until it yields or its entry returns
void CoYield();                     // called on the coroutine: back to the driver
void CoDrop();                      // abandons the coroutine wherever it is suspended
bool CoAlive();                     // started and its entry has not returned
bool CoInside();                    // the caller runs on the coroutine

} // namespace sim
