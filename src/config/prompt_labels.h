// The texts of the prompts, read from a small key=text file once at script start.
#pragma once
#include <cstddef>
#include <string>

namespace orv {

inline constexpr std::size_t kPromptLabelCount = 20;

// Label i comes from line i + 1 of the file; bytes pass unchanged, so the file is in the game's encoding.
struct PromptLabels {
    std::string text[kPromptLabelCount];
};

// Reads "lml/Orv/prompts.gxt2" below the current directory.
PromptLabels ReadPromptLabels();

// Reads the label file at `path`; a missing or unreadable file gives empty labels.
PromptLabels ReadPromptLabelsFrom(const char* path);

} // namespace orv
