// Arbitrary bytes as the settings file: the reader must not crash, and without any '=' byte no key
// can have a value, so every answer is the fallback.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "config/profile_reader.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = orvfuzz::WriteInputFile("orv-profile-fuzz-", data, size);
    if (path == nullptr) return 0;
    const char* keys[] = {"PROMPTS_HOTKEY", "CLEANER_HORSES", "DISABLE_COMBAT_MUSIC", "", " A "};
    bool anyEquals = std::memchr(data, '=', size) != nullptr;
    for (const char* key : keys) {
        for (const char* section : {"SETTINGS", "", "s"}) {
            int32_t v = orv::ReadProfileInt(section, key, -7, path);
            if (!anyEquals && v != -7) __builtin_trap();
        }
    }
    return 0;
}
