// File names as Windows finds them, on a file system that tells letter case apart: a path missing as
// written is looked up part by part in any letter case, so a player's `orv.ini` or `LML/orv/` serves
// the simulator and `orv-sim check` as it serves the game.
#pragma once
#include <string>
#include <vector>

namespace sim {

// `path` ('/' between its parts) as it stands on the disk: every part missing as written is taken
// in any letter case from its folder (of several, the first in name order); the exact name wins
// where it stands. From the first part that is missing in every case on, the parts stay as written.
std::string FindInAnyCase(const std::string& path);

// The names on the disk that differ from a part of `path`, at or past byte `from`, only in letter
// case, each the full path of that part's twin: two names Windows cannot tell apart.
std::vector<std::string> LetterCaseTwins(const std::string& path, std::size_t from = 0);

} // namespace sim
