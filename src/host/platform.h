// The second small door: what the plug-in needs of the machine rather than of the game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace orv::platform {

// Every path is UTF-8, relative to the current directory or full; on Windows each call hands it to
// the system as UTF-16, so any folder name the file system takes serves.

// Milliseconds since the machine started, wrapping after 2^32 (GetTickCount on Windows).
uint32_t TickMs();

// The integer value of `key` in `section` of the profile file `path`, or `fallback`,
// exactly as GetPrivateProfileIntW gives it.
int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

// The text of `key` in `section` of the profile file `path` ("" when there is none), NUL-terminated
// in `out` and cut to it (at a whole character), as GetPrivateProfileStringW gives it, in UTF-8;
// returns its length in bytes.
std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size, const char* path);

// `path` made absolute against the current directory, NUL-terminated in `out`; false when it does
// not fit (GetFullPathNameW on Windows).
bool FullPath(const char* path, char* out, std::size_t size);

// Whether the file at `path` (relative to the current directory) exists and can be opened.
bool FileReadable(const char* path);

// The file at `path` opened for reading its bytes (binary mode: text mode on Windows would end it at
// a byte 0x1A), or null when it cannot be; the caller closes it with std::fclose.
std::FILE* OpenRead(const char* path);

// When the file at `path` was last written, in the file system's own units; 0 when there is no such
// file. Only compared with an earlier answer, so any unit that grows with time serves.
uint64_t FileStamp(const char* path);

// The full path of `name` (a relative path, '\\' between its parts) in the folder that holds the
// plug-in's own file; false when it does not fit.
bool PluginPath(const char* name, char* out, std::size_t size);

// The full path of the script host library this process runs, or false when there is none.
bool HostPath(char* out, std::size_t size);

// Makes this copy of the library the one that runs in this process; false when another copy already
// is, with that copy's full path (UTF-8, NUL-terminated, cut to fit) in `holder`.
bool ClaimProcess(char* holder, std::size_t size);
// Gives the process up again, so that a copy loaded later may run; only the copy that claimed it.
void ReleaseProcess();

// Replaces the plug-in's log file beside the library with `text`; false when it cannot be written.
bool WriteLog(const char* text, std::size_t size);

} // namespace orv::platform
