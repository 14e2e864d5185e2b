// orv-sim.exe run: the real Orv.asi plays the session in this process. The substitute host travels
// inside orv-sim.exe (embedded_host.h); it is written out as ScriptHookRDR2.dll, the module name the
// plug-in looks for, into a scratch folder beside a copy of the plug-in and the files it reads beside
// itself, loaded from there, and asked to run the session. Nothing of it stays behind.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/run_play.h"
#include "cli/win/embedded_host.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"
#include "sessions/session.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

// The folder of orv-sim.exe itself, where a modder keeps the Orv.asi it plays by default.
fs::path OwnFolder() {
    std::wstring path(32768, L'\0');
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    path.resize(n);
    return fs::path(path).parent_path();
}

bool WriteBytes(const fs::path& path, std::span<const unsigned char> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

bool ReadBytes(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// The scratch folder of one run, removed when the run is over (the host unloaded first: Windows
// keeps a loaded DLL's file).
struct Scratch {
    fs::path path;
    HMODULE host = nullptr;
    ~Scratch() {
        if (host) FreeLibrary(host);
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

} // namespace

int PlayRecord(RunOptions& o, std::string& record, int& frames) {
    Session session;
    std::string error;
    if (!ReadPlayableSession(o, session)) return 2;
    frames = session.frames;
    std::error_code ec;
    const fs::path game = PathOfUtf8(o.game);
    // No plug-in named: the one beside orv-sim.exe, or else the game folder's.
    static std::string chosen;
    if (!o.asi) {
        const fs::path beside = OwnFolder() / "Orv.asi";
        const fs::path inGame = game / "Orv.asi";
        const fs::path found = fs::is_regular_file(beside, ec) ? beside : inGame;
        if (!fs::is_regular_file(found, ec)) {
            std::fprintf(stderr,
                         "orv-sim: no Orv.asi to play: none beside orv-sim.exe (%s) nor in the game folder "
                         "(%s); put orv-sim.exe beside Orv.asi, or name the plug-in with --asi FILE\n",
                         Utf8OfPath(OwnFolder()).c_str(), Utf8OfPath(game).c_str());
            return 2;
        }
        chosen = Utf8OfPath(found);
        o.asi = chosen.c_str();
        if (const std::string fault = AsiFault(o.asi); !fault.empty()) {
            std::fprintf(stderr, "orv-sim: %s: %s\n", o.asi, fault.c_str());
            return 2;
        }
    }
    Scratch scratch;
    if (!MakeScratchFolder(scratch.path, error)) {
        std::fprintf(stderr, "orv-sim: %s\n", error.c_str());
        return 2;
    }
    const fs::path& folder = scratch.path;
    auto copyFault = [&](const fs::path& file, const std::error_code& why) {
        std::fprintf(stderr, "orv-sim: %s: cannot copy it to %s: %s\n", Utf8OfPath(file).c_str(),
                     Utf8OfPath(folder).c_str(), why.message().c_str());
        return 2;
    };
    // The plug-in runs from the scratch copy, so that the folder it came from stays as it was, with
    // what it may find beside itself: Orv.ini, prompts.gxt2, the lml tree (from --plugin-folder when
    // given). Its Orv.log then goes to the game folder afterwards, where the Linux run leaves it.
    const fs::path asi = folder / "Orv.asi";
    if (!fs::copy_file(PathOfUtf8(o.asi), asi, ec)) return copyFault(PathOfUtf8(o.asi), ec);
    const fs::path own = o.pluginFolder ? fs::absolute(PathOfUtf8(o.pluginFolder), ec)
                                        : fs::absolute(PathOfUtf8(o.asi), ec).parent_path();
    for (const fs::directory_entry& e : fs::directory_iterator(own, ec)) {
        const fs::path name = e.path().filename();
        if (name == "Orv.ini" || name == "prompts.gxt2") fs::copy_file(e.path(), folder / name, ec);
        if (name == "lml" && e.is_directory(ec))
            fs::copy(e.path(), folder / name, fs::copy_options::recursive, ec);
        if (ec) return copyFault(e.path(), ec);
    }
    if (ec) return copyFault(own, ec);
    const fs::path host = folder / "ScriptHookRDR2.dll";
    if (!WriteBytes(host, EmbeddedHost())) {
        std::fprintf(stderr, "orv-sim: %s: cannot write the substitute host there\n",
                     Utf8OfPath(host).c_str());
        return 2;
    }
    scratch.host = LoadLibraryW(host.c_str());
    using RunFn = int (*)(const char*, const char*, const char*, const char*, const char*);
    auto run =
        scratch.host
            ? reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(scratch.host, "SimRunSession")))
            : nullptr;
    if (!run) {
        std::fprintf(stderr, "orv-sim: %s: Windows would not load the substitute host (error %lu)\n",
                     Utf8OfPath(host).c_str(), GetLastError());
        return 2;
    }
    const std::string recordPath = o.record ? std::string(o.record) : Utf8OfPath(folder / "record.txt");
    // What the host says goes to a file (it shares this program's C runtime, so its standard error
    // is ours): a plug-in Windows would not load is told in words of its own, naming the file the
    // user gave rather than the scratch copy; anything else is shown as it was said.
    const fs::path saidPath = folder / "host.txt";
    std::fflush(stderr);
    const int savedError = _dup(2);
    const int saidFile =
        _wopen(saidPath.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (saidFile >= 0) _dup2(saidFile, 2);
    const int rc = run(Utf8OfPath(asi).c_str(), o.session, o.game, recordPath.c_str(), o.clock);
    std::fflush(stderr);
    if (saidFile >= 0) {
        _dup2(savedError, 2);
        _close(saidFile);
    }
    _close(savedError);
    std::string said;
    ReadBytes(saidPath, said);
    const bool refused = rc != 0 && said.find(": cannot load the plug-in") != std::string::npos;
    if (o.trace || (rc != 0 && !refused)) std::fputs(said.c_str(), stderr);
    if (refused) {
        std::fprintf(
            stderr, "orv-sim: %s: Windows would not load it: a DLL it needs is missing, or it is damaged%s\n",
            o.asi, o.trace ? "" : " (--trace shows what Windows said)");
        return 2;
    }
    if (rc != 0) {
        std::fprintf(stderr, "orv-sim: %s: the run failed; what the substitute host said is above\n", o.asi);
        return 2;
    }
    FreeLibrary(scratch.host);
    scratch.host = nullptr;
    if (!ReadBytes(PathOfUtf8(recordPath), record)) {
        std::fprintf(stderr, "orv-sim: %s: cannot read the record\n", recordPath.c_str());
        return 2;
    }
    const bool logged = fs::exists(folder / "Orv.log", ec);
    if (logged) fs::copy_file(folder / "Orv.log", game / "Orv.log", fs::copy_options::overwrite_existing, ec);
    if (o.log) {
        std::error_code logError;
        if (logged)
            fs::copy_file(folder / "Orv.log", PathOfUtf8(o.log), fs::copy_options::overwrite_existing,
                          logError);
        if (!logged || logError) {
            std::fprintf(stderr, "orv-sim: %s: %s\n", o.log,
                         logged ? ("cannot write the log: " + logError.message()).c_str()
                                : "no log to keep: the plug-in wrote no Orv.log beside itself");
            return 2;
        }
    }
    return 0;
}

} // namespace sim::cli
