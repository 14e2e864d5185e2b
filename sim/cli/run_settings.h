// The settings a run plays with, read from its files as the plug-in reads them: for the timeline's
// header and for the hotkey each tap is held against.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sessions/session.h"
#include "timeline/timeline.h"

namespace sim::cli {

// What a run's header holds beside the plug-in's report.
struct HeaderExtras {
    // `game` is the run's own copy of the game folder (run_copy.h), whose Orv.ini is the session's
    // already where it brings one: it is read there, and its edits are undone afterwards.
    bool inCopy = false;
    // The game folder's own warnings, which no copy of it tells (install_facts.h), first among the
    // report's.
    std::vector<std::string> folderWarnings;
};

// `game`: the game folder the run plays in; `pluginFolder`: the folder the plug-in counts as its
// own (empty: the game folder). The session's ini lines stand in for the folder's Orv.ini (in a
// scratch copy of the folder, unless it is the run's own), and its `ini` events give the hotkey after
// each edit. False with a message when the folder cannot be read.
bool RunSettings(const Session& session, const std::filesystem::path& game,
                 const std::filesystem::path& pluginFolder, TimelineSettings& out, std::string& error,
                 const HeaderExtras& extras = {});

} // namespace sim::cli
