#include <windows.h>

#include "host/win/host_binding.h"

namespace orv {

namespace {

// Paths are UTF-8 inside the plug-in and UTF-16 at every Windows call, so a game folder whose name
// the system's ANSI code page cannot spell is found as any other.
constexpr int kWideChars = MAX_PATH * 2;

struct Wide {
    wchar_t text[kWideChars];
    explicit Wide(const char* utf8) {
        if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text, kWideChars) == 0) text[0] = L'\0';
    }
};

// `units` UTF-16 units of `text` as UTF-8, NUL-terminated in `out`: the bytes written, or -1 when they
// do not fit. With `cut`, the text is cut to what fits, at a whole character.
int Narrow(const wchar_t* text, int units, char* out, std::size_t size, bool cut) {
    if (size == 0) return -1;
    const int room = size - 1 > 0x7fffffff ? 0x7fffffff : static_cast<int>(size - 1);
    int got = 0;
    while (units > 0 &&
           (got = WideCharToMultiByte(CP_UTF8, 0, text, units, out, room, nullptr, nullptr)) == 0) {
        if (!cut) return -1;
        --units;
        if (units > 0 && text[units - 1] >= 0xD800 && text[units - 1] < 0xDC00) --units; // half a pair
    }
    out[got] = '\0';
    return got;
}

using platform::Fault;

// What the last failed call of this thread says, in the door's words; `path` tells a folder in the
// file's place from a file the user may not open.
Fault LastFault(const wchar_t* path) {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return Fault::Missing;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Fault::Held;
    case ERROR_ACCESS_DENIED: {
        const DWORD attributes = GetFileAttributesW(path);
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)
                   ? Fault::Folder
                   : Fault::Denied;
    }
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Fault::NoRoom;
    default:
        return Fault::Failed;
    }
}

uint32_t TickMs() { return GetTickCount(); }

void LocalTime(platform::LocalTime& out) {
    SYSTEMTIME t;
    GetLocalTime(&t);
    out = {{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond}};
}

int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return static_cast<int32_t>(
        GetPrivateProfileIntW(Wide(section).text, Wide(key).text, fallback, Wide(path).text));
}

std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size, const char* path) {
    if (size == 0) return 0;
    wchar_t text[kWideChars];
    const DWORD units =
        GetPrivateProfileStringW(Wide(section).text, Wide(key).text, L"", text,
                                 size < kWideChars ? static_cast<DWORD>(size) : kWideChars, Wide(path).text);
    return static_cast<std::size_t>(Narrow(text, static_cast<int>(units), out, size, true));
}

bool FullPath(const char* path, char* out, std::size_t size) {
    wchar_t full[kWideChars];
    const DWORD got = GetFullPathNameW(Wide(path).text, kWideChars, full, nullptr);
    return got > 0 && got < kWideChars && Narrow(full, static_cast<int>(got), out, size, false) >= 0;
}

platform::File OpenRead(const char* path, uint64_t* size, Fault* why) {
    const Wide wide(path);
    HANDLE file = CreateFileW(wide.text, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *why = LastFault(wide.text);
        return nullptr;
    }
    LARGE_INTEGER bytes;
    *size = GetFileSizeEx(file, &bytes) ? static_cast<uint64_t>(bytes.QuadPart) : 0;
    return file;
}

int64_t Read(platform::File file, void* out, std::size_t size) {
    DWORD got = 0;
    const DWORD ask = size < 0x40000000 ? static_cast<DWORD>(size) : 0x40000000;
    return ReadFile(static_cast<HANDLE>(file), out, ask, &got, nullptr) ? int64_t{got} : -1;
}

void Close(platform::File file) { CloseHandle(static_cast<HANDLE>(file)); }

bool HostPath(char* out, std::size_t size) {
    HMODULE host = GetModuleHandleA("ScriptHookRDR2.dll");
    if (host == nullptr) return false;
    wchar_t path[kWideChars];
    const DWORD got = GetModuleFileNameW(host, path, kWideChars);
    return got > 0 && got < kWideChars && Narrow(path, static_cast<int>(got), out, size, false) >= 0;
}

// The claim on the process: a named mapping, one per process, holding the full path of the copy
// that made it. Its name exists for as long as that copy holds the handle.
HANDLE claim = nullptr;
constexpr DWORD kClaimChars = MAX_PATH * 2;

HMODULE ThisModule() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisModule), &self);
    return self;
}

platform::Claim ClaimProcess(char* holder, std::size_t size) {
    wchar_t name[48] = L"Local\\Orv.running.";
    DWORD id = GetCurrentProcessId();
    std::size_t at = 0;
    while (name[at] != L'\0') ++at;
    wchar_t digits[12];
    std::size_t n = 0;
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + id % 10);
        id /= 10;
    } while (id != 0);
    while (n > 0) name[at++] = digits[--n];
    name[at] = L'\0';

    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        kClaimChars * sizeof(wchar_t), name);
    if (mapping == nullptr) return platform::Claim::Unavailable;
    const bool first = GetLastError() != ERROR_ALREADY_EXISTS;
    auto* path = static_cast<wchar_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (first) {
        if (path != nullptr) {
            const DWORD got = GetModuleFileNameW(ThisModule(), path, kClaimChars);
            if (got == 0 || got >= kClaimChars) path[0] = L'\0';
            UnmapViewOfFile(path);
        }
        claim = mapping;
        return platform::Claim::Claimed;
    }
    if (size > 0) holder[0] = '\0';
    if (path != nullptr) {
        path[kClaimChars - 1] = L'\0';
        // Cut to fit; the last byte stays the NUL.
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, path, -1, holder, static_cast<int>(size), nullptr, nullptr);
        if (bytes == 0 && size > 0) holder[size - 1] = '\0';
        UnmapViewOfFile(path);
    }
    CloseHandle(mapping);
    return platform::Claim::HeldByOther;
}

void ReleaseProcess() {
    if (claim != nullptr) CloseHandle(claim);
    claim = nullptr;
}

uint64_t FileStamp(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Wide(path).text, GetFileExInfoStandard, &data)) return 0;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
    const uint64_t stamp =
        uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime;
    return stamp != 0 ? stamp : 1; // a file of time 0 is still a file
}

// `name` after the first `length` units of `folder` (which end with a separator), as UTF-8 in `out`.
bool InFolder(const wchar_t* folder, DWORD length, const char* name, char* out, std::size_t size) {
    const int n = Narrow(folder, static_cast<int>(length), out, size, false);
    if (n < 0) return false;
    std::size_t at = static_cast<std::size_t>(n);
    for (; *name != '\0'; ++name) {
        if (at + 1 >= size) return false;
        out[at++] = *name;
    }
    out[at] = '\0';
    return true;
}

bool PluginPath(const char* name, char* out, std::size_t size) {
    // The folder of this library: the module that holds this very function.
    wchar_t self[kWideChars];
    DWORD length = GetModuleFileNameW(ThisModule(), self, kWideChars);
    if (length == 0 || length >= kWideChars) return false;
    if (name == nullptr)
        name = ""; // the file itself
    else
        while (length > 0 && self[length - 1] != L'\\' && self[length - 1] != L'/') --length;
    return InFolder(self, length, name, out, size);
}

bool TempPath(const char* name, char* out, std::size_t size) {
    wchar_t folder[kWideChars];
    const DWORD length = GetTempPathW(kWideChars, folder);
    return length > 0 && length < kWideChars && InFolder(folder, length, name, out, size);
}

Fault WriteText(const char* path, const char* text, std::size_t size) {
    const Wide wide(path);
    HANDLE file = CreateFileW(wide.text, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastFault(wide.text);
    // Windows line ends, so that every editor a player may open it with shows the lines.
    const auto put = [&](const char* bytes, DWORD part) {
        DWORD written = 0;
        if (!WriteFile(file, bytes, part, &written, nullptr)) return LastFault(wide.text);
        return written == part ? Fault::None : Fault::NoRoom; // stopped short: the disk is full
    };
    Fault fault = Fault::None;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= size && fault == Fault::None; ++i) {
        if (i < size && text[i] != '\n') continue;
        fault = put(text + from, static_cast<DWORD>(i - from));
        if (fault == Fault::None && i < size) fault = put("\r\n", 2);
        from = i + 1;
    }
    CloseHandle(file);
    return fault;
}

constexpr platform::Door kDoor = {
    TickMs, LocalTime,  ProfileInt, ProfileText, FullPath,     FileStamp,      OpenRead,  Read,
    Close,  PluginPath, TempPath,   HostPath,    ClaimProcess, ReleaseProcess, WriteText,
};

} // namespace

const platform::Door& win::MachineDoor() { return kDoor; }

} // namespace orv
