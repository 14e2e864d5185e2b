// clock-probe-*.dll: plug-ins that test the substitute host's binding of a plug-in's clock. Built
// three ways:
//   ORV_PROBE_READS   reads every time function the host binds, in its load step, and writes what
//                     each answered as its Orv.log in the current (the game) folder, which a run
//                     keeps as it keeps Orv.asi's;
//   ORV_PROBE_IMPORT  imports a clock the host does not bind (GetSystemTimePreciseAsFileTime);
//   ORV_PROBE_LOOKUP  asks GetProcAddress for one (QueryUnbiasedInterruptTime).
// Like Orv.asi it has its own entry point and imports only KERNEL32 and msvcrt.
#include <windows.h>

extern "C" {
__declspec(dllimport) long long __cdecl _time64(long long*);
__declspec(dllimport) long __cdecl clock();
__declspec(dllimport) int __cdecl sprintf(char*, const char*, ...);
}

namespace {

#if defined(ORV_PROBE_READS)
void Reads() {
    char text[1024];
    int n = 0;
    SYSTEMTIME local, utc;
    GetLocalTime(&local);
    GetSystemTime(&utc);
    FILETIME file;
    GetSystemTimeAsFileTime(&file);
    LARGE_INTEGER counter, rate;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&rate);
    long long t1 = 0;
    const long long t0 = _time64(&t1);
    n += sprintf(text + n, "GetTickCount %lu\nGetTickCount64 %llu\n", GetTickCount(), GetTickCount64());
    n += sprintf(text + n, "GetLocalTime %04u-%02u-%02u %02u:%02u:%02u.%03u day %u\n", local.wYear,
                 local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, local.wMilliseconds,
                 local.wDayOfWeek);
    n += sprintf(text + n, "GetSystemTime %04u-%02u-%02u %02u:%02u:%02u.%03u day %u\n", utc.wYear, utc.wMonth,
                 utc.wDay, utc.wHour, utc.wMinute, utc.wSecond, utc.wMilliseconds, utc.wDayOfWeek);
    n += sprintf(text + n, "GetSystemTimeAsFileTime %llu\n",
                 (static_cast<unsigned long long>(file.dwHighDateTime) << 32) | file.dwLowDateTime);
    n += sprintf(text + n, "QueryPerformanceCounter %lld\nQueryPerformanceFrequency %lld\n", counter.QuadPart,
                 rate.QuadPart);
    n += sprintf(text + n, "_time64 %lld %lld\nclock %ld\n", t0, t1, clock());
    HANDLE out = CreateFileA("Orv.log", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD wrote = 0;
    if (out != INVALID_HANDLE_VALUE) {
        WriteFile(out, text, static_cast<DWORD>(n), &wrote, nullptr);
        CloseHandle(out);
    }
}
#elif defined(ORV_PROBE_IMPORT)
void Reads() {
    FILETIME t;
    GetSystemTimePreciseAsFileTime(&t);
}
#else
void Reads() {
    if (GetProcAddress(GetModuleHandleA("KERNEL32.dll"), "QueryUnbiasedInterruptTime")) Sleep(0);
}
#endif

} // namespace

extern "C" BOOL WINAPI ProbeMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) Reads();
    return TRUE;
}
