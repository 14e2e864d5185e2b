#include "cli/install_facts.h"

#include <filesystem>

#include "cli/system.h"
#include "driver/letter_case.h"
#include "sessions/paths.h"

namespace sim::cli {

namespace {

constexpr const char* kHost = "ScriptHookRDR2.dll";

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOfUtf8(path), ec);
}

// The file `name` of `folder` as Windows finds it, in any letter case.
std::string InFolder(const std::string& folder, const std::string& name) {
    return FindInAnyCase(folder + PathSeparator() + name);
}

} // namespace

std::vector<InstallFact> InstallFacts(const std::string& game, const std::string& plugin,
                                      std::string* listing) {
    std::vector<InstallFact> facts;
    const bool holdsGame = IsFile(InFolder(game, "RDR2.exe"));
    // In a folder that holds the game, a warning; elsewhere (the package, files being edited) a note.
    auto fact = [&](const std::string& text) { facts.push_back({text, !holdsGame}); };
    const bool own = plugin != game;
    const std::string inGame = InFolder(game, "Orv.asi");
    const std::string inPlugin = own ? InFolder(plugin, "Orv.asi") : inGame;
    const bool gameHas = IsFile(inGame), pluginHas = IsFile(inPlugin);
    const std::string host = InFolder(game, kHost);
    const bool hostHere = IsFile(host);
    if (listing) {
        *listing += "plug-in: " + inGame + (gameHas ? " (found)\n" : " (not found)\n");
        if (own) *listing += "plug-in: " + inPlugin + (pluginHas ? " (found)\n" : " (not found)\n");
        *listing += "script host: " + host + (hostHere ? " (found)\n" : " (not found)\n");
    }

    if (!holdsGame)
        facts.push_back({game +
                             ": no RDR2.exe here, so this is not the game's folder; what the game's folder "
                             "needs is told in notes",
                         true});
    if (own && gameHas && pluginHas)
        fact(inGame + ": two copies, this and " + inPlugin +
             ": the game runs only the first it loads; keep one");
    else if (!gameHas && !pluginHas)
        fact(std::string(own ? inPlugin : inGame) + ": not found; the game loads no plug-in and these files "
                                                    "do nothing; copy Orv.asi from the package "
                                                    "here");
    else if (own && gameHas)
        facts.push_back({inPlugin +
                             ": not found; the copy in the game folder runs and looks for its files there "
                             "rather than here",
                         true});
    if (!hostHere)
        fact(host +
             ": not found; without the script host the game loads no plug-in; install ScriptHookRDR2 in "
             "the game folder as its instructions say");
    return facts;
}

} // namespace sim::cli
