/*
 * Builds the scratch folders a run plays in, and afterwards carries the run's Orv.log out of them.
 * MakeRunCopy fills a RunCopy in steps: game or shipped files, plug-in folder, settings, temporary
 * folder, and last the bars on unreadable copies. KeepRunLog reads the same RunCopy once the
 * plug-in has written its log, and must do so before the destructor removes both folders.
 */
#include "cli/run_copy.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "cli/shipped_game.h"
#include "cli/system.h"
#include "driver/letter_case.h"
#include "sessions/game_copy.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

fs::path Full(const char* utf8) {
    std::error_code ec;
    fs::path full = fs::absolute(PathOfUtf8(utf8), ec).lexically_normal();
    return full.filename().empty() ? full.parent_path() : full; // "C:\Games\RDR2\" is "C:\Games\RDR2"
}

// Whether the folder `inner` is `outer` or stands below it, and then its path from there ("." for the
// folder itself); the system says which names are one folder (on Windows in any letter case).
bool Within(const fs::path& inner, const fs::path& outer, fs::path& relative) {
    std::error_code ec;
    // A level that cannot be compared, such as a folder that is not there, counts as no match and
    // the climb goes on.
    for (fs::path at = inner; !at.empty(); at = at.parent_path()) {
        if (fs::equivalent(at, outer, ec)) {
            // Taken against `at`, whose spelling is a leading part of `inner`:
            // c:\games\rdr2\scripts in C:\Games\RDR2 still gives scripts.
            relative = inner.lexically_relative(at);
            return true;
        }
        // A root is its own parent, so without this the loop would never end.
        if (at == at.parent_path()) break;
    }
    return false;
}

bool SettingsOfItsOwn(const Session& s) {
    if (!s.ini.empty()) return true;
    for (const SessionEvent& e : s.events)
        if (e.words[0] == "ini") return true;
    return false;
}

// An empty file counts as read; a missing one or a folder gives false and leaves `out` as it was.
bool ReadWhole(const fs::path& path, std::string& out) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.is_open() && !in.bad();
}

} // namespace

// Also clears up after a MakeRunCopy that failed half-way, whose early returns leave that to it;
// hence the checks for folders never made.
RunCopy::~RunCopy() {
    std::error_code ec;
    for (const auto& [path, bar] : barred) {
        LetReadersIn(bar);
        fs::permissions(path, fs::perms::owner_all, ec); // so that the folder can go
    }
    if (!folder.empty()) fs::remove_all(folder, ec);
    if (!temp.empty()) fs::remove_all(temp, ec);
}

bool MakeRunCopy(const RunOptions& o, const Session& s, RunCopy& out, std::string& error) {
    std::error_code ec;
    // Settled first, because the copying below depends on it, and later whether KeepRunLog leaves
    // `home` alone.
    out.settings = SettingsOfItsOwn(s);
    std::vector<fs::path> unreadable;
    const fs::path game = o.game ? Full(o.game) : fs::path();
    out.source = game;
    if (o.game) {
        if (!MakeScratchFolder(out.folder, error, "copy of " + FolderName(game)) ||
            !CopyGameFiles(game, out.folder, !out.settings, unreadable, error))
            return false;
    } else if (!MakeShippedGame(out.folder, error)) {
        return false;
    }
    // Where the plug-in counts as installed: the game folder, unless it is told another or stands in
    // one of the game folder's own (a loader's scripts folder); an Orv.asi from anywhere else (the
    // package, the modder's kit) plays as a player installs it.
    fs::path relative;
    out.home = game;
    if (o.pluginFolder)
        out.home = Full(o.pluginFolder);
    else if (o.asi && o.game && Within(Full(o.asi).parent_path(), game, relative))
        out.home = Full(o.asi).parent_path();
    out.plugin = out.folder;
    // Within must come before the test of `relative`, which it sets. There "." means `home` is the
    // game folder itself, already copied, so the plug-in shares `folder`.
    if (!out.home.empty() && !(o.game && Within(out.home, game, relative) && relative == ".")) {
        // A scripts folder in the game folder becomes scripts in the copy; a folder outside, say
        // D:\Mods, gets a subfolder of its own.
        out.plugin = o.game && Within(out.home, game, relative) ? out.folder / relative
                                                                : out.folder / "plug-in folder";
        fs::create_directories(out.plugin, ec);
        if (ec) {
            error = Utf8OfPath(out.plugin) +
                    ": cannot make the run's copy of the plug-in's folder: " + ec.message();
            return false;
        }
        if (!CopyGameFiles(out.home, out.plugin, true, unreadable, error)) return false;
    }
    // Comes after the copying, so that Orv.ini in `folder` holds the session's settings when the
    // run starts.
    if (out.settings && !WriteSettingsFile(out.folder / "Orv.ini",
                                           StartSettingsLines(s.ini, o.game ? game : out.folder), error))
        return false;
    if (!MakeScratchFolder(out.temp, error, "temp")) return false;
    // Left until no later step can fail or needs to write; the list gathers from both
    // CopyGameFiles calls.
    for (const fs::path& p : unreadable) out.barred.emplace_back(p, BarReaders(Utf8OfPath(p)));
    return true;
}

int KeepRunLog(const RunOptions& o, const RunCopy& copy, std::vector<std::string>& notes) {
    // Beside the plug-in, or, where it could not go there, in the folder for temporary files.
    const fs::path beside = PathOfUtf8(FindInAnyCase(Utf8OfPath(copy.plugin / "Orv.log")));
    const fs::path elsewhere = PathOfUtf8(FindInAnyCase(Utf8OfPath(copy.temp / "Orv.log")));
    std::string bytes;
    const bool wroteBeside = ReadWhole(beside, bytes);
    // The temporary folder is read only when nothing was read beside the plug-in. `wroteBeside`
    // stays apart because only a log from there goes to `home`, while --log takes either.
    const bool logged = wroteBeside || ReadWhole(elsewhere, bytes);
    const std::string keepIt = o.log ? "" : "; --log FILE keeps the run's Orv.log";
    std::vector<std::string> kept;
    std::string why;
    if (!copy.home.empty() && !copy.settings) { // where the game writes it
        const std::string home = Utf8OfPath(copy.home);
        const std::string log = Utf8OfPath(copy.home / beside.filename());
        // The first two cases only leave a note and --log is still served; a failed replacement
        // returns 2 before --log is tried.
        if (!wroteBeside)
            notes.push_back(
                "no Orv.log kept in " + home +
                (logged ? ": the plug-in could not write it there, nor could the game; it wrote it to "
                          "the folder for temporary files instead, its first line saying why"
                        : ": the plug-in wrote none") +
                keepIt);
        else if (!MayWrite(home))
            notes.push_back("no Orv.log kept in " + home +
                            ": this user may not write there, so the game writes its log to the folder for "
                            "temporary files (%TEMP%\\Orv.log) instead" +
                            keepIt);
        else if (!ReplaceWhole(log, bytes, why)) {
            std::fprintf(stderr, "orv-sim: %s: cannot replace it with the run's Orv.log: %s\n", log.c_str(),
                         why.c_str());
            return 2;
        } else {
            kept.push_back(log);
        }
    }
    if (o.log) {
        if (!logged) {
            std::fprintf(stderr, "orv-sim: %s: no log to keep: the plug-in wrote no Orv.log\n", o.log);
            return 2;
        }
        if (!ReplaceWhole(o.log, bytes, why)) {
            std::fprintf(stderr, "orv-sim: %s: cannot write the log: %s\n", o.log, why.c_str());
            return 2;
        }
        kept.push_back(o.log);
    }
    const std::string game = Utf8OfPath(copy.source);
    if (copy.settings && !game.empty() && !o.log)
        notes.push_back(
            "no Orv.log kept: the session brings settings of its own (its ini lines), so it played in "
            "a copy of the game folder and left " +
            game + " as it is" + keepIt);
    // The log in `home` comes first, then the --log file; either may be absent, so kept[0] can be
    // the --log one.
    if (!kept.empty())
        notes.push_back(kept[0] + (kept.size() > 1 ? " and " + kept[1] : "") +
                        ": the run's log, written by the plug-in in orv-sim's " +
                        (game.empty() ? "folder of the shipped files (" + Utf8OfPath(copy.folder) +
                                            ", removed after the run)"
                                      : "copy of the game folder (" + Utf8OfPath(copy.folder) +
                                            ", removed after the run): each path it names there stands "
                                            "for the same file in " +
                                            game));
    return 0;
}

} // namespace sim::cli
