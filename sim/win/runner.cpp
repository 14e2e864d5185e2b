// orv-runner: runs a session through the real Orv.asi under the Windows build of the substitute host.
//
//   orv-runner ASI SESSION GAME_FOLDER RECORD
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: orv-runner ASI SESSION GAME_FOLDER RECORD\n");
        return 2;
    }
    HMODULE host = LoadLibraryA("ScriptHookRDR2.dll");
    if (!host) {
        std::fprintf(stderr, "orv-runner: cannot load ScriptHookRDR2.dll\n");
        return 2;
    }
    using RunFn = int (*)(const char*, const char*, const char*, const char*);
    auto run = reinterpret_cast<RunFn>(reinterpret_cast<void*>(GetProcAddress(host, "SimRunSession")));
    if (!run) {
        std::fprintf(stderr, "orv-runner: SimRunSession missing\n");
        return 2;
    }
    return run(argv[1], argv[2], argv[3], argv[4]);
}
