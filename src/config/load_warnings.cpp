#include "config/load_warnings.h"

namespace orv {

TextOut Warn(LoadWarnings& warnings, ReportFile file, uint16_t line) {
    if (warnings.count == kMaxLoadWarnings) return TextOut{nullptr, 0};
    // Field by field: a whole new record would be copied from an image of zeros kept in the file.
    LoadWarning& w = warnings.list[warnings.count++];
    w.file = file;
    w.line = line;
    w.text[0] = '\0';
    return TextOut{w.text, sizeof w.text};
}

} // namespace orv
