#include "cli/install_facts.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/system.h"
#include "driver/letter_case.h"
#include "sessions/paths.h"
#include "text/letters.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "ScriptHookRDR2.dll";

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(PathOfUtf8(path), ec);
}

// The file `name` of `folder` as Windows finds it, in any letter case.
std::string InFolder(const std::string& folder, const std::string& name) {
    return FindInAnyCase(folder + PathSeparator() + name);
}

std::string Utf16(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) out += {*p, '\0'};
    return out + std::string(2, '\0');
}

// A program whose version resource names Orv.asi as its original file, as the plug-in's does
// (src/plugin/win/version.rc.in): the plug-in under another name ("Orv - Copy.asi").
bool CarriesPluginVersion(const std::string& path) {
    std::ifstream in(PathOfUtf8(path), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.compare(0, 2, "MZ") != 0) return false;
    static const std::string key = Utf16("OriginalFilename"), value = Utf16("Orv.asi");
    for (std::size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
        std::size_t v = at + key.size();
        while (v + 1 < bytes.size() && bytes[v] == '\0' && bytes[v + 1] == '\0') v += 2; // to 32 bits
        if (bytes.compare(v, value.size(), value) == 0) return true;
    }
    return false;
}

// The copies of the plug-in in `folder`: Orv.asi in any letter case, and any other .asi that carries
// its version resource, in the order of their names.
void AddCopies(const std::string& folder, std::vector<std::string>& copies) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(PathOfUtf8(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8OfPath(it->path().filename());
        if (name.size() < 4 || !orv::SameLetters(name.c_str() + name.size() - 4, ".asi")) continue;
        const std::string path = folder + PathSeparator() + name;
        if (!IsFile(path)) continue;
        if (orv::SameLetters(name.c_str(), "Orv.asi") || CarriesPluginVersion(path)) found.push_back(path);
    }
    std::sort(found.begin(), found.end());
    for (const std::string& path : found) {
        const bool seen = std::any_of(copies.begin(), copies.end(), [&](const std::string& c) {
            std::error_code e;
            return fs::equivalent(PathOfUtf8(c), PathOfUtf8(path), e);
        });
        if (!seen) copies.push_back(path);
    }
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
    // Every copy the script host loads: those of the game folder and of its scripts folder, and those
    // of the plug-in's folder.
    std::vector<std::string> copies;
    AddCopies(game, copies);
    AddCopies(InFolder(game, "scripts"), copies);
    if (own) AddCopies(plugin, copies);
    const std::string host = InFolder(game, kHost);
    const bool hostHere = IsFile(host);
    if (listing) {
        *listing += "plug-in: " + inGame + (gameHas ? " (found)\n" : " (not found)\n");
        if (own) *listing += "plug-in: " + inPlugin + (pluginHas ? " (found)\n" : " (not found)\n");
        for (const std::string& copy : copies)
            if (copy != inGame && copy != inPlugin) *listing += "plug-in: " + copy + " (found)\n";
        *listing += "script host: " + host + (hostHere ? " (found)\n" : " (not found)\n");
    }

    if (!holdsGame)
        facts.push_back({game +
                             ": no RDR2.exe here, so this is not the game's folder; what the game's folder "
                             "needs is told in notes",
                         true});
    if (copies.size() > 1) {
        std::string others;
        for (std::size_t i = 1; i < copies.size(); ++i)
            others += (i == 1 ? "" : i + 1 == copies.size() ? " and " : ", ") + copies[i];
        fact(copies[0] + ": " +
             (copies.size() == 2 ? "two copies, this and "
                                 : std::to_string(copies.size()) + " copies, this, ") +
             others + ": the game runs only the first it loads; keep one");
    } else if (copies.empty()) {
        fact(std::string(own ? inPlugin : inGame) + ": not found; the game loads no plug-in and these files "
                                                    "do nothing; copy Orv.asi from the package "
                                                    "here");
    } else if (own && gameHas) {
        facts.push_back({inPlugin +
                             ": not found; the copy in the game folder runs and looks for its files there "
                             "rather than here",
                         true});
    }
    if (!hostHere)
        fact(host +
             ": not found; without the script host the game loads no plug-in; install ScriptHookRDR2 in "
             "the game folder as its instructions say");
    return facts;
}

} // namespace sim::cli
