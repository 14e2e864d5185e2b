/*
 * Answers the plug-in's file calls from nodes held in the current world's memory, with faults a
 * test can set up. A call that names a file to read, write or stamp first goes through Fire, which
 * counts it and may change the files, and only then looks up its node, so the change shows in that
 * same answer. Paths become keys through MemoryKey before any lookup. An opened file is a Handle
 * with its own copy of the bytes, which Close deletes. A current world must exist for nearly every
 * call, as Current does not check for one.
 */
#include "driver/memory_door.h"

#include <algorithm>
#include <cstring>

#include "driver/alloc_count.h"
#include "driver/clock.h"
#include "driver/machine.h"
#include "driver/profile_reader.h"
#include "driver/world.h"

namespace sim {

namespace {

using orv::platform::Claim;
using orv::platform::Fault;

// The current world's: the door's functions are plain functions, called by the plug-in.
MemoryFiles& Current() { return CurrentWorld()->files.memory; }

// Takes a key made by MemoryKey, not a raw path. The pointer is into the node map and dies with
// its entry, so callers fetch it after Fire, which may erase nodes.
MemoryNode* Node(const std::string& key) {
    auto it = Current().nodes.find(key);
    return it == Current().nodes.end() ? nullptr : &it->second;
}

// The first trigger waiting for this call on this file fires, before the door answers.
void Fire(MemoryCall call, const char* path) {
    MemoryFiles& files = Current();
    // Counted whether or not a trigger fires.
    ++files.calls[static_cast<int>(call)];
    const std::string key = MemoryKey(files, path);
    for (auto it = files.triggers.begin(); it != files.triggers.end(); ++it) {
        // A trigger without a path fits every file. Both paths are turned into keys, so that they
        // are compared in the same form.
        if (it->on != call || (!it->path.empty() && MemoryKey(files, it->path) != key)) continue;
        // With skip at 2, two fitting calls pass and the third fires. A skipped call ends the
        // search too, so a later trigger for the same file does not see it.
        if (it->skip > 0) {
            --it->skip;
            return;
        }
        // Copied because erase ends the life of what the iterator points to; with the entry gone,
        // a trigger fires once.
        const MemoryTrigger t = *it;
        files.triggers.erase(it);
        MemoryNode* node = Node(key);
        switch (t.action) {
        case MemoryTrigger::Delete:
            files.nodes.erase(key);
            break;
        case MemoryTrigger::Folder:
            // A fresh node first, so that no bytes, hold or limits of a former file stay on the
            // folder.
            files.nodes[key] = MemoryNode{};
            files.nodes[key].folder = true;
            break;
        case MemoryTrigger::Rewrite:
            WriteMemoryFile(files, path, t.bytes);
            break;
        case MemoryTrigger::Touch:
            if (node) node->stamp = NextMemoryStamp(files);
            break;
        case MemoryTrigger::StampBack:
            // Keeps the stamp above 0, which FileStamp returns for no file: 20000001 becomes 1,
            // while 20000000 stays as it is.
            if (node && node->stamp > 20000000) node->stamp -= 20000000;
            break;
        case MemoryTrigger::Hold:
        case MemoryTrigger::Free:
            if (node) node->held = t.action == MemoryTrigger::Hold;
            break;
        }
        // One trigger at most per call; others that fit wait for the next.
        return;
    }
}

// What the profile API reads of a file: nothing of one it cannot open.
bool ProfileBytes(const char* path, std::string& bytes) {
    const MemoryNode* node = Node(MemoryKey(Current(), path));
    if (node == nullptr || node->folder || node->held || node->denied) return false;
    bytes = node->bytes;
    // A negative limit means none. Both only cut, as min never lets the string grow: 10 bytes with
    // failAfter 6 and shortAfter 4 leave 4. Unlike Read, the profile calls report no error at the
    // cut.
    if (node->failAfter >= 0) bytes.resize(std::min<std::size_t>(bytes.size(), node->failAfter));
    if (node->shortAfter >= 0) bytes.resize(std::min<std::size_t>(bytes.size(), node->shortAfter));
    return true;
}

uint32_t Tick() { return CurrentWorld()->tickMs.load(std::memory_order_relaxed); }

void LocalTime(orv::platform::LocalTime& out) { LocalTimeNow(out); }

int32_t ProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    HostScope host;
    // Must come before ProfileBytes, so that a file deleted or held by a trigger already gives the
    // fallback.
    Fire(MemoryCall::ProfileInt, path);
    std::string bytes;
    if (!ProfileBytes(path, bytes)) return fallback;
    return orv::ReadProfileIntIn(section, key, fallback, bytes);
}

std::size_t ProfileText(const char* section, const char* key, char* out, std::size_t size, const char* path) {
    HostScope host;
    Fire(MemoryCall::ProfileText, path);
    std::string bytes;
    if (!ProfileBytes(path, bytes)) {
        // An unreadable file gives an empty, terminated string, provided there is room for the
        // terminator.
        if (size > 0) out[0] = '\0';
        return 0;
    }
    return orv::ReadProfileTextIn(section, key, out, size, bytes);
}

bool Copy(const std::string& s, char* out, std::size_t size) {
    // The terminator needs a byte too: 4 letters want a size of 5. When it does not fit, nothing
    // is written.
    if (s.size() + 1 > size) return false;
    std::memcpy(out, s.c_str(), s.size() + 1);
    return true;
}

bool FullPath(const char* path, char* out, std::size_t size) {
    HostScope host;
    return Copy(MemoryName(Current(), path), out, size);
}

uint64_t FileStamp(const char* path) {
    HostScope host;
    Fire(MemoryCall::FileStamp, path);
    const MemoryNode* node = Node(MemoryKey(Current(), path));
    // A held or denied file still shows its stamp; only a missing one or a folder gives 0.
    return node == nullptr || node->folder ? 0 : node->stamp;
}

// Holds copies rather than a pointer to the node, so a trigger that rewrites or deletes the file
// leaves an open handle reading the old bytes.
struct Handle {
    std::string bytes; // as they were when it was opened
    std::size_t at = 0;
    int64_t failAfter = -1, shortAfter = -1;
};

orv::platform::File OpenRead(const char* path, uint64_t* size, Fault* why) {
    HostScope host;
    Fire(MemoryCall::OpenRead, path);
    const MemoryNode* node = Node(MemoryKey(Current(), path));
    *why = node == nullptr ? Fault::Missing
           : node->folder  ? Fault::Folder
           : node->held    ? Fault::Held
           : node->denied  ? Fault::Denied
                           : Fault::None;
    // On a fault the size is left unset. On success it is that of all the bytes, even where a
    // limit will make Read stop sooner.
    if (*why != Fault::None) return nullptr;
    *size = node->bytes.size();
    return new Handle{node->bytes, 0, node->failAfter, node->shortAfter};
}

int64_t Read(orv::platform::File file, void* out, std::size_t size) {
    HostScope host;
    // Counted by hand: Fire needs a path and a handle has none, so triggers do not act on reads.
    ++Current().calls[static_cast<int>(MemoryCall::Read)];
    Handle& h = *static_cast<Handle*>(file);
    // The bytes before the limit are still delivered: with 10 bytes, failAfter 6 and reads of 4,
    // the results are 4, 2, then -1. At shortAfter the reads give 0 instead, like an early end of
    // file; where it is the smaller limit, the error is not reached.
    if (h.failAfter >= 0 && h.at >= static_cast<std::size_t>(h.failAfter)) return -1;
    std::size_t stop = h.bytes.size();
    if (h.shortAfter >= 0) stop = std::min<std::size_t>(stop, h.shortAfter);
    if (h.failAfter >= 0) stop = std::min<std::size_t>(stop, h.failAfter);
    const std::size_t take = std::min(size, stop > h.at ? stop - h.at : 0);
    std::memcpy(out, h.bytes.data() + h.at, take);
    h.at += take;
    return static_cast<int64_t>(take);
}

void Close(orv::platform::File file) {
    HostScope host;
    delete static_cast<Handle*>(file);
}

bool PluginPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    // Null asks for the plug-in's own file, not one beside it.
    return Copy(MemoryName(Current(), Current().pluginFolder + "/" + (name ? name : "Orv.asi")), out, size);
}

bool TempPath(const char* name, char* out, std::size_t size) {
    HostScope host;
    return Copy(MemoryName(Current(), Current().tempFolder + "/" + name), out, size);
}

bool HostPath(char* out, std::size_t size) {
    HostScope host;
    return Copy("the substitute host, in-process", out, size);
}

Claim ClaimProcess(char*, std::size_t) {
    // The text buffer is left untouched in both cases.
    return Current().claimUnavailable ? Claim::Unavailable : Claim::Claimed;
}
void ReleaseProcess() {}

Fault WriteText(const char* path, const char* text, std::size_t size) {
    HostScope host;
    Fire(MemoryCall::WriteText, path);
    MemoryFiles& files = Current();
    const std::string key = MemoryKey(files, path);
    // A parent without a node of its own is no fault: the write goes on, with no limit on room.
    MemoryNode* folder = Node(MemoryParent(key));
    if (folder != nullptr && !folder->folder) return Fault::Missing; // a file where its folder should be
    if (folder != nullptr && folder->denied) return Fault::Denied;
    MemoryNode* node = Node(key);
    // These checks precede any change, so a refused write leaves the old bytes and the folder's
    // room as they were.
    if (node != nullptr && node->folder) return Fault::Folder;
    if (node != nullptr && node->held) return Fault::Held;
    if (node != nullptr && node->denied) return Fault::Denied;
    // Created, then filled while there is room: a full disk leaves what fitted.
    std::size_t fits = size;
    if (folder != nullptr && folder->roomLeft >= 0) {
        // With roomLeft at 10, a write of 16 stores 10, leaves 0 and returns NoRoom. The next
        // write still reaches WriteMemoryFile, with no bytes. A negative roomLeft means no limit.
        fits = std::min<std::size_t>(size, folder->roomLeft);
        folder->roomLeft -= static_cast<int64_t>(fits);
    }
    WriteMemoryFile(files, path, std::string(text, fits));
    return fits == size ? Fault::None : Fault::NoRoom;
}

// Filled by position, so the order must match the Door's fields. FullPath, PluginPath and TempPath
// share one signature: swapping them would still compile.
constexpr orv::platform::Door kMemoryDoor = {
    Tick,  LocalTime,  ProfileInt, ProfileText, FullPath,     FileStamp,      OpenRead,  Read,
    Close, PluginPath, TempPath,   HostPath,    ClaimProcess, ReleaseProcess, WriteText,
};

} // namespace

const orv::platform::Door& MemoryFilesDoor() { return kMemoryDoor; }

} // namespace sim
