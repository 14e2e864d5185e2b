/*
 * Every path, relative or full and with either slash, is reduced to one normalised, lower-cased
 * key, and files and folders are nodes in a single map under those keys. MemoryPath does the
 * normalising and Key folds the case on top, so callers can spell a path in any way and reach the
 * same node. The node's own name keeps the letters of its first write, which MemoryName reads
 * back. Writes take their stamps from the clock shared through MemoryFiles.
 */
#include "driver/memory_files.h"

#include <algorithm>

namespace sim {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// '/' between the parts, no "." parts, no doubled or trailing '/'.
std::string Normal(const std::string& path) {
    std::string out;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t end = at;
        while (end < path.size() && path[end] != '/' && path[end] != '\\') ++end;
        const std::string part = path.substr(at, end - at);
        // ".." is kept as an ordinary part, not resolved. "/game\.\Data//a/" becomes
        // "/game/Data/a".
        if (!part.empty() && part != ".")
            out += (out.empty() && path[0] != '/' && path[0] != '\\' ? "" : "/") + part;
        at = end + 1;
    }
    return out.empty() ? "/" : out;
}

std::string Key(const MemoryFiles& files, const std::string& path) { return Lower(MemoryPath(files, path)); }

std::string Parent(const std::string& key) {
    const std::size_t slash = key.rfind('/');
    // The parent of "/game" is "/", and so is the parent of "/" itself.
    return slash == 0 || slash == std::string::npos ? "/" : key.substr(0, slash);
}

} // namespace

uint64_t NextMemoryStamp(MemoryFiles& files) { return files.clock += 10000000; } // a second, in 100 ns

std::string MemoryKey(const MemoryFiles& files, const std::string& path) { return Key(files, path); }

std::string MemoryParent(const std::string& key) { return Parent(key); }

std::string MemoryPath(const MemoryFiles& files, const std::string& path) {
    const bool full = !path.empty() && (path[0] == '/' || path[0] == '\\');
    return Normal(full ? path : files.cwd + "/" + path);
}

// With "/game/Data/x.ini" held, "data/New.txt" gives "/game/Data/New.txt".
std::string MemoryName(const MemoryFiles& files, const std::string& path) {
    const std::string full = MemoryPath(files, path);
    const std::string key = Lower(full);
    // The longest part of the path that stands, as a node or as a folder that holds one; a case-only
    // change keeps every byte in its place, so the name found covers the same bytes.
    for (std::size_t end = key.size(); end > 1 && end != std::string::npos; end = key.rfind('/', end - 1)) {
        const std::string head = key.substr(0, end);
        auto it = files.nodes.lower_bound(head);
        for (; it != files.nodes.end() && it->first.compare(0, head.size(), head) == 0; ++it) {
            // "/game/a.txt" also begins with "/game/a" and sorts before "/game/a/x", so a partial
            // match is passed over and the scan goes on.
            const bool whole = it->first.size() == head.size() || it->first[head.size()] == '/';
            if (whole && it->second.name.size() >= head.size())
                return it->second.name.substr(0, head.size()) + full.substr(head.size());
        }
    }
    return full;
}

MemoryNode& WriteMemoryFile(MemoryFiles& files, const std::string& path, const std::string& bytes) {
    // Writing over a node leaves its faults set, and the reference stays good until that node is
    // erased.
    MemoryNode& node = files.nodes[Key(files, path)];
    if (node.name.empty()) node.name = MemoryPath(files, path); // a file written over keeps its name
    node.folder = false;
    node.bytes = bytes;
    node.stamp = NextMemoryStamp(files);
    return node;
}

MemoryNode* FindMemoryFile(MemoryFiles& files, const std::string& path) {
    auto it = files.nodes.find(Key(files, path));
    return it == files.nodes.end() ? nullptr : &it->second;
}

bool HoldMemoryFile(MemoryFiles& files, const std::string& path, bool hold, std::string& error) {
    MemoryNode* node = FindMemoryFile(files, path);
    if (node == nullptr || node->folder) {
        // Letting go of a file that is not there counts as done.
        if (!hold) return true;
        error = "no file " + path + " to hold";
        return false;
    }
    node->held = hold;
    return true;
}

MemoryNode& MemoryFolder(MemoryFiles& files, const std::string& path) {
    MemoryNode& node = files.nodes[Key(files, path)];
    if (node.name.empty()) node.name = MemoryPath(files, path);
    // A file turned into a folder keeps its bytes, stamp and faults.
    node.folder = true;
    return node;
}

// Erases this one node; nodes beneath a folder stay.
void RemoveMemoryFile(MemoryFiles& files, const std::string& path) { files.nodes.erase(Key(files, path)); }

} // namespace sim
