// The warnings of a load report, what will surprise a player in the settings file or the label file:
// a list in fixed slots that the warnings of each file append to.
#pragma once
#include <cstddef>
#include <cstdint>

#include "text/text_out.h"

namespace orv {

inline constexpr std::size_t kMaxLoadWarnings = 32;

// OwnLabels: a language's own label file, looked for and not found, told before the label file read.
enum class ReportFile : uint8_t { Settings, OwnLabels, Labels };

// The lines a warning can name are 1 to kLastLine; two more places stand for the file as a whole:
// 0, told before its lines (not found, unreadable), and kAfterLines, told after them (what no line
// gives).
inline constexpr uint32_t kLastLine = 0xFFFFFFFE;
inline constexpr uint32_t kAfterLines = 0xFFFFFFFF;

struct LoadWarning {
    ReportFile file = ReportFile::Settings;
    bool note = false; // a note tells what is worth knowing; it is no warning and changes no exit status
    uint32_t line = 0; // 0 or kAfterLines: the file as a whole
    char text[192] = {};
};

// In the order a reader meets them: the settings file's, then the label file's; of each file those
// about the file as a whole first, then those about its lines, line by line.
struct LoadWarnings {
    LoadWarning list[kMaxLoadWarnings];
    std::size_t count = 0; // warnings and notes
    std::size_t notes = 0;

    std::size_t Warnings() const { return count - notes; }
};

// Puts one warning about `file` (at `line`, 0 for the file as a whole) in its place and hands back
// where its text goes; past the last slot the text is dropped. The text is written before the next
// warning is put: that one may take the slot's place.
TextOut Warn(LoadWarnings& warnings, ReportFile file, uint32_t line = 0);
// The same for a note.
TextOut Note(LoadWarnings& warnings, ReportFile file, uint32_t line = 0);

} // namespace orv
