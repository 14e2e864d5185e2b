#include "text/key_names.h"

#include "text/letters.h"

namespace orv {

namespace {

// A key's name, or a run of keys named in order: the letters A to Z, or a prefix and a number
// (F1 to F24). Fixed-size rows: the one table costs no pointers.
struct KeyNameRow {
    char name[10]; // the key's name, or the prefix of the run's names
    uint8_t code;  // of the key, or of the run's first
    uint8_t count; // 1 for a single name; the keys of a run
    int8_t first;  // the number of the run's first key; -1 for the letters
    bool accepted; // Orv.ini takes the names; else it takes those keys by their codes only
};

constexpr KeyNameRow kKeyNames[] = {
    {"", 'A', 26, -1, true},      {"F", 0x70, 24, 1, true},        {"NUMPAD", 0x60, 10, 0, true},
    {"SPACE", 0x20, 1, 0, true},  {"ENTER", 0x0D, 1, 0, true},     {"TAB", 0x09, 1, 0, true},
    {"ESCAPE", 0x1B, 1, 0, true}, {"BACKSPACE", 0x08, 1, 0, true}, {"INSERT", 0x2D, 1, 0, true},
    {"DELETE", 0x2E, 1, 0, true}, {"HOME", 0x24, 1, 0, true},      {"END", 0x23, 1, 0, true},
    {"PAGEUP", 0x21, 1, 0, true}, {"PAGEDOWN", 0x22, 1, 0, true},  {"LEFT", 0x25, 1, 0, true},
    {"RIGHT", 0x27, 1, 0, true},  {"UP", 0x26, 1, 0, true},        {"DOWN", 0x28, 1, 0, true},
    {"", '0', 10, 0, false},      {"Shift", 16, 1, 0, false},      {"Ctrl", 17, 1, 0, false},
    {"Alt", 18, 1, 0, false},     {"Pause", 19, 1, 0, false},      {"Caps Lock", 20, 1, 0, false},
};

std::size_t Length(const char* s) {
    std::size_t n = 0;
    while (s[n] != '\0') ++n;
    return n;
}

// Which key of `row` the text `s` names, or -1: a run's names carry their number without a leading
// zero.
int32_t KeyOfRow(const KeyNameRow& row, std::string_view s) {
    const std::string_view prefix(row.name, Length(row.name));
    if (row.count == 1) return SameLetters(s.data(), s.size(), row.name) ? 0 : -1;
    if (row.first < 0) {
        const char c = s.size() == 1 ? UpperAscii(s[0]) : '\0';
        return c >= 'A' && c < 'A' + row.count ? c - 'A' : -1;
    }
    if (s.size() <= prefix.size() || s.size() > prefix.size() + 2 ||
        !SameLetters(s.data(), prefix.size(), row.name))
        return -1;
    const std::string_view digits = s.substr(prefix.size());
    if (digits.size() > 1 && digits[0] == '0') return -1;
    int32_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    n -= row.first;
    return n >= 0 && n < row.count ? n : -1;
}

} // namespace

KeyNameKind NameOfKey(int32_t code, char (&out)[kKeyNameBytes]) {
    out[0] = '\0';
    for (const KeyNameRow& row : kKeyNames) {
        const int32_t k = code - row.code;
        if (k < 0 || k >= row.count) continue;
        std::size_t n = 0;
        for (const char* p = row.name; *p != '\0'; ++p) out[n++] = *p;
        if (row.first < 0) {
            out[n++] = static_cast<char>('A' + k);
        } else if (row.count > 1) {
            const int32_t number = row.first + k;
            if (number >= 10) out[n++] = static_cast<char>('0' + number / 10);
            out[n++] = static_cast<char>('0' + number % 10);
        }
        out[n] = '\0';
        return row.accepted ? KeyNameKind::Accepted : KeyNameKind::Shown;
    }
    return KeyNameKind::None;
}

bool KeyNameOfCode(int32_t code, char (&out)[kKeyNameBytes]) {
    if (NameOfKey(code, out) == KeyNameKind::Accepted) return true;
    out[0] = '\0';
    return false;
}

int32_t KeyCodeOfName(const char* text) {
    const std::string_view s = Trim(text);
    for (const KeyNameRow& row : kKeyNames)
        if (const int32_t k = row.accepted ? KeyOfRow(row, s) : -1; k >= 0) return row.code + k;
    return 0;
}

} // namespace orv
