// A copy of what the plug-in reads of a game folder, for a run to play in: Orv.ini, the label files
// beside it and the lml/Orv tree, each by the name it has there (in any letter case, as the plug-in
// finds them), and whatever keeps it from writing Orv.log there. Only these: beside them a game
// folder holds the game's archives, many gigabytes the plug-in never opens.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// Copies into the folder `to` what the plug-in reads of `from`; without `settings`, the folder's
// Orv.ini stays out (the session's own takes its place). An Orv.log the plug-in can write anew stays
// out too, so that one in the copy after a run is the run's. A folder where a file is looked for comes
// as a folder, and a file that cannot be read as an empty file named in `unreadable`, for the caller
// to make unreadable in its turn: the plug-in then meets each as it would in the game folder. False
// with a message for a copy that cannot be made.
bool CopyGameFiles(const std::filesystem::path& from, const std::filesystem::path& to, bool settings,
                   std::vector<std::filesystem::path>& unreadable, std::string& error);

} // namespace sim
