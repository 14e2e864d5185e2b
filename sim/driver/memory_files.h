// A file system of the substitute host's own, in memory: a tree of byte strings with time stamps, names
// compared in any letter case as Windows compares them, and the faults a player's machine shows on
// demand: a file held by another program, a read that fails or ends short halfway, a folder where a
// file should be or that may not be written, a disk with no room left, a file that vanishes, is
// rewritten or moves its stamp at the very moment the plug-in reaches for it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/platform.h"

namespace sim {

struct MemoryNode {
    std::string name; // its full path in the letters it was first written with; "" where none was given
    std::string bytes;
    uint64_t stamp = 0;      // the last write, in the file system's units; never 0 for a file
    bool folder = false;     // a folder: it reads as no file and cannot be written over
    bool held = false;       // another program holds it open without sharing
    bool denied = false;     // a folder whose files this user may not write, or a file not to be opened
    int64_t failAfter = -1;  // a read fails once this many bytes were read through one handle
    int64_t shortAfter = -1; // reads end, as at the end of the file, after this many bytes
    int64_t roomLeft = -1;   // a folder: bytes its disk can still take; -1: no end
};

// The door calls a fault can be tied to.
enum class MemoryCall : uint8_t { FileStamp, OpenRead, Read, ProfileInt, ProfileText, WriteText };
inline constexpr int kMemoryCalls = static_cast<int>(MemoryCall::WriteText) + 1;

// What happens to a file the moment the plug-in reaches for it, before the door answers.
struct MemoryTrigger {
    enum Action : uint8_t {
        Delete,    // gone
        Folder,    // replaced by a folder
        Rewrite,   // new bytes, with a new stamp
        Touch,     // a new stamp, the bytes as they were
        StampBack, // the stamp moved back, the bytes as they were
        Hold,      // held by another program from now on
        Free,      // no longer held
    };
    MemoryCall on = MemoryCall::OpenRead;
    std::string path;  // as the plug-in names it; "" for any path
    uint32_t skip = 0; // matching calls let through first
    Action action = Delete;
    std::string bytes; // for Rewrite
};

struct MemoryFiles {
    std::string cwd = "/game";               // the game folder, the current directory
    std::string pluginFolder = "/game";      // the folder of Orv.asi
    std::string tempFolder = "/temp";        // the user's folder for temporary files
    std::map<std::string, MemoryNode> nodes; // by the full path, lower-cased, '/' between its parts
    uint64_t clock = 0;                      // the last stamp handed out
    bool claimUnavailable = false;           // no claim on the process can be made
    std::vector<MemoryTrigger> triggers;     // each fires once, in order, then is dropped
    uint64_t calls[kMemoryCalls] = {};       // door calls by MemoryCall, for tests
};

// The stamp of a write made now, later than every stamp handed out before.
uint64_t NextMemoryStamp(MemoryFiles& files);
// The key of `path` in `nodes`, and the key of the folder that holds the one given.
std::string MemoryKey(const MemoryFiles& files, const std::string& path);
std::string MemoryParent(const std::string& key);

// The full path, in the file system's form, of `path` (relative to the game folder or full).
std::string MemoryPath(const MemoryFiles& files, const std::string& path);
// The same in the letters the files hold it in: of a file or folder that stands, its name as it was
// written, whatever the case `path` gives; past the last folder that stands, `path`'s own letters.
std::string MemoryName(const MemoryFiles& files, const std::string& path);

// A file written at `path` (relative to the game folder or full), with a fresh stamp; its folders need
// not exist. Returns the node for faults to be set on.
MemoryNode& WriteMemoryFile(MemoryFiles& files, const std::string& path, const std::string& bytes);
MemoryNode* FindMemoryFile(MemoryFiles& files, const std::string& path);
// Held by another program, or no longer; false with why for a file that is not there.
bool HoldMemoryFile(MemoryFiles& files, const std::string& path, bool hold, std::string& error);
// A folder's node, made where there is none, for its faults.
MemoryNode& MemoryFolder(MemoryFiles& files, const std::string& path);
void RemoveMemoryFile(MemoryFiles& files, const std::string& path);

} // namespace sim
