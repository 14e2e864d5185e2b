// Whether Orv.asi and the script host stand where the game loads them: what `check` tells of a game
// folder, and what a run's header adds to the plug-in's own report, since a copy of the folder, in
// which the run plays, cannot tell it.
#pragma once
#include <string>
#include <vector>

namespace sim::cli {

struct InstallFact {
    std::string text;  // "PATH: what is wrong; what to do"
    bool note = false; // a note, not a warning: what only matters in a folder that holds the game
};

// The game folder `game` and the plug-in's folder `plugin` (`game` itself unless another), full
// paths: the listing `check` prints ("plug-in: PATH (found)", "script host: PATH (not found)") into
// `listing` when given, and the facts in the order a reader meets them. In a folder that holds the
// game (RDR2.exe) no copy of Orv.asi, two, or no script host are warnings; elsewhere notes.
std::vector<InstallFact> InstallFacts(const std::string& game, const std::string& plugin,
                                      std::string* listing = nullptr);

} // namespace sim::cli
