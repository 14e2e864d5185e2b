// The texts of the prompts, read from a small key=text file once at script start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

inline constexpr std::size_t kPromptLabelCount = 20;
// A prompt shows a few words; longer labels are cut here, so no file can make the reader hungry.
inline constexpr std::size_t kPromptLabelBytes = 1024;

// Label i comes from line i + 1 of the file; bytes pass unchanged, so the file is in the game's
// encoding. Fixed buffers: reading the labels allocates nothing.
struct PromptLabels {
    char text[kPromptLabelCount][kPromptLabelBytes + 1] = {}; // each NUL-terminated for the game
    uint16_t length[kPromptLabelCount] = {};                  // bytes kept, a NUL byte included

    std::string_view Text(std::size_t i) const { return {text[i], length[i]}; }
};

inline constexpr const char* kPromptLabelPath = "lml/Orv/prompts.gxt2";

// What the reader saw of the file's shape, for the load report.
struct PromptLabelFileFacts {
    bool found = false;
    uint8_t lines = 0;          // lines read, at most twenty; a last line without a line feed counts
    uint32_t withoutEquals = 0; // bit i set: line i + 1 holds no '=' and is its own label
};

// Reads "lml/Orv/prompts.gxt2" below the current directory.
void ReadPromptLabels(PromptLabels& labels);

// Reads the label file at `path`; a missing or unreadable file gives empty labels.
void ReadPromptLabelsFrom(const char* path, PromptLabels& labels, PromptLabelFileFacts* facts = nullptr);

} // namespace orv
