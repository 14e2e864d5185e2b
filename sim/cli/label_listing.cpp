#include "cli/label_listing.h"

#include "cli/label_notes.h"
#include "config/prompt_rows.h"

namespace sim::cli {

std::string Wrapped(const std::string& text, std::size_t first, std::size_t rest, std::size_t width) {
    std::string out;
    std::size_t at = 0, indent = first;
    while (at < text.size()) {
        std::size_t end = text.size();
        if (indent + (end - at) > width) { // the last space that keeps the line within the width
            const std::size_t room = width > indent ? width - indent : 1;
            const std::size_t space = text.rfind(' ', at + room);
            end = space != std::string::npos && space > at ? space : text.find(' ', at + room);
            if (end == std::string::npos) end = text.size();
        }
        out += std::string(indent, ' ') + text.substr(at, end - at) + "\n";
        at = end < text.size() ? end + 1 : end;
        indent = rest;
    }
    return out;
}

void FormatLabels(const orv::LoadReport& report, orv::TextOut& out) {
    constexpr std::size_t kNoteColumn = 16; // under the text, past "  ORV_LABEL_00  "
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        out.Add("  ");
        out.Add(LabelKey(i));
        out.Add("  \"");
        out.Add(report.labels.Text(i));
        out.Add("\"\n");
        // A place a line: a label several prompts show reads as a list.
        // The remark that another label has the same words stands on a line of its own.
        std::string note = LabelNote(i);
        const std::size_t same = note.find(" (the same words as ");
        if (same != std::string::npos) note.replace(same, 1, "; ");
        for (std::size_t at = 0; at < note.size();) {
            std::size_t end = note.find("; ", at);
            if (end == std::string::npos) end = note.size();
            out.Add(Wrapped(note.substr(at, end - at), kNoteColumn, kNoteColumn + 2));
            at = end == note.size() ? end : end + 2;
        }
    }
}

} // namespace sim::cli
