#include "config/file_faults.h"

namespace orv {

const char* FaultWords(platform::Fault fault) {
    using platform::Fault;
    switch (fault) {
    case Fault::Missing:
        return "it went away as it was read";
    case Fault::Held:
        return "another program holds it";
    case Fault::Folder:
        return "a folder of that name stands there";
    case Fault::Denied:
        return "Windows refuses this user, as it does under Program Files";
    case Fault::NoRoom:
        return "the disk is full";
    case Fault::Changed:
        return "it was written while it was read";
    default:
        return "the disk failed halfway through it";
    }
}

} // namespace orv
