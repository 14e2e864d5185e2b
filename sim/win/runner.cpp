// orv-runner: runs a session through the real Orv.asi under the Windows build of the substitute host.
//
//   orv-runner ASI SESSION GAME_FOLDER RECORD
//   orv-runner --play ASI SESSION FOLDER RECORD TEMP
//   orv-runner --copies FIRST SECOND THIRD SESSION GAME_FOLDER RECORD1 RECORD2
//
// The second form plays in FOLDER, a run's own copy of a game folder (orv-sim run --asi makes it),
// under the ScriptHookRDR2.dll that stands in it, with TEMP as the folder for temporary files.
//
// The second form is a player with the plug-in in two folders: the session runs with FIRST loaded and
// SECOND loaded beside it (RECORD1), then FIRST is unloaded, SECOND stays, and the session runs again
// with THIRD (RECORD2).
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
    if (argc != 5 && !copies && !play) {
        std::fprintf(stderr,
                     "usage: orv-runner ASI SESSION GAME_FOLDER RECORD\n"
                     "       orv-runner --play ASI SESSION FOLDER RECORD TEMP\n"
                     "       orv-runner --copies FIRST SECOND THIRD SESSION GAME_FOLDER RECORD1 RECORD2\n");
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
    using RunFn = int (*)(const char*, const char*, const char*, const char*, const char*);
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
    if (!copies) return run(argv[1], argv[2], argv[3], argv[4], nullptr);
    also(argv[3]);
    if (int rc = run(argv[2], argv[5], argv[6], argv[7], nullptr)) return rc;
    also(nullptr);
    return run(argv[4], argv[5], argv[6], argv[8], nullptr);
}
