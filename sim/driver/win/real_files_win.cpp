// The machine door of orv-sim.exe over the real files: the plug-in's own Windows binding for every
// file and profile call, so the answers are the game's; the plug-in's folder, the tick, the clock and
// the claim are the current world's, as on Linux (the binding would name the folder of orv-sim.exe).
#include <windows.h>

#include <cstring>
#include <string>

#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/machine.h"
#include "driver/world.h"
#include "host/win/host_binding.h"

namespace sim {

namespace {

using orv::platform::Claim;
using orv::platform::Fault;

const orv::platform::Door& Binding() { return orv::win::MachineDoor(); }

bool Copy(const std::string& s, char* out, std::size_t size) {
    if (s.size() + 1 > size) return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

std::string CurrentFolder() {
    wchar_t wide[MAX_PATH * 2];
    const DWORD units = GetCurrentDirectoryW(MAX_PATH * 2, wide);
    if (units == 0 || units >= MAX_PATH * 2) return std::string();
    char utf8[MAX_PATH * 6];
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(units), utf8, sizeof utf8, nullptr, nullptr);
    return std::string(utf8, bytes > 0 ? static_cast<std::size_t>(bytes) : 0);
}

uint32_t Tick() {
    const World* world = CurrentWorld();
    return world ? world->tickMs.load(std::memory_order_relaxed) : 0;
}

void LocalTime(orv::platform::LocalTime& out) { LocalTimeNow(out); }

int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return Binding().profileInt(section, key, fallback, path);
}
std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size, const char* path) {
    return Binding().profileText(section, key, out, size, path);
}
bool FullPath(const char* path, char* out, std::size_t size) { return Binding().fullPath(path, out, size); }
uint64_t FileStamp(const char* path) { return Binding().fileStamp(path); }
orv::platform::File OpenRead(const char* path, uint64_t* size, Fault* why) {
    return Binding().openRead(path, size, why);
}
int64_t Read(orv::platform::File file, void* out, std::size_t size) {
    return Binding().read(file, out, size);
}
void Close(orv::platform::File file) { Binding().close(file); }
Fault WriteText(const char* path, const char* text, std::size_t size) {
    return Binding().writeText(path, text, size);
}

// The plug-in's folder is the game folder, the current directory, unless the world names one; its
// file there is Orv.asi.
bool PluginPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    const World* world = CurrentWorld();
    std::string folder = world ? world->files.pluginFolder : std::string();
    if (folder.empty()) folder = CurrentFolder();
    if (folder.empty()) return false;
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return Copy(folder + (name ? name : "Orv.asi"), out, size);
}

bool TempPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    const World* world = CurrentWorld();
    if (world == nullptr || world->files.tempFolder.empty()) return false;
    const std::string& folder = world->files.tempFolder;
    const char last = folder.back();
    return Copy(folder + (last == '\\' || last == '/' ? "" : "\\") + name, out, size);
}

bool HostPath(char* out, std::size_t size) {
    HostScope host;
    return Copy("the substitute host, in-process", out, size);
}

// One copy of the plug-in in the simulator's own reads: it always runs.
Claim ClaimProcess(char*, std::size_t) { return Claim::Claimed; }
void ReleaseProcess() {}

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

} // namespace sim
