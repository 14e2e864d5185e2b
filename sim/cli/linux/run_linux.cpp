// orv-sim run on Linux: the plug-in built in plays the session in-process, or a real Orv.asi plays it
// under Wine, through the Windows build of the substitute host and its runner.
#include <sys/personality.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/run_copy.h"
#include "cli/run_play.h"
#include "driver/calendar.h"
#include "driver/host.h"
#include "driver/world.h"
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

// Where Wine is looked for: where Debian's wine64 package puts it.
constexpr const char* kWine = "/usr/lib/wine/wine64";

// The same session through the Windows build of the substitute host and the given Orv.asi, both put
// in the run's copy, where the plug-in finds the host as it would in the game.
int RunUnderWine(const RunOptions& o, const RunCopy& copy, std::string& record, int& frames) {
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
    const fs::path builtHost = fs::path(ORV_WIN_BUILD_DIR) / "ScriptHookRDR2.dll";
    if (!fs::exists(runner, ec) || !fs::exists(builtHost, ec)) {
        std::fprintf(stderr, "orv-sim: %s: missing; build it with `make win`\n", runner.string().c_str());
        return 2;
    }
    auto copyFault = [&](const fs::path& file, const fs::path& to, const std::error_code& why) {
        std::fprintf(stderr, "orv-sim: %s: cannot copy it to %s: %s\n", Utf8OfPath(file).c_str(),
                     Utf8OfPath(to).c_str(), why.message().c_str());
        return 2;
    };
    const fs::path asi = copy.plugin / "Orv.asi";
    const fs::path host = copy.folder / "ScriptHookRDR2.dll";
    if (!fs::copy_file(o.asi, asi, fs::copy_options::overwrite_existing, ec))
        return copyFault(o.asi, asi, ec);
    if (!fs::copy_file(builtHost, host, fs::copy_options::overwrite_existing, ec))
        return copyFault(builtHost, host, ec);
    const fs::path recordPath = o.record ? fs::path(o.record) : copy.temp / "orv-sim record.txt";
    const fs::path said = copy.temp / "orv-sim wine.txt";
    const char* prefix = std::getenv("WINEPREFIX");
    // The run's start, when given, reaches the substitute host as the variable it reads; without it
    // the host takes the moment it starts (or the ORV_SIM_CLOCK it inherits).
    const std::string clock = o.clock ? "ORV_SIM_CLOCK=" + Quoted(o.clock) + " " : std::string();
    std::string command = clock + "WINEPREFIX=" + Quoted(prefix ? prefix : ORV_WINEPREFIX) +
                          " WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= " + kWine + " " +
                          Quoted(runner.string()) + " --play " + Quoted(Z(asi)) + " " + Quoted(Z(o.session)) +
                          " " + Quoted(Z(copy.folder)) + " " + Quoted(Z(recordPath)) + " " +
                          Quoted(Z(copy.temp)) + " >" + Quoted(said.string()) + " 2>&1";
    // Wine started with the address space laid out without randomness, as setarch -R does: about one
    // start in 5,000 otherwise finds the fixed address of Windows' shared user data taken and ends at
    // once, saying nothing under WINEDEBUG=-all. The flag passes to the shell and Wine; this process,
    // already laid out, is not moved.
    const int persona = personality(0xffffffff);
    if (persona != -1) personality(static_cast<unsigned long>(persona) | ADDR_NO_RANDOMIZE);
    const int status = std::system(command.c_str());
    if (persona != -1) personality(static_cast<unsigned long>(persona));
    // What Wine and the runner said: noise when the run went well (Wine's notes on its prefix), the
    // only account of why when it did not.
    std::string words;
    ReadFile(said.string(), words);
    errno = 0;
    const bool read = status == 0 && ReadFile(recordPath.string(), record);
    const int readError = errno;
    // A plug-in Windows would not load is the one failure told in words of its own; the runner's line
    // names the scratch copy, not the file the user gave.
    const bool refused = status != 0 && words.find(": cannot load the plug-in") != std::string::npos;
    if (o.trace || (status != 0 && !refused)) std::fputs(words.c_str(), stderr);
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
    return 0;
}

} // namespace

bool ChoosePlugin(RunOptions&) { return true; } // the plug-in built in, unless --asi names one

int PlayRecord(const RunOptions& o, const RunCopy& copy, std::string& record, int& frames) {
    if (o.asi) return RunUnderWine(o, copy, record, frames);
    std::string error;
    World world;
    if (!ChooseRunClock(o.clock, world.clock, error)) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return 2;
    }
    world.files.runCopy = true;
    if (copy.plugin != copy.folder) world.files.pluginFolder = Utf8OfPath(copy.plugin);
    world.files.tempFolder = Utf8OfPath(copy.temp);
    const std::string folder = Utf8OfPath(copy.folder);
    int rc = RunSessionFiles(world, nullptr, o.session, folder.c_str(), o.record, error);
    if (rc != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return rc;
    }
    record = world.record.text;
    frames = world.host.frame;
    return 0;
}

} // namespace sim::cli
