// The folder a run plays in, and what the game folder keeps of it. The plug-in plays in a copy of what
// it reads of the game folder (or in the shipped files, without --game), in a scratch folder whose
// name says so ("orv-sim copy of RDR2 4191"), with the plug-in and, on Windows, the substitute host
// put in beside it: its Orv.log then names what it really played with. The log is kept where the
// game writes it, written whole or not at all, and the run tells where it came from.
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "cli/run_play.h"
#include "sessions/session.h"

namespace sim::cli {

struct RunCopy {
    std::filesystem::path folder; // the game folder as the plug-in meets it, the current one in the run
    std::filesystem::path plugin; // the plug-in's folder: `folder`, or the copy of its own in it
    std::filesystem::path temp;   // the folder for temporary files the plug-in is given
    // The folder the game writes Orv.log in, beside Orv.asi (the game folder, or the plug-in's own);
    // empty for the shipped files, which are nobody's.
    std::filesystem::path home;
    std::filesystem::path source; // the game folder copied, its full path; empty for the shipped files
    bool settings = false; // the session brings its own Orv.ini: the game folder keeps nothing of the run
    // The copies of files that cannot be read, each with what keeps it unreadable (system.h).
    std::vector<std::pair<std::filesystem::path, void*>> barred;

    RunCopy() = default;
    RunCopy(const RunCopy&) = delete;
    RunCopy& operator=(const RunCopy&) = delete;
    ~RunCopy(); // the folders removed
};

// Makes the run's folders for the options `o` (the plug-in chosen) and the session `s`; false with a
// message for a folder or a file that cannot be made. The plug-in counts as installed in the game
// folder, or in --plugin-folder, or, for an Orv.asi that stands in the game folder or below it, there.
bool MakeRunCopy(const RunOptions& o, const Session& s, RunCopy& out, std::string& error);

// Keeps the Orv.log the plug-in wrote: in `home`, in place of the one there, unless the session
// brings its own settings, and at --log. Returns 0, or 2 (told on standard error) for a log that could
// not be kept; `notes` gets what the run tells about it, for after the timeline.
int KeepRunLog(const RunOptions& o, const RunCopy& copy, std::vector<std::string>& notes);

} // namespace sim::cli
