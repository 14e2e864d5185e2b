#include "config/settings_file.h"

namespace orv {

platform::Fault ReadSettingsFile(const char* path, uint64_t stamp, Settings& out) {
    uint64_t size = 0;
    platform::Fault why = platform::Fault::None;
    platform::File file = platform::OpenRead(path, &size, &why);
    if (file == nullptr) return why;
    // Held open across the profile reads: while it is, no other program can take the file for itself.
    // Its bytes are read through once, so a disk that fails or ends early shows here.
    unsigned char block[1024];
    uint64_t total = 0;
    int64_t got = 0;
    while ((got = platform::Read(file, block, sizeof block)) > 0) total += static_cast<uint64_t>(got);
    if (got < 0 || total != size) {
        why = platform::Fault::Failed;
    } else {
        const Settings read = ReadSettings(path);
        if (platform::FileStamp(path) != stamp)
            why = platform::Fault::Changed; // written while read: the next look reads it again
        else
            out = read;
    }
    platform::Close(file);
    return why;
}

} // namespace orv
