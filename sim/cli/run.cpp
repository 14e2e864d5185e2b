// orv-sim run SESSION: plays a session with the plug-in, in-process or as a real Orv.asi under Wine,
// and tells what the player sees.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "cli/run_settings.h"
#include "cli/shipped_game.h"
#include "cli/svg.h"
#include "cli/timeline.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "model/model.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"
#include "sessions/session.h"

#ifndef ORV_WIN_BUILD_DIR
#define ORV_WIN_BUILD_DIR "build/win"
#endif
#ifndef ORV_WINEPREFIX
#define ORV_WINEPREFIX "build/wineprefix"
#endif

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

struct RunOptions {
    const char* session = nullptr;
    const char* game = nullptr;
    const char* record = nullptr;
    const char* svg = nullptr;
    const char* asi = nullptr;
    const char* pluginFolder = nullptr;
    const char* log = nullptr;
    bool trace = false;
};

std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Z(const fs::path& p) {
    std::error_code ec;
    return "Z:" + fs::absolute(p, ec).string();
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

// A fresh name under the folder for temporary files (TMPDIR), for mkstemp or mkdtemp to fill in;
// empty, with the reason told, when there is no such folder.
std::string TempTemplate(const char* stem) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (!ec) return (base / (std::string(stem) + "-XXXXXX")).string();
    std::fprintf(stderr, "orv-sim: %s\n", TempFolderFault(ec).c_str());
    return "";
}

// Why the file at `path` cannot be the plug-in, judged by its head before Wine is asked: empty when
// it is a 64-bit Windows DLL. Wine's own answer for such a file is a bare exit status.
std::string AsiFault(const char* path) {
    errno = 0;
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::string("cannot read the plug-in: ") + SystemReason(errno);
    auto at = [&](std::streamoff offset, std::size_t bytes) {
        unsigned char b[4] = {};
        f.clear();
        f.seekg(offset);
        f.read(reinterpret_cast<char*>(b), static_cast<std::streamsize>(bytes));
        uint32_t v = 0;
        for (std::size_t i = bytes; i-- > 0;) v = v << 8 | b[i];
        return f.gcount() == static_cast<std::streamsize>(bytes) ? v : 0xFFFFFFFFu;
    };
    const char* notDll = "not a Windows DLL (no MZ/PE header); --asi takes a plug-in built for the game, "
                         "such as build/package/Orv.asi, which make package builds";
    if (at(0, 2) != 0x5A4D) return notDll; // "MZ"
    const uint32_t pe = at(0x3C, 4);
    if (pe == 0xFFFFFFFFu || at(pe, 4) != 0x4550) return notDll; // "PE\0\0"
    const uint32_t machine = at(pe + 4, 2);
    char b[160];
    if (machine == 0x14C) return "a 32-bit DLL; the game is 64-bit and loads only 64-bit (x86-64) plug-ins";
    if (machine != 0x8664) {
        std::snprintf(b, sizeof b,
                      "a DLL for another processor (PE machine 0x%X); the game loads only x86-64 "
                      "plug-ins",
                      static_cast<unsigned>(machine));
        return b;
    }
    if (!(at(pe + 22, 2) & 0x2000)) return "a Windows program, not a DLL; the game loads a plug-in as a DLL";
    return "";
}

// Where Wine is looked for: where Debian's wine64 package puts it.
constexpr const char* kWine = "/usr/lib/wine/wine64";

// The same session through the Windows build of the substitute host and the given Orv.asi.
int RunUnderWine(const RunOptions& o, std::string& record, int& frames) {
    Session session;
    std::string error;
    if (!ReadSessionFile(o.session, session, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    // A bad line is told here, as in-process, before Wine starts at all.
    if (!CheckSession(session, error)) {
        std::fprintf(stderr, "%s:%s\n", o.session, error.c_str());
        return 2;
    }
    frames = session.frames;
    std::error_code ec;
    if (!fs::exists(kWine, ec)) {
        std::fprintf(stderr,
                     "orv-sim: %s: --asi plays the plug-in under Wine, and Wine is missing (no %s); install "
                     "Debian's wine64 package, or leave out --asi to play the plug-in built in\n",
                     o.asi, kWine);
        return 2;
    }
    const fs::path runner = fs::path(ORV_WIN_BUILD_DIR) / "orv-runner.exe";
    if (!fs::exists(runner, ec) || !fs::exists(fs::path(ORV_WIN_BUILD_DIR) / "ScriptHookRDR2.dll", ec)) {
        std::fprintf(stderr, "orv-sim: %s: missing; build it with `make win`\n", runner.string().c_str());
        return 2;
    }
    std::string recordPath;
    if (o.record) {
        recordPath = o.record;
    } else {
        std::string temp = TempTemplate("orv-sim-record");
        if (temp.empty()) return 2;
        const int fd = mkstemp(temp.data());
        if (fd < 0) {
            std::fprintf(stderr, "orv-sim: %s: cannot make a temporary record file: %s\n", temp.c_str(),
                         SystemReason(errno).c_str());
            return 2;
        }
        close(fd);
        recordPath = temp;
    }
    // The plug-in runs from a scratch copy, so that the folder it came from (the package) stays as it
    // was; the log it writes beside itself then goes to the game folder, where the in-process run
    // leaves its own.
    std::string scratchName = TempTemplate("orv-sim-asi");
    if (scratchName.empty() || !mkdtemp(scratchName.data())) {
        if (!scratchName.empty())
            std::fprintf(stderr, "orv-sim: %s: cannot make a scratch folder for the plug-in: %s\n",
                         scratchName.c_str(), SystemReason(errno).c_str());
        if (!o.record) fs::remove(recordPath, ec);
        return 2;
    }
    const fs::path scratch = scratchName;
    auto copyFault = [&](const fs::path& file, const std::error_code& why) {
        std::fprintf(stderr, "orv-sim: %s: cannot copy it to %s: %s\n", Utf8OfPath(file).c_str(),
                     Utf8OfPath(scratch).c_str(), why.message().c_str());
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        if (!o.record) fs::remove(recordPath, ignored);
        return 2;
    };
    // With what it may find beside itself: Orv.ini, prompts.gxt2, the lml tree.
    const fs::path asi = scratch / "Orv.asi";
    if (!fs::copy_file(o.asi, asi, ec)) return copyFault(o.asi, ec);
    const fs::path beside = fs::absolute(o.asi, ec).parent_path();
    for (const fs::directory_entry& e : fs::directory_iterator(beside, ec)) {
        const fs::path name = e.path().filename();
        if (name == "Orv.ini" || name == "prompts.gxt2") fs::copy_file(e.path(), scratch / name, ec);
        if (name == "lml" && e.is_directory(ec))
            fs::copy(e.path(), scratch / name, fs::copy_options::recursive, ec);
        if (ec) return copyFault(e.path(), ec);
    }
    if (ec) return copyFault(beside, ec);
    const fs::path game = o.game ? fs::path(o.game) : fs::current_path(ec);
    const char* prefix = std::getenv("WINEPREFIX");
    std::string command = "WINEPREFIX=" + Quoted(prefix ? prefix : ORV_WINEPREFIX) +
                          " WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= " + kWine + " " +
                          Quoted(runner.string()) + " " + Quoted(Z(asi)) + " " + Quoted(Z(o.session)) + " " +
                          Quoted(Z(game)) + " " + Quoted(Z(recordPath)) + " >" +
                          Quoted((scratch / "wine.txt").string()) + " 2>&1";
    const int status = std::system(command.c_str());
    // What Wine and the runner said: noise when the run went well (Wine's notes on its prefix), the
    // only account of why when it did not.
    std::string said;
    ReadFile((scratch / "wine.txt").string(), said);
    const bool logged = fs::exists(scratch / "Orv.log", ec);
    if (logged)
        fs::copy_file(scratch / "Orv.log", game / "Orv.log", fs::copy_options::overwrite_existing, ec);
    std::error_code logError;
    if (logged && o.log)
        fs::copy_file(scratch / "Orv.log", o.log, fs::copy_options::overwrite_existing, logError);
    fs::remove_all(scratch, ec);
    errno = 0;
    const bool read = status == 0 && ReadFile(recordPath, record);
    const int readError = errno;
    if (!o.record) fs::remove(recordPath, ec);
    // A plug-in Windows would not load is the one failure told in words of its own; the runner's line
    // names the scratch copy, not the file the user gave.
    const bool refused = status != 0 && said.find(": cannot load the plug-in") != std::string::npos;
    if (o.trace || (status != 0 && !refused)) std::fputs(said.c_str(), stderr);
    if (refused) {
        std::fprintf(
            stderr, "orv-sim: %s: Windows would not load it: a DLL it needs is missing, or it is damaged%s\n",
            o.asi, o.trace ? "" : " (--trace shows what Wine said)");
        return 2;
    }
    if (status != 0) {
        std::fprintf(stderr,
                     "orv-sim: %s: the run under Wine failed (exit status %d); what it said is above\n",
                     o.asi, WIFEXITED(status) ? WEXITSTATUS(status) : status);
        return 2;
    }
    if (!read) {
        std::fprintf(stderr, "orv-sim: %s: cannot read the record: %s\n", recordPath.c_str(),
                     SystemReason(readError).c_str());
        return 2;
    }
    if (o.log && (!logged || logError)) {
        std::fprintf(stderr, "orv-sim: %s: %s\n", o.log,
                     logged ? ("cannot write the log: " + logError.message()).c_str()
                            : "no log to keep: the plug-in wrote no Orv.log beside itself");
        return 2;
    }
    return 0;
}

// Whether `path` can be written, found before a run rather than after it, told as "orv-sim: PATH:
// cannot write the WHAT: REASON"; a file that was not there is not left behind.
bool Writable(const char* path, const char* what) {
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    errno = fs::is_directory(path, ec) ? EISDIR : 0;
    std::ofstream probe;
    if (!errno) probe.open(path, std::ios::binary | std::ios::app);
    const bool ok = probe.is_open();
    if (!ok)
        std::fprintf(stderr, "orv-sim: %s: cannot write the %s: %s\n", path, what,
                     SystemReason(errno).c_str());
    probe.close();
    if (ok && !existed) fs::remove(path, ec);
    return ok;
}

// Why a path given as a file or folder cannot be used, or empty: "PATH: no such session file",
// "PATH: a folder, not a session file".
std::string PathFault(const char* path, bool folder, const char* what) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    const std::string head = std::string(path) + ": ";
    if (!fs::exists(st)) {
        // ENOENT in the words of what was looked for; any other reason as the system gives it.
        if (!ec || ec == std::errc::no_such_file_or_directory) return head + "no such " + what;
        return head + "cannot use the " + what + ": " + ec.message();
    }
    if (folder && !fs::is_directory(st)) return head + "a file, not a " + what;
    if (!folder && fs::is_directory(st)) return head + "a folder, not a " + what;
    return "";
}

// The scratch game folder of a run without --game, removed when the run is over.
struct ShippedGame {
    fs::path path;
    std::string utf8;
    ~ShippedGame() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

} // namespace

int RunCommand(int argc, char** argv) {
    RunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char*& slot) {
            if (i + 1 >= argc) return false;
            slot = argv[++i];
            return true;
        };
        bool ok = true;
        if (a == "--game")
            ok = value(o.game);
        else if (a == "--record")
            ok = value(o.record);
        else if (a == "--svg")
            ok = value(o.svg);
        else if (a == "--asi")
            ok = value(o.asi);
        else if (a == "--plugin-folder")
            ok = value(o.pluginFolder);
        else if (a == "--log")
            ok = value(o.log);
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--help" || a == "-h")
            return PrintRunUsage();
        else if (a.size() > 1 && a[0] == '-')
            return UsageError(("unknown option '" + a + "' for run").c_str());
        else if (o.session)
            return UsageError("run takes one session file");
        else
            o.session = argv[i];
        if (!ok) return UsageError((a + " needs a value").c_str());
    }
    std::error_code ec;
    if (!o.session) return UsageError("run needs a session file");
    if (o.pluginFolder && o.asi)
        return UsageError(
            "--plugin-folder is for the plug-in built in; an --asi plug-in's folder is its own");
    // Files named wrongly are bad input, not bad usage: each told alone, without the synopsis.
    std::string fault = PathFault(o.session, false, "session file");
    if (fault.empty() && o.game) fault = PathFault(o.game, true, "game folder");
    if (fault.empty() && o.asi) fault = PathFault(o.asi, false, "plug-in file");
    if (fault.empty() && o.asi && !(fault = AsiFault(o.asi)).empty())
        fault = std::string(o.asi) + ": " + fault;
    if (fault.empty() && o.pluginFolder) fault = PathFault(o.pluginFolder, true, "plug-in folder");
    if (!fault.empty()) {
        std::fprintf(stderr, "orv-sim: %s\n", fault.c_str());
        return 2;
    }
    if (o.svg && !Writable(o.svg, "picture")) return 2;
    if (o.record && !Writable(o.record, "record")) return 2;
    if (o.log && !Writable(o.log, "log")) return 2;
    // Without --game the session plays in a scratch folder holding the shipped Orv.ini and label
    // files: the same from any current folder, and nothing written there.
    ShippedGame shipped;
    if (!o.game) {
        std::string error;
        if (!MakeShippedGame(shipped.path, error)) {
            std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
            return 2;
        }
        shipped.utf8 = Utf8OfPath(shipped.path);
        o.game = shipped.utf8.c_str();
    }

    std::string record;
    int frames = 0;
    if (o.asi) {
        int rc = RunUnderWine(o, record, frames);
        if (rc != 0) return rc;
    } else {
        std::string error;
        World world;
        if (o.pluginFolder) world.files.pluginFolder = fs::absolute(o.pluginFolder, ec).string();
        int rc = RunSessionFiles(world, nullptr, o.session, o.game, o.record, error, nullptr, nullptr, o.log);
        if (rc != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return rc;
        }
        record = world.record.text;
        frames = world.host.frame;
    }

    // The settings the run played with, read from its files, never from the plug-in.
    TimelineSettings settings;
    {
        Session session;
        std::string error;
        const fs::path game = o.game ? fs::path(o.game) : fs::current_path(ec);
        const fs::path own = o.asi ? fs::absolute(o.asi, ec).parent_path()
                                   : (o.pluginFolder ? fs::path(o.pluginFolder) : fs::path());
        if (!ReadSessionFile(o.session, session, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (!RunSettings(session, game, own, settings, error)) {
            std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
            return 2;
        }
    }
    const Timeline timeline = BuildTimeline(record, frames, Model{}.clockSeconds / 3600, settings);
    if (o.trace)
        std::fputs(record.c_str(), stdout);
    else
        std::fputs(FormatTimeline(timeline).c_str(), stdout);
    if (o.svg) {
        errno = 0;
        std::ofstream svg(o.svg, std::ios::binary);
        svg << TimelineSvg(timeline, fs::path(o.session).filename().string());
        svg.close();
        if (!svg) {
            std::fprintf(stderr, "orv-sim: %s: cannot write the picture: %s\n", o.svg,
                         SystemReason(errno).c_str());
            return 2;
        }
    }
    return 0;
}

} // namespace sim::cli
