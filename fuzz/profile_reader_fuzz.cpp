// Arbitrary bytes as the settings file: the reader must not crash, and without any '=' byte no key
// can have a value, so every answer is the fallback.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "config/profile_reader.h"

namespace {

const std::string& FuzzPath() {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("orv-profile-fuzz-" + std::to_string(std::random_device{}()) + ".ini"))
                                        .string();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(FuzzPath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    const char* keys[] = {"PROMPTS_HOTKEY", "CLEANER_HORSES", "DISABLE_COMBAT_MUSIC", "", " A "};
    bool anyEquals = std::memchr(data, '=', size) != nullptr;
    for (const char* key : keys) {
        for (const char* section : {"SETTINGS", "", "s"}) {
            int32_t v = orv::ReadProfileInt(section, key, -7, FuzzPath().c_str());
            if (!anyEquals && v != -7) __builtin_trap();
        }
    }
    return 0;
}
