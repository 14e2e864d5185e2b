// Arbitrary bytes as the settings file: the reader must not crash, and without any '=' byte no key
// can have a value, so every answer is the fallback, and every text read empty. A text read stays
// inside its buffer and is as long as it says. The same bytes read in memory answer the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/profile_reader.h"
#include "fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = orvfuzz::WriteInputFile("orv-profile-fuzz-", data, size);
    if (path == nullptr) return 0;
    const char* keys[] = {"PROMPTS_HOTKEY", "CLEANER_HORSES", "DISABLE_COMBAT_MUSIC", "", " A "};
    bool anyEquals = std::memchr(data, '=', size) != nullptr;
    for (const char* key : keys) {
        for (const char* section : {"SETTINGS", "", "s"}) {
            const std::string_view bytes(reinterpret_cast<const char*>(data), size);
            int32_t v = orv::ReadProfileInt(section, key, -7, path);
            if (!anyEquals && v != -7) __builtin_trap();
            if (orv::ReadProfileIntIn(section, key, -7, bytes) != v) __builtin_trap();
            for (std::size_t capacity :
                 {std::size_t{1}, std::size_t{2}, std::size_t{16}, orv::kProfileTextMax}) {
                char text[orv::kProfileTextMax + 1];
                text[capacity] = '\x7F'; // a guard just past the buffer
                const std::size_t n = orv::ReadProfileText(section, key, text, capacity, path);
                if (n >= capacity || text[n] != '\0' || text[capacity] != '\x7F') __builtin_trap();
                if (!anyEquals && n != 0) __builtin_trap();
                if (std::strlen(text) > n) __builtin_trap();
                char memory[orv::kProfileTextMax + 1];
                if (orv::ReadProfileTextIn(section, key, memory, capacity, bytes) != n ||
                    std::memcmp(memory, text, n + 1) != 0)
                    __builtin_trap();
            }
        }
    }
    return 0;
}
