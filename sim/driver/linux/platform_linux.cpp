// The machine door on Linux: the simulated millisecond counter and our own profile reader. The log
// and path calls count as host code: what they allocate is the host's, not the plug-in's.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "config/profile_reader.h"
#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/plugin.h"
#include "host/platform.h"

namespace orv {

namespace {

// Windows paths as the plug-in names them, with '/' for '\' and without a leading ".\".
std::string Local(const char* path) {
    std::string local(path);
    for (char& c : local)
        if (c == '\\') c = '/';
    if (local.rfind("./", 0) == 0) local.erase(0, 2);
    return local;
}

bool Copy(const std::string& s, char* out, std::size_t size) {
    if (s.size() + 1 > size) return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

} // namespace

uint32_t platform::TickMs() { return sim::TickMs(); }

int32_t platform::ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    sim::HostScope host;
    return ReadProfileInt(section, key, fallback, Local(path).c_str());
}

std::size_t platform::ProfileText(const char* section, const char* key, char* out, std::size_t size,
                                  const char* path) {
    sim::HostScope host;
    return ReadProfileText(section, key, out, size, Local(path).c_str());
}

bool platform::FullPath(const char* path, char* out, std::size_t size) {
    sim::HostScope host;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return false;
    return Copy(std::string(cwd) + "/" + Local(path), out, size);
}

bool platform::FileReadable(const char* path) {
    sim::HostScope host;
    std::FILE* f = std::fopen(Local(path).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// The paths the plug-in opens are the ones this door built, already in Linux form.
std::FILE* platform::OpenRead(const char* path) {
    sim::HostScope host;
    return std::fopen(path, "rb");
}

bool platform::HostPath(char* out, std::size_t size) {
    sim::HostScope host;
    return Copy("the substitute host, in-process", out, size);
}

// In-process there is one copy of the plug-in, linked in: it always runs.
bool platform::ClaimProcess(char*, std::size_t) { return true; }
void platform::ReleaseProcess() {}

uint64_t platform::FileStamp(const char* path) {
    sim::HostScope host;
    struct stat s;
    if (stat(Local(path).c_str(), &s) != 0 || !S_ISREG(s.st_mode)) return 0;
    const uint64_t stamp = uint64_t(s.st_mtim.tv_sec) * 1000000000u + uint64_t(s.st_mtim.tv_nsec);
    return stamp != 0 ? stamp : 1;
}

// In-process the plug-in's folder is the game folder, the current directory, unless the run names one.
bool platform::PluginPath(const char* name, char* out, std::size_t size) {
    sim::HostScope host;
    std::string folder = sim::PluginFolder();
    if (folder.empty()) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        folder = cwd;
    }
    if (folder.back() != '/') folder += '/';
    return Copy(folder + Local(name), out, size);
}

bool platform::WriteLog(const char* text, std::size_t size) {
    sim::HostScope host;
    char path[4096];
    if (!PluginPath("Orv.log", path, sizeof path)) return false;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(text, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

} // namespace orv
