// orv-sim run SESSION: plays a session with the plug-in, in-process or as a real Orv.asi under Wine,
// and tells what the player sees.
#include <unistd.h>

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
    const fs::path runner = fs::path(ORV_WIN_BUILD_DIR) / "orv-runner.exe";
    std::error_code ec;
    if (!fs::exists(runner, ec) || !fs::exists(fs::path(ORV_WIN_BUILD_DIR) / "ScriptHookRDR2.dll", ec)) {
        std::fprintf(stderr, "%s: missing; build it with `make win`\n", runner.string().c_str());
        return 2;
    }
    std::string recordPath;
    if (o.record) {
        recordPath = o.record;
    } else {
        char temp[] = "/tmp/orv-sim-record-XXXXXX";
        int fd = mkstemp(temp);
        if (fd < 0) {
            std::fprintf(stderr, "orv-sim: cannot make a temporary record file\n");
            return 2;
        }
        close(fd);
        recordPath = temp;
    }
    // The plug-in runs from a scratch copy, so that the folder it came from (the package) stays as it
    // was; the log it writes beside itself then goes to the game folder, where the in-process run
    // leaves its own.
    char scratch[] = "/tmp/orv-sim-asi-XXXXXX";
    if (!mkdtemp(scratch)) {
        std::fprintf(stderr, "orv-sim: cannot make a scratch folder for the plug-in\n");
        return 2;
    }
    // With what it may find beside itself: Orv.ini, prompts.gxt2, the lml tree.
    const fs::path asi = fs::path(scratch) / "Orv.asi";
    fs::copy_file(o.asi, asi, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(fs::absolute(o.asi, ec).parent_path(), ec)) {
        if (ec) break;
        const fs::path name = e.path().filename();
        if (name == "Orv.ini" || name == "prompts.gxt2")
            fs::copy_file(e.path(), fs::path(scratch) / name, ec);
        if (name == "lml" && e.is_directory(ec))
            fs::copy(e.path(), fs::path(scratch) / name, fs::copy_options::recursive, ec);
    }
    if (ec) {
        std::fprintf(stderr, "%s: cannot copy the plug-in: %s\n", o.asi, ec.message().c_str());
        fs::remove_all(scratch, ec);
        return 2;
    }
    const fs::path game = o.game ? fs::path(o.game) : fs::current_path(ec);
    const char* prefix = std::getenv("WINEPREFIX");
    std::string command = "WINEPREFIX=" + Quoted(prefix ? prefix : ORV_WINEPREFIX) +
                          " WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= /usr/lib/wine/wine64 " +
                          Quoted(runner.string()) + " " + Quoted(Z(asi)) + " " + Quoted(Z(o.session)) + " " +
                          Quoted(Z(game)) + " " + Quoted(Z(recordPath)) + " >&2";
    int status = std::system(command.c_str());
    if (fs::exists(fs::path(scratch) / "Orv.log", ec))
        fs::copy_file(fs::path(scratch) / "Orv.log", game / "Orv.log", fs::copy_options::overwrite_existing,
                      ec);
    fs::remove_all(scratch, ec);
    bool read = status == 0 && ReadFile(recordPath, record);
    if (!o.record) fs::remove(recordPath, ec);
    if (status != 0) {
        std::fprintf(stderr, "orv-sim: the run under Wine failed (status %d)\n", status);
        return 2;
    }
    if (!read) {
        std::fprintf(stderr, "%s: cannot read the record\n", recordPath.c_str());
        return 2;
    }
    return 0;
}

// Whether `path` can be written, found before a run rather than after it; a file that was not there
// is not left behind.
bool Writable(const char* path) {
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    std::ofstream probe(path, std::ios::binary | std::ios::app);
    const bool ok = probe.is_open();
    probe.close();
    if (ok && !existed) fs::remove(path, ec);
    return ok;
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
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--help" || a == "-h")
            return PrintUsage();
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
    if (!fs::is_regular_file(o.session, ec))
        return UsageError((std::string(o.session) + ": no such session file").c_str());
    if (o.game && !fs::is_directory(o.game, ec))
        return UsageError((std::string(o.game) + ": no such game folder").c_str());
    if (o.asi && !fs::is_regular_file(o.asi, ec))
        return UsageError((std::string(o.asi) + ": no such file").c_str());
    if (o.pluginFolder && !fs::is_directory(o.pluginFolder, ec))
        return UsageError((std::string(o.pluginFolder) + ": no such folder").c_str());
    if (o.pluginFolder && o.asi)
        return UsageError(
            "--plugin-folder is for the plug-in built in; an --asi plug-in's folder is its own");
    if (o.svg && !Writable(o.svg)) {
        std::fprintf(stderr, "%s: cannot write the picture\n", o.svg);
        return 2;
    }
    if (o.record && !Writable(o.record)) {
        std::fprintf(stderr, "%s: cannot write the record\n", o.record);
        return 2;
    }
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
        int rc = RunSessionFiles(world, nullptr, o.session, o.game, o.record, error);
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
        if (!ReadSessionFile(o.session, session, error) ||
            !RunSettings(session, game, own, settings, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    const Timeline timeline = BuildTimeline(record, frames, Model{}.clockSeconds / 3600, settings);
    if (o.trace)
        std::fputs(record.c_str(), stdout);
    else
        std::fputs(FormatTimeline(timeline).c_str(), stdout);
    if (o.svg) {
        std::ofstream svg(o.svg, std::ios::binary);
        svg << TimelineSvg(timeline, fs::path(o.session).filename().string());
        if (!svg) {
            std::fprintf(stderr, "%s: cannot write the picture\n", o.svg);
            return 2;
        }
    }
    return 0;
}

} // namespace sim::cli
