#include "config/prompt_labels.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace orv {

namespace {
// A prompt shows a few words; a line longer than this is cut, so a broken file cannot exhaust memory.
constexpr std::size_t maxLineBytes = 16 * 1024;
} // namespace

PromptLabels ReadPromptLabels() { return ReadPromptLabelsFrom("lml/Orv/prompts.gxt2"); }

PromptLabels ReadPromptLabelsFrom(const char* path) {
    PromptLabels labels;
    // Binary mode everywhere: text mode on Windows would also end the file at a byte 0x1A.
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return labels;

    char chunk[4096];
    std::size_t line = 0;
    std::size_t lineBytes = 0; // of the current line, also past the cut
    while (line < kPromptLabelCount) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0) break; // end of file or a read error: the rest stays empty
        const char* p = chunk;
        const char* const end = chunk + got;
        while (p < end && line < kPromptLabelCount) {
            std::string& text = labels.text[line];
            const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            const char* stop = lf ? static_cast<const char*>(lf) : end;
            const std::size_t piece = static_cast<std::size_t>(stop - p);
            if (lineBytes < maxLineBytes) text.append(p, std::min(piece, maxLineBytes - lineBytes));
            lineBytes += piece;
            if (lf == nullptr) break; // the line goes on in the next chunk, or ends the file
            // Only a carriage return right before the line feed belongs to the line end; past the
            // cut it was never kept.
            if (lineBytes <= maxLineBytes && !text.empty() && text.back() == '\r') text.pop_back();
            ++line;
            lineBytes = 0;
            p = stop + 1;
        }
    }
    std::fclose(file);

    for (std::string& text : labels.text) {
        const std::size_t eq = text.find('=');
        if (eq != std::string::npos) text.erase(0, eq + 1);
    }
    return labels;
}

} // namespace orv
