// Binding the plug-in's time imports to the run's world. The loader tells a registered listener of
// every library it has mapped and snapped, before that library's entry point runs (on Windows and
// under Wine alike); the listener walks the new library's import table by name and points each time
// function's slot at the run's own answer.
#include "driver/win/time_imports.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "driver/clock.h"
#include "driver/world.h"

namespace sim {

namespace {

// ---- The run's answers, one for each time function a plug-in may import ----

constexpr int64_t kFileTimeOf1970 = 116444736000000000LL; // 100-ns units from 1601 to 1970
constexpr int64_t kCounterPerMs = 10000;                  // QueryPerformanceFrequency: 10 MHz

void FillSystemTime(SYSTEMTIME* out, int64_t ms) {
    const CivilTime t = CivilOf(ms);
    *out = {static_cast<WORD>(t.year),   static_cast<WORD>(t.month),      static_cast<WORD>(t.weekday),
            static_cast<WORD>(t.day),    static_cast<WORD>(t.hour),       static_cast<WORD>(t.minute),
            static_cast<WORD>(t.second), static_cast<WORD>(t.millisecond)};
}

int64_t LocalMs() {
    const World* w = CurrentWorld();
    return w ? LocalMsNow(*w) : PinnedClock().startLocalMs;
}
int64_t UtcMs() {
    const World* w = CurrentWorld();
    return w ? UtcMsNow(*w) : PinnedClock().startLocalMs;
}
uint64_t Tick64Now() {
    const World* w = CurrentWorld();
    return w ? Tick64(*w) : 0;
}

DWORD WINAPI RunGetTickCount() { return static_cast<DWORD>(Tick64Now()); }
ULONGLONG WINAPI RunGetTickCount64() { return Tick64Now(); }
void WINAPI RunGetLocalTime(SYSTEMTIME* out) { FillSystemTime(out, LocalMs()); }
void WINAPI RunGetSystemTime(SYSTEMTIME* out) { FillSystemTime(out, UtcMs()); }
void WINAPI RunGetSystemTimeAsFileTime(FILETIME* out) {
    const uint64_t units = static_cast<uint64_t>(UtcMs() * 10000 + kFileTimeOf1970);
    out->dwLowDateTime = static_cast<DWORD>(units);
    out->dwHighDateTime = static_cast<DWORD>(units >> 32);
}
BOOL WINAPI RunQueryPerformanceCounter(LARGE_INTEGER* out) {
    out->QuadPart = static_cast<LONGLONG>(Tick64Now()) * kCounterPerMs;
    return TRUE;
}
BOOL WINAPI RunQueryPerformanceFrequency(LARGE_INTEGER* out) {
    out->QuadPart = kCounterPerMs * 1000;
    return TRUE;
}
int64_t RunTime(int64_t* out) { // msvcrt's time and _time64: seconds since 1970 (UTC)
    const int64_t ms = UtcMs();
    const int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (out) *out = seconds;
    return seconds;
}
long RunElapsedClock() { // msvcrt's clock: milliseconds (CLOCKS_PER_SEC 1000) since the run began
    const World* w = CurrentWorld();
    return w ? static_cast<long>(RunElapsedMs(*w)) : 0;
}
FARPROC WINAPI RunGetProcAddress(HMODULE module, LPCSTR name);

// ---- Which imports are clocks ----

struct Bound {
    const char* dll;
    const char* name;
    const void* answer;
};

const Bound kBound[] = {
    {"KERNEL32.dll", "GetTickCount", reinterpret_cast<const void*>(&RunGetTickCount)},
    {"KERNEL32.dll", "GetTickCount64", reinterpret_cast<const void*>(&RunGetTickCount64)},
    {"KERNEL32.dll", "GetLocalTime", reinterpret_cast<const void*>(&RunGetLocalTime)},
    {"KERNEL32.dll", "GetSystemTime", reinterpret_cast<const void*>(&RunGetSystemTime)},
    {"KERNEL32.dll", "GetSystemTimeAsFileTime", reinterpret_cast<const void*>(&RunGetSystemTimeAsFileTime)},
    {"KERNEL32.dll", "QueryPerformanceCounter", reinterpret_cast<const void*>(&RunQueryPerformanceCounter)},
    // Not a clock, but the counter's rate: the run's counter has a rate of its own.
    {"KERNEL32.dll", "QueryPerformanceFrequency",
     reinterpret_cast<const void*>(&RunQueryPerformanceFrequency)},
    {"msvcrt.dll", "time", reinterpret_cast<const void*>(&RunTime)},
    {"msvcrt.dll", "_time64", reinterpret_cast<const void*>(&RunTime)},
    {"msvcrt.dll", "clock", reinterpret_cast<const void*>(&RunElapsedClock)},
    // Not a clock: the way to one that no import names, watched so that it cannot reach one.
    {"KERNEL32.dll", "GetProcAddress", reinterpret_cast<const void*>(&RunGetProcAddress)},
};

// Time sources the run cannot answer for, in whatever library: a plug-in that reaches one stops
// the run. A name of kBound imported from another library (an API set, KERNELBASE) is one too.
constexpr const char* kOtherClocks[] = {
    "GetSystemTimePreciseAsFileTime",
    "GetSystemTimes",
    "GetProcessTimes",
    "GetThreadTimes",
    "QueryInterruptTime",
    "QueryInterruptTimePrecise",
    "QueryUnbiasedInterruptTime",
    "QueryUnbiasedInterruptTimePrecise",
    "QueryProcessCycleTime",
    "QueryThreadCycleTime",
    "NtQuerySystemTime",
    "ZwQuerySystemTime",
    "RtlGetSystemTimePrecise",
    "NtQueryPerformanceCounter",
    "ZwQueryPerformanceCounter",
    "RtlQueryPerformanceCounter",
    "NtGetTickCount",
    "timeGetTime",
    "timeGetSystemTime",
    "_time32",
    "_ftime",
    "_ftime32",
    "_ftime64",
    "_ftime_s",
    "_ftime32_s",
    "_ftime64_s",
    "_getsystime",
    "_strtime",
    "_strdate",
    "_strtime_s",
    "_strdate_s",
    "_wstrtime",
    "_wstrdate",
    "_wstrtime_s",
    "_wstrdate_s",
    "_clock",
    "_Xtime_get_ticks",
    "_Query_perf_counter",
};

bool SameName(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool SameDll(const char* a, const char* b) { return lstrcmpiA(a, b) == 0; }

bool IsClock(const char* name) {
    for (const char* other : kOtherClocks)
        if (SameName(other, name)) return true;
    for (const Bound& b : kBound)
        if (SameName(b.name, name) && b.answer != reinterpret_cast<const void*>(&RunGetProcAddress))
            return true;
    return false;
}

// "GetTickCount, ... and QueryPerformanceFrequency of KERNEL32.dll; time, _time64 and clock of msvcrt.dll"
std::string BoundList() {
    std::string list;
    std::size_t i = 0;
    const std::size_t count = sizeof kBound / sizeof kBound[0];
    while (i < count) {
        std::size_t end = i;
        while (end < count && SameDll(kBound[end].dll, kBound[i].dll)) ++end;
        std::vector<const char*> names;
        for (std::size_t k = i; k < end; ++k)
            if (kBound[k].answer != reinterpret_cast<const void*>(&RunGetProcAddress))
                names.push_back(kBound[k].name);
        if (!names.empty() && !list.empty()) list += "; ";
        for (std::size_t k = 0; k < names.size(); ++k)
            list += std::string(k == 0 ? "" : k + 1 == names.size() ? " and " : ", ") + names[k];
        if (!names.empty()) list += std::string(" of ") + kBound[i].dll;
        i = end;
    }
    return list;
}

// The run cannot go on: `what` the plug-in did, and what to do instead.
void Stop(const std::string& what, const char* instead) {
    World* w = CurrentWorld();
    if (w && w->stopped.empty())
        w->stopped = "the plug-in " + what +
                     ", which the simulator cannot set to the run's time, so the run stops rather than play "
                     "on this machine's clock; " +
                     instead + " (" + BoundList() + ")";
}

constexpr const char* kImportOne = "read the time through one of the functions the simulator binds";

FARPROC WINAPI RunGetProcAddress(HMODULE module, LPCSTR name) {
    // A name, not an ordinal: an ordinal is below 65536.
    if (reinterpret_cast<uintptr_t>(name) > 0xFFFF && IsClock(name)) {
        Stop(std::string("asks GetProcAddress for ") + name + ", a clock",
             "import the time function instead, one of those the simulator binds");
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return GetProcAddress(module, name);
}

// An unbound clock the plug-in imports answers nothing until the run stops: 0, and no out value.
uint64_t Refused() { return 0; }

// ---- The loader's notification ----

struct LoaderText { // the loader's counted UTF-16 text
    USHORT bytes;
    USHORT room;
    PWSTR text;
};
struct LoadedData {
    ULONG flags;
    const LoaderText* fullName;
    const LoaderText* baseName;
    void* base;
    ULONG size;
};
using Listener = void(NTAPI*)(ULONG reason, const LoadedData* data, void* context);
using Register = LONG(NTAPI*)(ULONG flags, Listener listener, void* context, void** cookie);
using Unregister = LONG(NTAPI*)(void* cookie);
constexpr ULONG kLoaded = 1;

// The load being watched: the full path expected, and the libraries bound in it (their bases).
struct Watch {
    wchar_t path[MAX_PATH * 2] = {};
    std::vector<void*> bound;
};
Watch watch;

void Rebind(IMAGE_THUNK_DATA64* slot, const void* answer) {
    DWORD old = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) {
        Stop("imports a clock whose import slot the simulator cannot write", kImportOne);
        return;
    }
    slot->u1.Function = reinterpret_cast<ULONGLONG>(answer);
    VirtualProtect(slot, sizeof *slot, old, &old);
}

// The name of an import made by ordinal: the clock whose address the loader put in its slot.
const char* NameByAddress(const char* dll, ULONGLONG address) {
    HMODULE module = GetModuleHandleA(dll);
    if (!module) return nullptr;
    auto at = [&](const char* name) {
        return reinterpret_cast<ULONGLONG>(reinterpret_cast<void*>(GetProcAddress(module, name))) == address;
    };
    for (const Bound& b : kBound)
        if (at(b.name)) return b.name;
    for (const char* other : kOtherClocks)
        if (at(other)) return other;
    return nullptr;
}

void BindImports(unsigned char* base) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (table.VirtualAddress == 0) return;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + table.VirtualAddress); d->Name;
         ++d) {
        const char* dll = reinterpret_cast<const char*>(base + d->Name);
        if (d->OriginalFirstThunk == 0) {
            Stop(std::string("imports from ") + dll + " without a table of names, so any clock among them",
                 "link it with its import names kept (as mingw and MSVC do by default)");
            continue;
        }
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA64*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA64*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            const char* name =
                IMAGE_SNAP_BY_ORDINAL64(names->u1.Ordinal)
                    ? NameByAddress(dll, slots->u1.Function)
                    : reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData)->Name;
            if (name == nullptr) continue;
            const Bound* bound = nullptr;
            for (const Bound& b : kBound)
                if (SameName(b.name, name) && SameDll(b.dll, dll)) bound = &b;
            if (bound) {
                Rebind(slots, bound->answer);
            } else if (IsClock(name)) {
                Stop(std::string("reads the clock through ") + dll + "!" + name, kImportOne);
                Rebind(slots, reinterpret_cast<const void*>(&Refused));
            }
        }
    }
}

bool SamePath(const LoaderText& a, const wchar_t* b) {
    const int units = a.bytes / 2;
    return lstrlenW(b) == units && CompareStringOrdinal(a.text, units, b, units, TRUE) == CSTR_EQUAL;
}

void NTAPI OnLoaded(ULONG reason, const LoadedData* data, void*) {
    if (reason != kLoaded || data == nullptr || data->fullName == nullptr) return;
    if (!SamePath(*data->fullName, watch.path)) return;
    BindImports(static_cast<unsigned char*>(data->base));
    watch.bound.push_back(data->base);
}

} // namespace

HMODULE LoadWithRunClock(World& world, const wchar_t* path) {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto listen = reinterpret_cast<Register>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "LdrRegisterDllNotification")));
    auto stop = reinterpret_cast<Unregister>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "LdrUnregisterDllNotification")));
    void* cookie = nullptr;
    if (!listen || !stop || listen(0, &OnLoaded, nullptr, &cookie) != 0) {
        world.stopped =
            "the substitute host cannot watch the plug-in's load (no loader notification), so it "
            "cannot bind the plug-in's clock to the run's time; the run stops rather than play on "
            "this machine's clock";
        return nullptr;
    }
    watch.bound.clear();
    const DWORD got = GetFullPathNameW(path, MAX_PATH * 2, watch.path, nullptr);
    if (got == 0 || got >= MAX_PATH * 2) watch.path[0] = L'\0';
    HMODULE module = LoadLibraryW(path);
    stop(cookie);
    watch.path[0] = L'\0';
    bool seen = false;
    for (void* base : watch.bound) seen = seen || base == module;
    if (module && !seen && world.stopped.empty())
        world.stopped =
            "the substitute host did not see the plug-in's load, so it could not bind the plug-in's "
            "clock to the run's time; the run stops rather than play on this machine's clock";
    return module;
}

} // namespace sim
