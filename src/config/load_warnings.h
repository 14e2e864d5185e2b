// The warnings of a load report, what will surprise a player in the settings file or the label file:
// a list in fixed slots that the warnings of each file append to.
#pragma once
#include <cstddef>
#include <cstdint>

#include "text/text_out.h"

namespace orv {

inline constexpr std::size_t kMaxLoadWarnings = 32;

enum class ReportFile : uint8_t { Settings, Labels };

struct LoadWarning {
    ReportFile file = ReportFile::Settings;
    uint16_t line = 0; // 0: the file as a whole
    char text[192] = {};
};

struct LoadWarnings {
    LoadWarning list[kMaxLoadWarnings];
    std::size_t count = 0;
};

// Appends one warning about `file` (at `line`, 0 for the file as a whole) and hands back where its
// text goes; past the last slot the text is dropped.
TextOut Warn(LoadWarnings& warnings, ReportFile file, uint16_t line = 0);

} // namespace orv
