// What the substitute game knows of each native: its name, the kinds of its argument words and of
// its result. The recorder decodes calls with it; the game model answers by hash.
#pragma once
#include <cstdint>

namespace sim {

// Argument kinds: i 32-bit integer or handle, b bool, h name hash, f float, s text address,
// t game text, o address of a 32-bit out variable, q 64-bit integer.
// Result kinds: v none, i integer, b bool, h hash, f float, V Vector3, t game text.
struct NativeInfo {
    uint64_t hash;
    const char* name;
    const char* args;
    char result;
};

const NativeInfo* FindNative(uint64_t hash);
const NativeInfo* NativeCatalogue(int* count);

} // namespace sim
