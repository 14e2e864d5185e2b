#include <windows.h>

#include "host/platform.h"

namespace orv {

uint32_t platform::TickMs() { return GetTickCount(); }

int32_t platform::ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return static_cast<int32_t>(GetPrivateProfileIntA(section, key, fallback, path));
}

std::size_t platform::ProfileText(const char* section, const char* key, char* out, std::size_t size,
                                  const char* path) {
    return GetPrivateProfileStringA(section, key, "", out, static_cast<DWORD>(size), path);
}

bool platform::FullPath(const char* path, char* out, std::size_t size) {
    const DWORD got = GetFullPathNameA(path, static_cast<DWORD>(size), out, nullptr);
    return got > 0 && got < size;
}

bool platform::FileReadable(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool platform::HostPath(char* out, std::size_t size) {
    HMODULE host = GetModuleHandleA("ScriptHookRDR2.dll");
    if (host == nullptr) return false;
    const DWORD got = GetModuleFileNameA(host, out, static_cast<DWORD>(size));
    return got > 0 && got < size;
}

namespace {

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

} // namespace

bool platform::ClaimProcess(char* holder, std::size_t size) {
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
    if (mapping == nullptr) return true; // no claim can be made: run, as a lone copy would
    const bool first = GetLastError() != ERROR_ALREADY_EXISTS;
    auto* path = static_cast<wchar_t*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    if (first) {
        if (path != nullptr) {
            const DWORD got = GetModuleFileNameW(ThisModule(), path, kClaimChars);
            if (got == 0 || got >= kClaimChars) path[0] = L'\0';
            UnmapViewOfFile(path);
        }
        claim = mapping;
        return true;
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
    return false;
}

void platform::ReleaseProcess() {
    if (claim != nullptr) CloseHandle(claim);
    claim = nullptr;
}

uint64_t platform::FileStamp(const char* path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
    const uint64_t stamp =
        uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime;
    return stamp != 0 ? stamp : 1; // a file of time 0 is still a file
}

bool platform::PluginPath(const char* name, char* out, std::size_t size) {
    // The folder of this library: the module that holds this very function.
    const DWORD capacity = size > MAX_PATH ? MAX_PATH : static_cast<DWORD>(size);
    DWORD length = GetModuleFileNameA(ThisModule(), out, capacity);
    if (length == 0 || length >= capacity) return false;
    while (length > 0 && out[length - 1] != '\\' && out[length - 1] != '/') --length;
    for (; *name != '\0'; ++name) {
        if (length + 1 >= size) return false;
        out[length++] = *name;
    }
    out[length] = '\0';
    return true;
}

bool platform::WriteLog(const char* text, std::size_t size) {
    char path[MAX_PATH + 16];
    if (!PluginPath("Orv.log", path, sizeof path)) return false;

    HANDLE file = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    // Windows line ends, so that every editor a player may open it with shows the lines.
    bool ok = true;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= size && ok; ++i) {
        if (i < size && text[i] != '\n') continue;
        DWORD written = 0;
        const DWORD part = static_cast<DWORD>(i - from);
        ok = WriteFile(file, text + from, part, &written, nullptr) && written == part;
        if (ok && i < size) ok = WriteFile(file, "\r\n", 2, &written, nullptr) && written == 2;
        from = i + 1;
    }
    CloseHandle(file);
    return ok;
}

} // namespace orv
