// The readers take files, so each fuzz input goes through a file of its own per fuzzing process.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace orvfuzz {

// Writes the input to this process's file named after `stem`; null when it cannot be written.
inline const char* WriteInputFile(const char* stem, const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / (stem + std::to_string(std::random_device{}()))).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return nullptr;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    return path.c_str();
}

} // namespace orvfuzz
