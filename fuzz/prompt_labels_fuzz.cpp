// Arbitrary bytes as the prompt label file: the reader must not crash, and no label may hold a line feed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "config/prompt_labels.h"

namespace {

// One file per fuzzing process, so parallel jobs do not share it.
const std::string& FuzzPath() {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("orv-prompt-labels-fuzz-" + std::to_string(std::random_device{}())))
                                        .string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(FuzzPath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    static orv::PromptLabels labels;
    orv::ReadPromptLabelsFrom(FuzzPath().c_str(), labels);
    size_t total = 0;
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
        std::string_view text = labels.Text(n);
        if (text.size() > orv::kPromptLabelBytes || text.find('\n') != std::string_view::npos)
            __builtin_trap();
        if (labels.text[n][text.size()] != '\0') __builtin_trap();
        total += text.size();
    }
    if (total > size) __builtin_trap();
    return 0;
}
