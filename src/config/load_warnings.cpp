#include "config/load_warnings.h"

namespace orv {

namespace {

TextOut Put(LoadWarnings& warnings, ReportFile file, uint32_t line, bool note) {
    if (warnings.count == kMaxLoadWarnings) return TextOut{nullptr, 0};
    // After every entry that comes before it or at the same place: entries of one place keep the order
    // they were told in.
    std::size_t at = warnings.count;
    while (at > 0 && (warnings.list[at - 1].file > file ||
                      (warnings.list[at - 1].file == file && warnings.list[at - 1].line > line))) {
        warnings.list[at] = warnings.list[at - 1];
        --at;
    }
    ++warnings.count;
    if (note) ++warnings.notes;
    // Field by field: a whole new record would be copied from an image of zeros kept in the file.
    LoadWarning& w = warnings.list[at];
    w.file = file;
    w.note = note;
    w.line = line;
    w.text[0] = '\0';
    return TextOut{w.text, sizeof w.text};
}

} // namespace

TextOut Warn(LoadWarnings& warnings, ReportFile file, uint32_t line) {
    return Put(warnings, file, line, false);
}

TextOut Note(LoadWarnings& warnings, ReportFile file, uint32_t line) {
    return Put(warnings, file, line, true);
}

} // namespace orv
