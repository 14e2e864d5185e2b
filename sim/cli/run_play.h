// What differs between the systems in `orv-sim run`: how a session's record comes to be. On Linux the
// plug-in built in plays it in-process, or a real Orv.asi under Wine (run_linux.cpp); on Windows the
// real Orv.asi plays it in this process, under the substitute host carried inside orv-sim.exe
// (win/run_win.cpp). The rest of run (run.cpp) reads the same on both.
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

// Plays the session with the plug-in, into `record`, and tells how many frames it played; the exit
// status, 0 when it went well, with what went wrong told on standard error. `o.game` is set. On
// Windows `o.asi`, when none was given, becomes the plug-in it chose.
int PlayRecord(RunOptions& o, std::string& record, int& frames);

} // namespace sim::cli
