// The settings a run plays with, read from its files as the plug-in reads them: for the timeline's
// header and for the hotkey each tap is held against.
#pragma once
#include <filesystem>
#include <string>

#include "cli/timeline.h"
#include "sessions/session.h"

namespace sim::cli {

// `game`: the game folder the run plays in; `pluginFolder`: the folder the plug-in counts as its
// own (empty: the game folder). The session's ini lines stand in for the folder's Orv.ini, and its
// `ini` events give the hotkey after each edit. False with a message when the folder cannot be read.
bool RunSettings(const Session& session, const std::filesystem::path& game,
                 const std::filesystem::path& pluginFolder, TimelineSettings& out, std::string& error);

} // namespace sim::cli
