// orv-sim run SESSION: plays a session with the plug-in (run_play.h tells how, on each system) and
// tells what the player sees.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/install_facts.h"
#include "cli/run_copy.h"
#include "cli/run_play.h"
#include "cli/run_settings.h"
#include "cli/system.h"
#include "driver/calendar.h"
#include "model/model.h"
#include "picture/svg.h"
#include "sessions/paths.h"
#include "sessions/session.h"
#include "timeline/timeline.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

// Whether `path` can be written, found before a run rather than after it, told as "orv-sim: PATH:
// cannot write the WHAT: REASON"; a file that was not there is not left behind.
bool Writable(const char* path, const char* what) {
    std::error_code ec;
    const fs::path file = PathOfUtf8(path);
    const bool existed = fs::exists(file, ec);
    errno = fs::is_directory(file, ec) ? EISDIR : 0;
    std::ofstream probe;
    if (!errno) probe.open(file, std::ios::binary | std::ios::app);
    const bool ok = probe.is_open();
    if (!ok)
        std::fprintf(stderr, "orv-sim: %s: cannot write the %s: %s\n", path, what,
                     SystemReason(errno).c_str());
    probe.close();
    if (ok && !existed) fs::remove(file, ec);
    return ok;
}

// Why a path given as a file or folder cannot be used, or empty: "PATH: no such session file",
// "PATH: a folder, not a session file".
std::string PathFault(const char* path, bool folder, const char* what) {
    std::error_code ec;
    const fs::file_status st = fs::status(PathOfUtf8(path), ec);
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

// The game folder's own warnings, which a copy of it cannot tell (install_facts.h), named from the
// game folder as the header names its files.
std::vector<std::string> FolderWarnings(const RunCopy& copy) {
    std::vector<std::string> warnings;
    if (copy.source.empty()) return warnings; // the shipped files are nobody's install
    const std::string game = Utf8OfPath(copy.source);
    const std::string home = copy.home.empty() ? game : Utf8OfPath(copy.home);
    const std::string prefix = game + PathSeparator();
    for (InstallFact& f : InstallFacts(game, home)) {
        if (f.note) continue;
        for (size_t at; (at = f.text.find(prefix)) != std::string::npos;) f.text.erase(at, prefix.size());
        warnings.push_back(f.text);
    }
    return warnings;
}

// A session without a frames line ends with the frame of its last event, which can cut off what that
// event set going (a menu's wait, a sleep): said once the run is told, with what to write to play on.
void TellWhereItEnded(const char* path, const Session& session) {
    if (session.framesLine) return;
    std::fflush(stdout); // after the timeline, where a console shows both
    if (session.events.empty()) {
        std::fprintf(stderr,
                     "%s: note: the session has neither a frames line nor an event, so it played no frame; "
                     "add a line frames N to play N frames\n",
                     path);
        return;
    }
    const SessionEvent& last = session.events.back();
    std::fprintf(stderr,
                 "%s:%d: note: the session has no frames line, so it ended at its last event, frame %d; to "
                 "play on, add a line frames N, N above %d (a frame is 33 ms)\n",
                 path, last.line, last.frame, last.frame);
}

} // namespace

bool ReadPlayableSession(const RunOptions& o, Session& session) {
    std::string error;
    if (!ReadSessionFile(o.session, session, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    if (!CheckSession(session, error)) {
        std::fprintf(stderr, "%s:%s\n", o.session, error.c_str());
        return false;
    }
    return true;
}

// Why the file at `path` cannot be the plug-in, judged by its head before Wine is asked: empty when
// it is a 64-bit Windows DLL. Wine's own answer for such a file is a bare exit status.
std::string AsiFault(const char* path) {
    errno = 0;
    std::ifstream f(PathOfUtf8(path), std::ios::binary);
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
        else if (a == "--clock")
            ok = value(o.clock);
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
    if (!o.session) return UsageError("run needs a session file");
    if (o.pluginFolder && o.asi)
        return UsageError(
            "--plugin-folder is for the plug-in built in; an --asi plug-in counts as installed in the game "
            "folder, or in its own folder where that stands in the game folder");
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
    if (RunClock clock; !ChooseRunClock(o.clock, clock, fault)) { // told before anything runs
        std::fprintf(stderr, "orv-sim: %s\n", fault.c_str());
        return 2;
    }
    if (o.svg && !Writable(o.svg, "picture")) return 2;
    if (o.record && !Writable(o.record, "record")) return 2;
    if (o.log && !Writable(o.log, "log")) return 2;
    Session session;
    if (!ReadPlayableSession(o, session) || !ChoosePlugin(o)) return 2;
    // The plug-in plays in a copy of the game folder, or, without --game, in a folder of the shipped
    // Orv.ini and label files: the same from any current folder, and nothing written there.
    RunCopy copy;
    if (std::string error; !MakeRunCopy(o, session, copy, error)) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return 2;
    }
    // The settings the run plays with, read from its files before the plug-in plays, never from it.
    TimelineSettings settings;
    if (std::string error;
        !RunSettings(session, copy.folder, copy.plugin == copy.folder ? fs::path() : copy.plugin, settings,
                     error, {true, FolderWarnings(copy)})) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return 2;
    }
    std::string record;
    int frames = 0;
    if (const int rc = PlayRecord(o, copy, record, frames); rc != 0) return rc;
    std::vector<std::string> notes;
    if (const int rc = KeepRunLog(o, copy, notes); rc != 0) return rc;

    const Timeline timeline = BuildTimeline(record, frames, Model{}.clockSeconds / 3600, settings);
    if (o.trace)
        std::fputs(record.c_str(), stdout);
    else
        std::fputs(FormatTimeline(timeline).c_str(), stdout);
    TellWhereItEnded(o.session, session);
    std::fflush(stdout); // the notes follow what they are about, also when both streams go to one file
    for (const std::string& note : notes) std::fprintf(stderr, "note: %s\n", note.c_str());
    if (o.svg) {
        errno = 0;
        std::ofstream svg(PathOfUtf8(o.svg), std::ios::binary);
        svg << TimelineSvg(timeline, Utf8OfPath(PathOfUtf8(o.session).filename()));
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
