// A file held as another program holds it: opened without sharing, so that no one else can open it
// until the handle is closed.
#include <windows.h>

#include <algorithm>

#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/world.h"

namespace sim {

void LetGoOfHeldFiles(World& world) {
    for (const auto& h : world.files.held) CloseHandle(static_cast<HANDLE>(h.second));
    world.files.held.clear();
}

bool HoldFile(World& world, const std::string& path, bool hold, std::string& error) {
    if (world.files.machine == &MemoryFilesDoor())
        return HoldMemoryFile(world.files.memory, path, hold, error);
    const std::string key = HeldKey(path);
    auto& held = world.files.held;
    for (auto it = held.begin(); it != held.end(); ++it)
        if (it->first == key) {
            CloseHandle(static_cast<HANDLE>(it->second));
            held.erase(it);
            break;
        }
    if (!hold) return true;
    wchar_t wide[MAX_PATH * 2];
    if (MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide, MAX_PATH * 2) == 0) wide[0] = L'\0';
    HANDLE file = CreateFileW(wide, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = "cannot hold " + path + " (Windows error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    held.emplace_back(key, file);
    return true;
}

} // namespace sim
