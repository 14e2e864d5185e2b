#include "config/load_warnings.h"

namespace orv {

TextOut Warn(LoadWarnings& warnings, ReportFile file, uint16_t line) {
    if (warnings.count == kMaxLoadWarnings) return TextOut{nullptr, 0};
    LoadWarning& w = warnings.list[warnings.count++];
    w = LoadWarning{};
    w.file = file;
    w.line = line;
    return TextOut{w.text, sizeof w.text};
}

} // namespace orv
