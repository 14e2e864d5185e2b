// Arbitrary bytes as the label file of a game folder, read and reported on as the plug-in does:
// the reader must not crash, no label may hold a line feed or run past its bound, a label no line
// gives is the built-in one, and every warning names a line of the file and fits its slot whole.
// UTF-16 without a byte order mark is told only of a file whose first block has NUL bytes, and in a
// file of bytes with a label key no line that begins with ';' gives a label.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "config/load_report.h"
#include "config/prompt_labels.h"
#include "driver/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool opened = (orv::platform::OpenDoor(sim::RealFilesDoor()), true);
    (void)opened;
    // A game folder of this process's own, the current directory while the report is built only, so
    // libFuzzer's own relative paths keep working.
    namespace fs = std::filesystem;
    static const fs::path dir =
        fs::temp_directory_path() / ("orv-prompt-labels-fuzz-" + std::to_string(std::random_device{}()));
    std::error_code ec;
    fs::create_directories(dir / "lml/Orv", ec);
    const std::string labelFile = (dir / orv::kPromptLabelPath).string();
    std::FILE* file = std::fopen(labelFile.c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    static orv::LoadReport report;
    const fs::path home = fs::current_path(ec);
    fs::current_path(dir, ec);
    if (ec) return 0;
    orv::BuildLoadReport(orv::Settings{}, report);
    fs::current_path(home, ec);
    const orv::PromptLabels& labels = report.labels;
    const orv::PromptLabelFileFacts& facts = report.labelFacts;
    if (!facts.found || facts.noteCount > orv::PromptLabelFileFacts::kMaxNotes) __builtin_trap();
    size_t fromFile = 0;
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) {
        std::string_view text = labels.Text(n);
        if (text.size() > orv::kPromptLabelBytes || text.find('\n') != std::string_view::npos)
            __builtin_trap();
        if (labels.text[n][text.size()] != '\0') __builtin_trap();
        if (facts.from[n] > facts.lines) __builtin_trap();
        if (facts.from[n] == 0 && text != orv::BuiltInPromptLabel(n)) __builtin_trap();
        if (facts.from[n] != 0) fromFile += text.size();
    }
    // The reader's first block is 4096 bytes: text without a NUL there is bytes unless it has a mark.
    const bool utf16Mark = size >= 2 && (data[0] == 0xFF || data[0] == 0xFE) && data[1] == (data[0] ^ 1);
    const size_t block = size < 4096 ? size : 4096;
    if (facts.unmarked != orv::TextEncoding::Bytes && (utf16Mark || std::memchr(data, 0, block) == nullptr))
        __builtin_trap();
    if (facts.keyed && !utf16Mark && facts.unmarked == orv::TextEncoding::Bytes) {
        const bool utf8Mark = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
        size_t line = 1;
        for (size_t at = utf8Mark ? 3 : 0; at < size && line <= orv::kPromptLabelCount; ++line) {
            for (size_t n = 0; n < orv::kPromptLabelCount; ++n)
                if (facts.from[n] == line && data[at] == ';') __builtin_trap();
            const void* end = std::memchr(data + at, '\n', size - at);
            at = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - data) + 1 : size;
        }
    }
    // UTF-16 turns two bytes into at most three.
    if (fromFile > size / 2 * 3 + size % 2) __builtin_trap();
    for (size_t i = 0; i < facts.noteCount; ++i) {
        const orv::PromptLabelLineNote& note = facts.notes[i];
        if (note.line == 0 || note.line > facts.lines || note.label >= orv::kPromptLabelCount)
            __builtin_trap();
        if (i > 0 && note.line <= facts.notes[i - 1].line) __builtin_trap();
    }
    for (size_t i = 0; i < report.warnings.count; ++i) {
        const orv::LoadWarning& w = report.warnings.list[i];
        if (i > 0 &&
            (report.warnings.list[i - 1].file > w.file ||
             (report.warnings.list[i - 1].file == w.file && report.warnings.list[i - 1].line > w.line)))
            __builtin_trap(); // out of line order
        if (w.file != orv::ReportFile::Labels) continue;
        if ((w.line > facts.lines && w.line != orv::kAfterLines) || std::strlen(w.text) + 1 >= sizeof w.text)
            __builtin_trap();
        char line[1024];
        orv::TextOut out{line, sizeof line};
        orv::FormatWarning(report, w, out);
    }
    return 0;
}
