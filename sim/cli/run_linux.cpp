// orv-sim run on Linux: the plug-in built in plays the session in-process, or a real Orv.asi plays it
// under Wine, through the Windows build of the substitute host and its runner.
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

#include "cli/run_play.h"
#include "driver/calendar.h"
#include "driver/host.h"
#include "driver/world.h"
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

// Where Wine is looked for: where Debian's wine64 package puts it.
constexpr const char* kWine = "/usr/lib/wine/wine64";

// The same session through the Windows build of the substitute host and the given Orv.asi.
int RunUnderWine(const RunOptions& o, std::string& record, int& frames) {
    Session session;
    if (!ReadPlayableSession(o, session)) return 2; // as in-process, before Wine starts at all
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
    // The run's start, when given, reaches the substitute host as the variable it reads; without it
    // the host takes the moment it starts (or the ORV_SIM_CLOCK it inherits).
    const std::string clock = o.clock ? "ORV_SIM_CLOCK=" + Quoted(o.clock) + " " : std::string();
    std::string command = clock + "WINEPREFIX=" + Quoted(prefix ? prefix : ORV_WINEPREFIX) +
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
            o.asi, o.trace ? "" : " (--trace shows what Windows said)");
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

} // namespace

int PlayRecord(RunOptions& o, std::string& record, int& frames) {
    if (o.asi) return RunUnderWine(o, record, frames);
    std::error_code ec;
    std::string error;
    World world;
    if (!ChooseRunClock(o.clock, world.clock, error)) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return 2;
    }
    if (o.pluginFolder) world.files.pluginFolder = fs::absolute(o.pluginFolder, ec).string();
    int rc = RunSessionFiles(world, nullptr, o.session, o.game, o.record, error, nullptr, nullptr, o.log);
    if (rc != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return rc;
    }
    record = world.record.text;
    frames = world.host.frame;
    return 0;
}

} // namespace sim::cli
