// A streaming reader of one value from a profile file, matching GetPrivateProfileIntA and
// GetPrivateProfileStringA as Wine gives them. The file goes through a fixed chunk (or is read where it
// lies in memory) one character at a time, so no line length or byte can hurt.
//
// What the profile API does, and this reader with it:
// - Lines end at CR or LF. Names and values are trimmed of space, tab, VT, FF and Ctrl-Z (0x1A), and
//   of no other byte (IsProfileBlank); so is the query.
// - A line whose first character is '[' and that holds a ']' is a section header; its name runs to
//   the last ']'. Every other non-blank line is a key, up to the first '=' (no '=': a key without value).
//   ';' and '#' start no comment: such a line is a key of that name like any other.
// - Lines before the first header form the section "". Only the first section of a name counts, and
//   only the first key of a name in it; names match with ASCII letter case folded.
// - A name or value ends at its first NUL, after the trimming. A value quoted with the same quote
//   at both ends loses the quotes. An empty value, or a key without one, gives the fallback.
// - The value is cut to 29 characters (28 inside quotes), then read like RtlUnicodeStringToInteger:
//   characters 0x01..0x20 skipped, one sign, a prefix 0x, 0o or 0b (lower case only), digits up to
//   the first that is not one, wrapping modulo 2^32. No digits give 0.
// - The string read copies the value as it stands after the trimming, cut to the buffer, and drops
//   the quotes around a quoted value the way Wine does it (the closing one only if it fits, and with
//   it, when the buffer is exactly one short, the last character inside). A UTF-16 file's text comes
//   out as UTF-8, cut at a whole character: the wide read, narrowed as the Windows build narrows it.
// - A UTF-8 byte order mark is skipped; a UTF-16 one (LE or BE) makes the file UTF-16. Beyond ASCII,
//   names compare code unit to query byte.
#include "driver/profile_reader.h"

#include <cstddef>
#include <cstdio>

#include "text/integer.h"
#include "text/letters.h"
#include "text/unit_reader.h"
#include "text/utf8.h"

namespace orv {
namespace {

using Unit = uint32_t;

constexpr std::size_t kValueMax = 29; // what fits the profile API's integer buffer, without its NUL

// Letter case folded for ASCII only: beyond it a unit is compared as it is.
Unit Fold(Unit c) { return c < 0x80 ? static_cast<unsigned char>(UpperAscii(static_cast<char>(c))) : c; }

struct Query {
    const char* text;
    std::size_t size;
};

Query Trimmed(const char* s) {
    const char* end = s;
    while (*end != '\0') ++end;
    while (s < end && IsProfileBlank(static_cast<unsigned char>(*s))) ++s;
    while (end > s && IsProfileBlank(static_cast<unsigned char>(end[-1]))) --end;
    return {s, static_cast<std::size_t>(end - s)};
}

// Compares a name, fed one character at a time, with the query. Blanks count only once something
// follows them, so they are compared on trial; a NUL ends the name.
struct NameMatch {
    Query query;
    std::size_t size = 0, trial = 0;
    bool bad = false, trialBad = false, started = false, ended = false;

    void Feed(Unit c) {
        if (ended || (!started && IsProfileBlank(c))) return;
        started = true;
        if (c == 0) {
            Commit();
            ended = true;
            return;
        }
        if (!trialBad) {
            trialBad = trial >= query.size || Fold(c) != Fold(static_cast<unsigned char>(query.text[trial]));
            ++trial;
        }
        if (!IsProfileBlank(c)) Commit();
    }
    void Commit() {
        size = trial;
        bad = trialBad;
    }
    bool Matches() const { return !bad && size == query.size; }
};

// Keeps what the two reads need of a value: its head, its length and its last character, blanks at
// its end not counted unless a NUL ends it first.
struct ValueScan {
    Unit head[kProfileTextMax] = {};
    std::size_t size = 0, sizeToLast = 0;
    Unit last = 0, lastSolid = 0;
    bool started = false, ended = false;

    void Feed(Unit c) {
        if (ended || (!started && IsProfileBlank(c))) return;
        started = true;
        if (c == 0) {
            ended = true;
            return;
        }
        if (size < kProfileTextMax) head[size] = c;
        ++size;
        last = c;
        if (!IsProfileBlank(c)) {
            sizeToLast = size;
            lastSolid = c;
        }
    }

    int32_t Value(int32_t fallback) const {
        const std::size_t n = ended ? size : sizeToLast;
        const Unit end = ended ? last : lastSolid;
        const Unit* text = head;
        std::size_t count = n < kValueMax ? n : kValueMax;
        if (n >= 2 && (head[0] == '"' || head[0] == '\'') && end == head[0]) {
            text = head + 1;
            count = n - 2 < kValueMax - 1 ? n - 2 : kValueMax - 1;
        }
        if (count == 0) return fallback;

        // A unit past ASCII is no digit, whatever its low byte.
        char digits[kValueMax + 1];
        for (std::size_t i = 0; i < count; ++i)
            digits[i] = static_cast<char>(text[i] < 0x80 ? text[i] : 0x80);
        digits[count] = '\0';
        return ReadProfileInteger(digits).value;
    }

    std::size_t Text(char* out, std::size_t capacity, bool bytes) const {
        const std::size_t n = ended ? size : sizeToLast;
        const Unit end = ended ? last : lastSolid;
        std::size_t from = 0, count = n;
        bool quoted = false;
        if (n >= 2 && (head[0] == '"' || head[0] == '\'') && end == head[0]) {
            quoted = true;
            from = 1;
            count = n - 1;
        }
        const bool strip = quoted && capacity >= count;
        if (count > capacity - 1) count = capacity - 1;
        if (strip && count > 0) --count;
        if (bytes) {
            for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char>(head[from + i]);
            out[count] = '\0';
            return count;
        }
        std::size_t written = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            Unit c = head[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < from + count && head[i + 1] >= 0xDC00 &&
                head[i + 1] < 0xE000)
                c = 0x10000 + ((c - 0xD800) << 10) + (head[++i] - 0xDC00);
            unsigned char letter[4];
            const std::size_t bytesOf = PutUtf8(c, letter);
            if (written + bytesOf > capacity - 1) break;
            for (std::size_t k = 0; k < bytesOf; ++k) out[written++] = static_cast<char>(letter[k]);
        }
        out[written] = '\0';
        return written;
    }
};

// The current line, seen both as a key line and, when it opens with '[', as a section header.
struct Line {
    NameMatch key, section;
    ValueScan value = {};
    bool started = false, bracket = false, closed = false, sectionMatches = false, hasValue = false;

    void Feed(Unit c) {
        if (!started && IsProfileBlank(c)) return;
        if (!started) {
            started = true;
            bracket = c == '[';
        } else if (bracket) {
            if (c == ']') { // the name so far, should no later ']' come
                closed = true;
                sectionMatches = section.Matches();
            }
            section.Feed(c);
        }
        if (hasValue) {
            value.Feed(c);
        } else if (c == '=') {
            hasValue = true;
        } else {
            key.Feed(c);
        }
    }
};

int64_t ReadFile(void* file, void* out, std::size_t size) {
    const std::size_t n = std::fread(out, 1, size, static_cast<std::FILE*>(file));
    return n > 0 ? static_cast<int64_t>(n) : std::ferror(static_cast<std::FILE*>(file)) ? -1 : 0;
}

// Past the rest of a line that cannot hold the value: the unit that ends it ('\r', '\n'), or -1 at the
// text's end. Bytes are looked through where they lie, so a line of 100 MiB costs no call a byte.
int32_t SkipLine(UnitReader& source) {
    for (;;) {
        if (source.encoding == TextEncoding::Bytes)
            for (; source.at < source.got; ++source.at) {
                const unsigned char b = source.bytes[source.at];
                if (b == '\r' || b == '\n') {
                    ++source.at;
                    return b;
                }
            }
        const int32_t c = source.Next();
        if (c < 0 || c == '\r' || c == '\n') return c;
    }
}

// The value of `key` in `section` of the text `source` reads, as the profile API finds it; false when
// there is none (no section, no key, or a key without '='). `bytes`: the file is no UTF-16 one.
bool FindValue(const char* section, const char* key, UnitReader& source, ValueScan& value, bool& bytes) {
    if (section == nullptr || key == nullptr) return false;
    const Query sectionQuery = Trimmed(section), keyQuery = Trimmed(key);
    bool inSection = sectionQuery.size == 0; // the lines before any header
    bool entered = inSection;
    bool found = false;
    Line line{{keyQuery}, {sectionQuery}};
    bool more = true;
    while (more) {
        int32_t c = source.Next();
        if (c >= 0 && c != '\r' && c != '\n') {
            line.Feed(static_cast<Unit>(c));
            // A line that is no header, outside the section or of another key, is read no further.
            if (!line.started || line.bracket ||
                (inSection && !line.key.bad && (!line.hasValue || line.key.Matches())))
                continue;
            c = SkipLine(source);
        }
        more = c >= 0;
        if (line.bracket && line.closed) {
            if (entered) break; // the section ends, and later ones of its name are not read
            inSection = entered = line.sectionMatches;
        } else if (line.started && inSection && line.key.Matches()) {
            found = line.hasValue;
            if (found) value = line.value;
            break;
        }
        line = Line{{keyQuery}, {sectionQuery}};
    }
    bytes = source.encoding == TextEncoding::Bytes;
    return found;
}

bool FindValue(const char* section, const char* key, const char* path, ValueScan& value, bool& bytes) {
    if (path == nullptr) return false;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    std::setvbuf(file, nullptr, _IONBF, 0); // our chunk is the only buffer
    unsigned char chunk[4096];
    UnitReader source = ReaderOf(ReadFile, file, chunk);
    const bool found = FindValue(section, key, source, value, bytes);
    std::fclose(file);
    return found;
}

bool FindValue(const char* section, const char* key, std::string_view file, ValueScan& value, bool& bytes) {
    UnitReader source = ReaderOf(file);
    return FindValue(section, key, source, value, bytes);
}

template <typename File> int32_t IntOf(const char* section, const char* key, int32_t fallback, File file) {
    ValueScan value;
    bool bytes = true;
    return FindValue(section, key, file, value, bytes) ? value.Value(fallback) : fallback;
}

template <typename File>
std::size_t TextOf(const char* section, const char* key, char* out, std::size_t size, File file) {
    if (size == 0) return 0;
    if (size > kProfileTextMax) size = kProfileTextMax;
    ValueScan value;
    bool bytes = true;
    if (!FindValue(section, key, file, value, bytes)) {
        out[0] = '\0';
        return 0;
    }
    return value.Text(out, size, bytes);
}

} // namespace

int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path) {
    return IntOf(section, key, fallback, path);
}

std::size_t ReadProfileText(const char* section, const char* key, char* out, std::size_t size,
                            const char* path) {
    return TextOf(section, key, out, size, path);
}

int32_t ReadProfileIntIn(const char* section, const char* key, int32_t fallback, std::string_view file) {
    return IntOf(section, key, fallback, file);
}

std::size_t ReadProfileTextIn(const char* section, const char* key, char* out, std::size_t size,
                              std::string_view file) {
    return TextOf(section, key, out, size, file);
}

} // namespace orv
