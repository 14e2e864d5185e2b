// asi-loadcheck: loads and unloads a plug-in with no script host in the process. The game may start
// without the host installed; the plug-in must then load, register nothing and unload cleanly.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: asi-loadcheck ASI\n");
        return 2;
    }
    if (GetModuleHandleA("ScriptHookRDR2.dll")) {
        std::fprintf(stderr, "asi-loadcheck: a host is loaded already\n");
        return 2;
    }
    HMODULE plugin = LoadLibraryA(argv[1]);
    if (!plugin) {
        std::fprintf(stderr, "asi-loadcheck: LoadLibrary failed (%lu)\n", GetLastError());
        return 1;
    }
    HANDLE thread = CreateThread(
        nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
    if (thread) {
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
    if (!FreeLibrary(plugin)) return 1;
    std::puts("loaded and unloaded without a host");
    return 0;
}
