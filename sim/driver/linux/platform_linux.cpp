// The machine door on Linux over the real files: the current world's millisecond counter and plug-in
// folder, and our own profile reader. Every call counts as host code: what it allocates is the
// host's, not the plug-in's.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/letter_case.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/profile_reader.h"
#include "driver/world.h"

namespace sim {

namespace {

using orv::platform::Claim;
using orv::platform::Fault;

// Windows paths as the plug-in names them, with '/' for '\' and without a leading ".\".
std::string Local(const char* path) {
    std::string local(path);
    for (char& c : local)
        if (c == '\\') c = '/';
    if (local.rfind("./", 0) == 0) local.erase(0, 2);
    return local;
}

// The file the plug-in means: on Windows names match in any letter case, so where the exact name is
// missing the one that differs only in case serves (driver/letter_case.h).
std::string Found(const char* path) { return FindInAnyCase(Local(path)); }

bool Copy(const std::string& s, char* out, std::size_t size) {
    if (s.size() + 1 > size) return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

Fault FaultOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Fault::Missing;
    case EISDIR:
        return Fault::Folder;
    case EACCES:
    case EPERM:
    case EROFS:
        return Fault::Denied;
    case ENOSPC:
    case EDQUOT:
        return Fault::NoRoom;
    default:
        return Fault::Failed;
    }
}

uint32_t Tick() {
    const World* world = CurrentWorld();
    return world ? world->tickMs.load(std::memory_order_relaxed) : 0;
}

void LocalTime(orv::platform::LocalTime& out) { LocalTimeNow(out); }

// Whether another program holds the file: then no one else can open it.
bool Held(const char* path) {
    const World* world = CurrentWorld();
    if (world == nullptr || world->files.held.empty()) return false;
    const std::string key = HeldKey(Local(path));
    for (const auto& h : world->files.held)
        if (h.first == key) return true;
    return false;
}

int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    HostScope host;
    if (Held(path)) return fallback;
    return orv::ReadProfileInt(section, key, fallback, Found(path).c_str());
}

std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size, const char* path) {
    HostScope host;
    if (Held(path)) {
        if (size > 0) out[0] = '\0';
        return 0;
    }
    return orv::ReadProfileText(section, key, out, size, Found(path).c_str());
}

bool FullPath(const char* path, char* out, std::size_t size) {
    sim::HostScope host;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return false;
    return Copy(FindInAnyCase(std::string(cwd) + "/" + Local(path)), out, size);
}

// As fopen opens them: a folder opens too, and then reads nothing.
orv::platform::File OpenRead(const char* path, uint64_t* size, Fault* why) {
    HostScope host;
    if (Held(path)) {
        *why = Fault::Held;
        return nullptr;
    }
    std::FILE* f = std::fopen(Found(path).c_str(), "rb");
    if (!f) {
        *why = FaultOf(errno);
        return nullptr;
    }
    struct stat s;
    if (fstat(fileno(f), &s) == 0 && S_ISDIR(s.st_mode)) { // Windows opens no folder as a file
        std::fclose(f);
        *why = Fault::Folder;
        return nullptr;
    }
    *size = fstat(fileno(f), &s) == 0 && S_ISREG(s.st_mode) ? uint64_t(s.st_size) : 0;
    return f;
}

int64_t Read(orv::platform::File file, void* out, std::size_t size) {
    HostScope host;
    auto* f = static_cast<std::FILE*>(file);
    const std::size_t got = std::fread(out, 1, size, f);
    return got == 0 && std::ferror(f) ? -1 : int64_t(got);
}

void Close(orv::platform::File file) {
    HostScope host;
    std::fclose(static_cast<std::FILE*>(file));
}

bool HostPath(char* out, std::size_t size) {
    HostScope host;
    return Copy("the substitute host, in-process", out, size);
}

// In-process there is one copy of the plug-in, linked in: it always runs.
Claim ClaimProcess(char*, std::size_t) { return Claim::Claimed; }
void ReleaseProcess() {}

uint64_t FileStamp(const char* path) {
    HostScope host;
    struct stat s;
    if (stat(Found(path).c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return 0;
    const uint64_t stamp = uint64_t(s.st_mtim.tv_sec) * 1000000000u + uint64_t(s.st_mtim.tv_nsec);
    return stamp != 0 ? stamp : 1;
}

// In-process the plug-in's folder is the game folder, the current directory, unless the run names one.
// It has no file of its own there: asked for itself, it is the plug-in built in, with that folder.
bool PluginPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    const World* world = CurrentWorld();
    std::string folder = world ? world->files.pluginFolder : std::string();
    if (folder.empty()) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        folder = cwd;
    }
    if (name == nullptr) return Copy("built into orv-sim (no Orv.asi file), its folder " + folder, out, size);
    if (folder.back() != '/') folder += '/';
    return Copy(FindInAnyCase(folder + Local(name)), out, size);
}

bool TempPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    const World* world = CurrentWorld();
    if (world == nullptr || world->files.tempFolder.empty()) return false;
    const std::string& folder = world->files.tempFolder;
    return Copy(FindInAnyCase(folder + (folder.back() == '/' ? "" : "/") + Local(name)), out, size);
}

Fault WriteText(const char* path, const char* text, std::size_t size) {
    HostScope host;
    if (Held(path)) return Fault::Held;
    std::FILE* f = std::fopen(Found(path).c_str(), "wb");
    if (!f) return FaultOf(errno);
    const bool whole = std::fwrite(text, 1, size, f) == size;
    const int error = errno;
    if (std::fclose(f) != 0 || !whole) return FaultOf(whole ? errno : error);
    return Fault::None;
}

constexpr orv::platform::Door kRealFiles = {
    Tick,  LocalTime,  ProfileInt, ProfileText, FullPath,     FileStamp,      OpenRead,  Read,
    Close, PluginPath, TempPath,   HostPath,    ClaimProcess, ReleaseProcess, WriteText,
};

} // namespace

const orv::platform::Door& RealFilesDoor() { return kRealFiles; }

void SetMachine(World& world, const orv::platform::Door& door) {
    world.files.machine = &door;
    orv::platform::OpenDoor(door);
}

void LetGoOfHeldFiles(World& world) { world.files.held.clear(); }

// In-process a hold is noted, and the real files' door answers as Windows would.
bool HoldFile(World& world, const std::string& path, bool hold, std::string& error) {
    if (world.files.machine == &MemoryFilesDoor())
        return HoldMemoryFile(world.files.memory, path, hold, error);
    std::error_code ec;
    if (hold && !std::filesystem::is_regular_file(path, ec)) {
        error = "no file " + path + " to hold";
        return false;
    }
    const std::string key = HeldKey(std::filesystem::absolute(path, ec).string());
    auto& held = world.files.held;
    held.erase(std::remove_if(held.begin(), held.end(), [&](const auto& h) { return h.first == key; }),
               held.end());
    if (hold) held.emplace_back(key, nullptr);
    return true;
}

} // namespace sim
