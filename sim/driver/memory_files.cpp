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
        if (!part.empty() && part != ".")
            out += (out.empty() && path[0] != '/' && path[0] != '\\' ? "" : "/") + part;
        at = end + 1;
    }
    return out.empty() ? "/" : out;
}

std::string Key(const MemoryFiles& files, const std::string& path) { return Lower(MemoryPath(files, path)); }

std::string Parent(const std::string& key) {
    const std::size_t slash = key.rfind('/');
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

MemoryNode& WriteMemoryFile(MemoryFiles& files, const std::string& path, const std::string& bytes) {
    MemoryNode& node = files.nodes[Key(files, path)];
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
        if (!hold) return true;
        error = "no file " + path + " to hold";
        return false;
    }
    node->held = hold;
    return true;
}

MemoryNode& MemoryFolder(MemoryFiles& files, const std::string& path) {
    MemoryNode& node = files.nodes[Key(files, path)];
    node.folder = true;
    return node;
}

void RemoveMemoryFile(MemoryFiles& files, const std::string& path) { files.nodes.erase(Key(files, path)); }

} // namespace sim
