#include "config/prompt_labels.h"

#include <cstdio>

namespace orv {

void ReadPromptLabels(PromptLabels& labels) { ReadPromptLabelsFrom(kPromptLabelPath, labels); }

void ReadPromptLabelsFrom(const char* path, PromptLabels& labels, PromptLabelFileFacts* facts) {
    labels = PromptLabels{};
    PromptLabelFileFacts seen;
    // Binary mode everywhere: text mode on Windows would also end the file at a byte 0x1A.
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        if (facts) *facts = seen;
        return;
    }
    seen.found = true;

    // One line at a time, byte by byte: everything up to and including the first '=' is the key and
    // is dropped; a line without '=' is its own label.
    std::size_t line = 0, kept = 0, bytes = 0;
    bool keyDropped = false, lastKeptIsCr = false;
    auto endLine = [&] {
        if (!keyDropped) seen.withoutEquals |= 1u << line;
        // Only a carriage return right before the line feed belongs to the line end.
        if (lastKeptIsCr) --kept;
        labels.text[line][kept] = '\0';
        labels.length[line] = static_cast<uint16_t>(kept);
        ++line;
        kept = bytes = 0;
        keyDropped = lastKeptIsCr = false;
    };

    unsigned char chunk[4096];
    while (line < kPromptLabelCount) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0) break; // end of file or a read error
        for (std::size_t i = 0; i < got && line < kPromptLabelCount; ++i) {
            const char c = static_cast<char>(chunk[i]);
            if (c != '\n') ++bytes;
            if (c == '\n') {
                endLine();
            } else if (c == '=' && !keyDropped) {
                keyDropped = true;
                kept = 0;
                lastKeptIsCr = false;
            } else if (kept < kPromptLabelBytes) {
                labels.text[line][kept++] = c;
                lastKeptIsCr = c == '\r';
            } else {
                lastKeptIsCr = false; // past the cut: nothing more of this line is kept
            }
        }
    }
    // A last line without a line feed is read whole; its carriage return, if any, is part of it.
    // Ending it also terminates what a dropped key may have left in its buffer.
    seen.lines = static_cast<uint8_t>(line);
    if (line < kPromptLabelCount) {
        if (bytes > 0) seen.lines = static_cast<uint8_t>(line + 1);
        lastKeptIsCr = false;
        endLine();
    }
    // The empty tail after the last line feed is no line of the file.
    seen.withoutEquals &= (1u << seen.lines) - 1;
    std::fclose(file);
    if (facts) *facts = seen;
}

} // namespace orv
