// Arbitrary bytes as the prompt label file: the reader must not crash, and no label may hold a line feed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/prompt_labels.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = orvfuzz::WriteInputFile("orv-prompt-labels-fuzz-", data, size);
    if (path == nullptr) return 0;
    static orv::PromptLabels labels;
    orv::ReadPromptLabelsFrom(path, labels);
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
