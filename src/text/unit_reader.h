// A file's text one unit at a time, as the plug-in's readers of Orv.ini and of the label file and the
// Linux profile reader all take it: its bytes, or, after a UTF-16 byte order mark, its UTF-16 code
// units. Through a caller's fixed buffer, or over bytes already in memory: it allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv {

// Where a reader's bytes come from: up to `size` bytes of `source` into `out`; the count read, 0 at
// the end, -1 when the read failed.
using ReadBytes = int64_t (*)(void* source, void* out, std::size_t size);

enum class TextEncoding : uint8_t { Bytes, Utf16Le, Utf16Be };

// Whether `n` bytes, the first block of a file without a byte order mark, are UTF-16 (some editors and
// tools save it so), told by the ASCII parts of its lines, never by the letters of its text: in UTF-16
// each key letter, '=' and line end stands beside a NUL byte (after it: LE; before it: BE), in Chinese
// as in English. Bytes unless the NULs say so plainly: at least 8 such units, more than the other way
// round (a letter such as U+4E00 has its NUL on that side), and a line end or '=' among them but none
// the other way round. Text of UTF-8 or a code page has no NUL; a stray one or two prove nothing.
TextEncoding Utf16ByAsciiParts(const unsigned char* bytes, std::size_t n);

// A byte order mark counts at the very start only, however the reads come: FF FE makes the text
// UTF-16 LE, FE FF UTF-16 BE, and EF BB BF (UTF-8) is dropped; any later such bytes are text. An odd
// last byte of a UTF-16 text is half a unit and no unit.
struct UnitReader {
    ReadBytes read = nullptr; // null: the text is `bytes` alone
    void* source = nullptr;
    unsigned char* chunk = nullptr; // the caller's buffer the reads fill, of `capacity` bytes (3 or more)
    std::size_t capacity = 0;
    const unsigned char* bytes = nullptr;
    std::size_t at = 0, got = 0;
    TextEncoding encoding = TextEncoding::Bytes;
    bool started = false, ended = false;
    bool failed = false;  // a read failed: the text ends there
    int32_t pending = -2; // a unit read past a high surrogate; -2: none
    // Set before the first unit: without a mark, the first block may still be told UTF-16 by its
    // ASCII parts (Utf16ByAsciiParts); `unmarked` then says so.
    bool tellUnmarked = false, unmarked = false;

    // The next unit: a byte, or a UTF-16 code unit; -1 at the end.
    int32_t Next();
    // The next code point: a byte as it is, or a UTF-16 surrogate pair joined; a surrogate without its
    // other half is its own number. -1 at the end.
    int32_t NextCodePoint();

    void Start();
};

// A reader of the file `source`, read by `read` through `chunk`.
template <std::size_t N> UnitReader ReaderOf(ReadBytes read, void* source, unsigned char (&chunk)[N]) {
    static_assert(N >= 3, "room for a byte order mark");
    UnitReader r;
    r.read = read;
    r.source = source;
    r.chunk = chunk;
    r.capacity = N;
    return r;
}

// A reader of bytes held in memory.
UnitReader ReaderOf(std::string_view text);

} // namespace orv
