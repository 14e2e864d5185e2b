// What another program does to the game folder's files in a session: holds one, moves its stamp.
#include <chrono>
#include <filesystem>

#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/world.h"

namespace sim {

// Makes one key of a path's different spellings without touching the disk: "LML/../Orv.INI" gives
// "orv.ini". Only the letters A to Z are lowered.
std::string HeldKey(const std::string& path) {
    std::string key = std::filesystem::path(path).lexically_normal().generic_string();
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

bool MoveFileStamp(World& world, const std::string& path, int seconds, std::string& error) {
    if (world.files.machine == &MemoryFilesDoor()) {
        MemoryNode* node = FindMemoryFile(world.files.memory, path);
        if (node == nullptr || node->folder) {
            error = "no file " + path + " to move the stamp of";
            return false;
        }
        // Ten million stamp units make a second. A negative count works through unsigned
        // wraparound: -5 takes 50000000 off.
        node->stamp += static_cast<uint64_t>(static_cast<int64_t>(seconds) * 10000000);
        return true;
    }
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    // Skipped when the read failed, so ec keeps that first error for the message below.
    if (!ec) std::filesystem::last_write_time(path, stamp + std::chrono::seconds(seconds), ec);
    if (ec) error = "cannot move the stamp of " + path + ": " + ec.message();
    return !ec;
}

} // namespace sim
