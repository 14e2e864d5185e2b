// The plug-in's side of the machine door: the record it was handed.
#include "host/platform.h"

namespace orv::platform {

// The record itself is the binding's, which keeps it for as long as the library is loaded.
const Door* door = nullptr;

void OpenDoor(const Door& opened) { door = &opened; }

File OpenRead(const char* path) {
    uint64_t size = 0;
    Fault why = Fault::None;
    return door->openRead(path, &size, &why);
}

} // namespace orv::platform
