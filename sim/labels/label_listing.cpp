#include "labels/label_listing.h"

#include "config/prompt_rows.h"
#include "labels/label_notes.h"

namespace sim {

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
    // The text a prompt is given ends at a NUL byte, as the game reads it.
    auto shown = [&](std::size_t i) {
        const std::string_view text = report.labels.Text(i);
        return text.substr(0, text.find('\0'));
    };
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        out.Add("  ");
        out.Add(LabelKey(i));
        out.Add("  \"");
        // A CR would move the terminal's cursor back over the line: it is named instead.
        for (std::string_view rest = shown(i); !rest.empty();) {
            const std::size_t cr = rest.find('\r');
            out.Add(rest.substr(0, cr));
            if (cr == std::string_view::npos) break;
            out.Add("[CR]");
            rest.remove_prefix(cr + 1);
        }
        out.Add("\"\n");
        if (shown(i).size() != report.labels.Text(i).size())
            out.Add(Wrapped("(its line goes on past a NUL byte, where the game's text ends)", kNoteColumn,
                            kNoteColumn + 2));
        // A place a line: a label several prompts show reads as a list.
        // The remark that another label has the same words stands on a line of its own, and only where
        // the texts are the same.
        std::string note = LabelNote(i);
        constexpr std::string_view kSame = " (the same words as ORV_LABEL_";
        const std::size_t same = note.find(kSame);
        if (same != std::string::npos) {
            const std::size_t at = same + kSame.size();
            const std::size_t other =
                static_cast<std::size_t>(note[at] - '0') * 10 + static_cast<std::size_t>(note[at + 1] - '0');
            if (shown(other) == shown(i))
                note.replace(same, 1, "; ");
            else
                note.erase(same, note.find(')', same) + 1 - same);
        }
        for (std::size_t at = 0; at < note.size();) {
            std::size_t end = note.find("; ", at);
            if (end == std::string::npos) end = note.size();
            out.Add(Wrapped(note.substr(at, end - at), kNoteColumn, kNoteColumn + 2));
            at = end == note.size() ? end : end + 2;
        }
    }
}

} // namespace sim
