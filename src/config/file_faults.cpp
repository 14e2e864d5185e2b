/*
 * Turns a platform fault into a fixed phrase, worded to fit in brackets inside a longer message.
 */
#include "config/file_faults.h"

namespace orv {

const char* FaultWords(platform::Fault fault) {
    using platform::Fault;
    switch (fault) {
    case Fault::Missing:
        return "it went away";
    case Fault::Held:
        return "another program holds it";
    case Fault::Folder:
        return "a folder stands in its place";
    case Fault::Denied:
        return "this user may not write there";
    case Fault::NoRoom:
        return "the disk is full";
    case Fault::Changed:
        return "it changed while read";
    // Takes every fault not named above, so the result is never null.
    default:
        return "the disk failed halfway";
    }
}

} // namespace orv
