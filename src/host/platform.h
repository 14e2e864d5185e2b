// The second small door: what the plug-in needs of the machine rather than of the game. Like the host
// door it is one record of functions, handed to the plug-in by its load step before it registers
// anything and never changed while it is loaded (the keyboard handler reads the tick through it on
// any thread). The Windows binding fills it from the Windows API; the substitute host from the real
// files or from a file system of its own that can say no on demand.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv::platform {

// Every path is UTF-8, relative to the current directory or full; on Windows each call hands it to
// the system as UTF-16, so any folder name the file system takes serves.

// Why a file could not be opened, read or written.
enum class Fault : uint8_t {
    None,
    Missing, // no such file (or it went between a look and an open)
    Held,    // another program holds it open without sharing
    Folder,  // a folder stands where the file should be
    Denied,  // the folder or file may not be read or written by this user
    NoRoom,  // a write stopped short: no room left on the disk
    Failed,  // a read or write failed halfway, or anything else
    Changed, // not the door's: a reader found the file written while it read it
};

// A moment of the local clock, as the player's own calendar and watch show it: the year, month (1 to
// 12), day, hour, minute and second, in the order the log writes them.
struct LocalTime {
    uint16_t parts[6];
};

// A file open for reading; null: none.
using File = void*;

// The claim on the process: this copy runs, another copy already does, or no claim can be made.
enum class Claim : uint8_t { Claimed, HeldByOther, Unavailable };

struct Door {
    // Milliseconds since the machine started, wrapping after 2^32 (GetTickCount on Windows).
    uint32_t (*tickMs)();
    // The local date and time now (GetLocalTime on Windows); read when Orv.log is written, never in a
    // frame.
    void (*localTime)(LocalTime& out);
    // The integer value of `key` in `section` of the profile file `path`, or `fallback`, exactly as
    // GetPrivateProfileIntW gives it.
    int32_t (*profileInt)(const char* section, const char* key, int32_t fallback, const char* path);
    // The text of `key` in `section` of the profile file `path` ("" when there is none),
    // NUL-terminated in `out` and cut to it (at a whole character), as GetPrivateProfileStringW gives
    // it, in UTF-8; returns its length in bytes.
    std::size_t (*profileText)(const char* section, const char* key, char* out, std::size_t size,
                               const char* path);
    // `path` made absolute against the current directory, NUL-terminated in `out`; false when it does
    // not fit (GetFullPathNameW on Windows).
    bool (*fullPath)(const char* path, char* out, std::size_t size);
    // When the file at `path` was last written, in the file system's own units; 0 when there is no
    // such file (a folder is none). Only compared with an earlier answer.
    uint64_t (*fileStamp)(const char* path);
    // The file at `path` opened for reading its bytes, sharing it with readers and writers, with its
    // size; null and why when it cannot be.
    File (*openRead)(const char* path, uint64_t* size, Fault* why);
    // Up to `size` bytes of `file` into `out`: the count read, 0 at its end, -1 when the read failed.
    int64_t (*read)(File file, void* out, std::size_t size);
    void (*close)(File file);
    // The full path of `name` (a relative path, '\\' between its parts) in the folder that holds the
    // plug-in's own file; with a null `name`, that file's own full path, under whatever name the
    // player gave it. False when it does not fit.
    bool (*pluginPath)(const char* name, char* out, std::size_t size);
    // The full path of `name` in the user's folder for temporary files; false when there is none.
    bool (*tempPath)(const char* name, char* out, std::size_t size);
    // The full path of the script host library this process runs, or false when there is none.
    bool (*hostPath)(char* out, std::size_t size);
    // Makes this copy of the library the one that runs in this process. HeldByOther puts that copy's
    // full path (UTF-8, NUL-terminated, cut to fit) in `holder`.
    Claim (*claimProcess)(char* holder, std::size_t size);
    // Gives the process up again, so that a copy loaded later may run; only the copy that claimed it.
    void (*releaseProcess)();
    // Replaces the file at `path` with `text` (Windows line ends on Windows): Fault::None when the
    // whole text was written.
    Fault (*writeText)(const char* path, const char* text, std::size_t size);
};

// The plug-in calls through the door it was last handed, which must outlive its use.
void OpenDoor(const Door& door);

// The door opened last; the calls below go through it, each one jump.
extern const Door* door;

inline uint32_t TickMs() { return door->tickMs(); }
inline void LocalNow(LocalTime& out) { door->localTime(out); }
inline int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return door->profileInt(section, key, fallback, path);
}
inline std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size,
                               const char* path) {
    return door->profileText(section, key, out, size, path);
}
inline bool FullPath(const char* path, char* out, std::size_t size) {
    return door->fullPath(path, out, size);
}
inline uint64_t FileStamp(const char* path) { return door->fileStamp(path); }
inline File OpenRead(const char* path, uint64_t* size, Fault* why) { return door->openRead(path, size, why); }
inline int64_t Read(File file, void* out, std::size_t size) { return door->read(file, out, size); }
inline void Close(File file) { door->close(file); }
inline bool PluginPath(const char* name, char* out, std::size_t size) {
    return door->pluginPath(name, out, size);
}
inline bool TempPath(const char* name, char* out, std::size_t size) {
    return door->tempPath(name, out, size);
}
inline bool HostPath(char* out, std::size_t size) { return door->hostPath(out, size); }
inline Claim ClaimProcess(char* holder, std::size_t size) { return door->claimProcess(holder, size); }
inline void ReleaseProcess() { door->releaseProcess(); }
inline Fault WriteText(const char* path, const char* text, std::size_t size) {
    return door->writeText(path, text, size);
}

// The file at `path` opened for reading, or null; for a caller that needs neither size nor fault.
File OpenRead(const char* path);

} // namespace orv::platform
