// orv-runner: runs a session through the real Orv.asi under the Windows build of the substitute host.
//
//   orv-runner ASI SESSION GAME_FOLDER RECORD
//   orv-runner --play ASI SESSION FOLDER RECORD TEMP
//   orv-runner --copies FIRST SECOND THIRD SESSION GAME_FOLDER RECORD1 RECORD2
//   orv-runner --list LIST
//
// The second form plays in FOLDER, a run's own copy of a game folder (orv-sim run --asi makes it),
// under the ScriptHookRDR2.dll that stands in it, with TEMP as the folder for temporary files.
//
// The third form is a player with the plug-in in two folders: the session runs with FIRST loaded and
// SECOND loaded beside it (RECORD1), then FIRST is unloaded, SECOND stays, and the session runs again
// with THIRD (RECORD2).
//
// The fourth form plays many runs in one process (a Wine start costs more than a short run): each line
// of LIST is ASI, SESSION, GAME_FOLDER and RECORD, separated by tabs, in UTF-8; each run's exit status
// is printed as a line `RECORD STATUS`, and the runner's own is 0 once the list is read.
//
// The arguments are taken as the system holds them, in UTF-16, and handed on as UTF-8: a path the
// ANSI code page cannot spell reaches the host whole.
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using RunFn = int (*)(const char*, const char*, const char*, const char*, const char*);

// The runs of a list, one a line (ASI, SESSION, GAME_FOLDER, RECORD, separated by tabs), in order.
int RunList(const char* path, RunFn run) {
    wchar_t wide[MAX_PATH];
    if (MultiByteToWideChar(CP_UTF8, 0, path, -1, wide, MAX_PATH) == 0) return 2;
    std::FILE* in = _wfopen(wide, L"rb");
    if (in == nullptr) {
        std::fprintf(stderr, "orv-runner: cannot open %s\n", path);
        return 2;
    }
    char line[4 * MAX_PATH];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] == '\0') continue;
        char* f[4] = {line, nullptr, nullptr, nullptr};
        int n = 1;
        for (char* p = line; *p != '\0' && n < 4; ++p)
            if (*p == '\t') {
                *p = '\0';
                f[n++] = p + 1;
            }
        if (n != 4) {
            std::fprintf(stderr, "orv-runner: %s: expected ASI, SESSION, GAME_FOLDER and RECORD\n", path);
            std::fclose(in);
            return 2;
        }
        const int rc = run(f[0], f[1], f[2], f[3], nullptr);
        std::printf("%s %d\n", f[3], rc);
        std::fflush(stdout);
    }
    std::fclose(in);
    return 0;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (wide == nullptr) return 2;
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(bytes > 0 ? static_cast<std::size_t>(bytes) : 1, '\0');
        if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), bytes, nullptr, nullptr);
        arg.resize(arg.size() - 1);
        args.push_back(arg);
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());

    const bool copies = argc == 9 && std::strcmp(argv[1], "--copies") == 0;
    const bool play = argc == 7 && std::strcmp(argv[1], "--play") == 0;
    const bool list = argc == 3 && std::strcmp(argv[1], "--list") == 0;
    if (argc != 5 && !copies && !play && !list) {
        std::fprintf(stderr,
                     "usage: orv-runner ASI SESSION GAME_FOLDER RECORD\n"
                     "       orv-runner --play ASI SESSION FOLDER RECORD TEMP\n"
                     "       orv-runner --copies FIRST SECOND THIRD SESSION GAME_FOLDER RECORD1 RECORD2\n"
                     "       orv-runner --list LIST\n");
        LocalFree(wide);
        return 2;
    }
    // The host the plug-in finds in the copy it plays in, or the one beside this program.
    const std::wstring hostPath =
        play ? std::wstring(wide[4]) + L"\\ScriptHookRDR2.dll" : L"ScriptHookRDR2.dll";
    if (play) { // the plug-in's temporary files in the run's own folder for them
        SetEnvironmentVariableW(L"TMP", wide[6]);
        SetEnvironmentVariableW(L"TEMP", wide[6]);
    }
    LocalFree(wide);
    HMODULE host = LoadLibraryW(hostPath.c_str());
    if (!host) {
        std::fprintf(stderr, "orv-runner: cannot load ScriptHookRDR2.dll\n");
        return 2;
    }
    using AlsoFn = void (*)(const char*);
    auto run = reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(host, "SimRunSession")));
    auto inCopy = reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(host, "SimPlayCopy")));
    auto also = reinterpret_cast<AlsoFn>(reinterpret_cast<void*>(GetProcAddress(host, "SimAlsoLoad")));
    if (!run || !inCopy || !also) {
        std::fprintf(stderr, "orv-runner: SimRunSession, SimPlayCopy or SimAlsoLoad missing\n");
        return 2;
    }
    // The run's clock starts now, or at the ORV_SIM_CLOCK the host finds set.
    if (play) return inCopy(argv[2], argv[3], argv[4], argv[5], nullptr);
    if (list) return RunList(argv[2], run);
    if (!copies) return run(argv[1], argv[2], argv[3], argv[4], nullptr);
    also(argv[3]);
    if (int rc = run(argv[2], argv[5], argv[6], argv[7], nullptr)) return rc;
    also(nullptr);
    return run(argv[4], argv[5], argv[6], argv[8], nullptr);
}
