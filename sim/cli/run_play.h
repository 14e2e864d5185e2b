// What differs between the systems in `orv-sim run`: how a session's record comes to be. On Linux
// the plug-in built in plays it in-process, or a real Orv.asi under Wine (linux/run_linux.cpp); on
// Windows the real Orv.asi plays it in this process, under the substitute host carried inside
// orv-sim.exe (win/run_win.cpp). The rest of run (run.cpp) reads the same on both.
#pragma once
#include <string>

#include "sessions/session.h"

namespace sim::cli {

// The options of `run`, every path as UTF-8.
struct RunOptions {
    const char* session = nullptr;
    const char* game = nullptr;
    const char* record = nullptr;
    const char* svg = nullptr;
    const char* asi = nullptr;
    const char* pluginFolder = nullptr;
    const char* log = nullptr;
    const char* clock = nullptr; // the run's start, YYYY-MM-DD HH:MM:SS; null: ORV_SIM_CLOCK, else now
    bool trace = false;
};

// Why the file at `path` cannot be the plug-in, judged by its head: empty when it is a 64-bit
// Windows DLL.
std::string AsiFault(const char* path);

// Reads the session of `o` and tries every line, so that a bad one is told before anything is
// written, loaded or started: false with the error told on standard error.
bool ReadPlayableSession(const RunOptions& o, Session& session);

struct RunCopy;

// The plug-in to play where none is named: on Windows the Orv.asi beside orv-sim.exe, or else the game
// folder's, which `o.asi` then names; on Linux the plug-in built in (nothing to choose). False, with
// what to do told on standard error, when there is none.
bool ChoosePlugin(RunOptions& o);

// Plays the session with the plug-in in the run's folder `copy` (run_copy.h), into `record`, and tells
// how many frames it played; the exit status, 0 when it went well, with what went wrong told on
// standard error.
int PlayRecord(const RunOptions& o, const RunCopy& copy, std::string& record, int& frames);

} // namespace sim::cli
