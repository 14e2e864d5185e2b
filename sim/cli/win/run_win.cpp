// orv-sim.exe run: the real Orv.asi plays the session in this process. The substitute host travels
// inside orv-sim.exe (embedded_host.h); it is written out as ScriptHookRDR2.dll, the module name the
// plug-in looks for, into the run's copy of the game folder (run_copy.h) beside a copy of the plug-in,
// loaded from there, and asked to run the session in that copy.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cli/run_copy.h"
#include "cli/run_play.h"
#include "cli/win/embedded_host.h"
#include "sessions/paths.h"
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

// The substitute host loaded for one run, unloaded when the run is over (Windows keeps a loaded DLL's
// file, which the run's folder takes with it).
struct LoadedHost {
    HMODULE module = nullptr;
    ~LoadedHost() {
        if (module) FreeLibrary(module);
    }
};

// The folder for temporary files (TMP and TEMP) the plug-in is given while it plays, the process's
// own again afterwards.
struct TempFolderFor {
    std::wstring tmp, temp;
    bool hadTmp, hadTemp;
    static bool Get(const wchar_t* name, std::wstring& out) {
        out.assign(32768, L'\0');
        const DWORD n = GetEnvironmentVariableW(name, out.data(), static_cast<DWORD>(out.size()));
        out.resize(n < out.size() ? n : 0);
        return n > 0;
    }
    explicit TempFolderFor(const fs::path& folder) : hadTmp(Get(L"TMP", tmp)), hadTemp(Get(L"TEMP", temp)) {
        SetEnvironmentVariableW(L"TMP", folder.c_str());
        SetEnvironmentVariableW(L"TEMP", folder.c_str());
    }
    ~TempFolderFor() {
        SetEnvironmentVariableW(L"TMP", hadTmp ? tmp.c_str() : nullptr);
        SetEnvironmentVariableW(L"TEMP", hadTemp ? temp.c_str() : nullptr);
    }
};

} // namespace

bool ChoosePlugin(RunOptions& o) {
    if (o.asi) return true;
    // No plug-in named: the one beside orv-sim.exe, or else the game folder's.
    static std::string chosen;
    std::error_code ec;
    const fs::path beside = OwnFolder() / "Orv.asi";
    const fs::path inGame = o.game ? PathOfUtf8(o.game) / "Orv.asi" : fs::path();
    const fs::path found = fs::is_regular_file(beside, ec) || !o.game ? beside : inGame;
    if (!fs::is_regular_file(found, ec)) {
        // The game folder only where the user named one: a run without --game has the shipped files.
        const std::string own = Utf8OfPath(OwnFolder());
        if (o.game)
            std::fprintf(
                stderr,
                "orv-sim: no Orv.asi to play: none beside orv-sim.exe (%s) nor in the game folder (%s); "
                "put Orv.asi beside orv-sim.exe or in the game folder, or name the plug-in with --asi "
                "FILE\n",
                own.c_str(), o.game);
        else
            std::fprintf(
                stderr,
                "orv-sim: no Orv.asi to play: none beside orv-sim.exe (%s); put Orv.asi beside "
                "orv-sim.exe, play a game folder that holds one with --game DIR, or name the plug-in "
                "with --asi FILE\n",
                own.c_str());
        return false;
    }
    chosen = Utf8OfPath(found);
    o.asi = chosen.c_str();
    if (const std::string fault = AsiFault(o.asi); !fault.empty()) {
        std::fprintf(stderr, "orv-sim: %s: %s\n", o.asi, fault.c_str());
        return false;
    }
    return true;
}

int PlayRecord(const RunOptions& o, const RunCopy& copy, std::string& record, int& frames) {
    Session session;
    if (!ReadPlayableSession(o, session)) return 2;
    frames = session.frames;
    // The plug-in in its place in the run's copy of the game folder, the substitute host beside it
    // where the game keeps the script host: its Orv.log names both where they really were.
    const fs::path asi = copy.plugin / "Orv.asi";
    const fs::path host = copy.folder / "ScriptHookRDR2.dll";
    std::string bytes;
    if (!ReadBytes(PathOfUtf8(o.asi), bytes) ||
        !WriteBytes(asi, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))) {
        std::fprintf(stderr, "orv-sim: %s: cannot copy it to %s\n", o.asi, Utf8OfPath(asi).c_str());
        return 2;
    }
    if (!WriteBytes(host, EmbeddedHost())) {
        std::fprintf(stderr, "orv-sim: %s: cannot write the substitute host there\n",
                     Utf8OfPath(host).c_str());
        return 2;
    }
    const TempFolderFor temp(copy.temp);
    LoadedHost loaded;
    loaded.module = LoadLibraryW(host.c_str());
    using RunFn = int (*)(const char*, const char*, const char*, const char*, const char*);
    auto run =
        loaded.module
            ? reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(loaded.module, "SimPlayCopy")))
            : nullptr;
    if (!run) {
        std::fprintf(stderr, "orv-sim: %s: Windows would not load the substitute host (error %lu)\n",
                     Utf8OfPath(host).c_str(), GetLastError());
        return 2;
    }
    const std::string recordPath =
        o.record ? std::string(o.record) : Utf8OfPath(copy.temp / "orv-sim record.txt");
    // What the host says goes to a file (it shares this program's C runtime, so its standard error
    // is ours): a plug-in Windows would not load is told in words of its own, naming the file the
    // user gave rather than the copy; anything else is shown as it was said.
    const fs::path saidPath = copy.temp / "orv-sim host.txt";
    std::fflush(stderr);
    const int savedError = _dup(2);
    const int saidFile =
        _wopen(saidPath.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (saidFile >= 0) _dup2(saidFile, 2);
    const int rc =
        run(Utf8OfPath(asi).c_str(), o.session, Utf8OfPath(copy.folder).c_str(), recordPath.c_str(), o.clock);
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
    if (!ReadBytes(PathOfUtf8(recordPath), record)) {
        std::fprintf(stderr, "orv-sim: %s: cannot read the record\n", recordPath.c_str());
        return 2;
    }
    return 0;
}

} // namespace sim::cli
