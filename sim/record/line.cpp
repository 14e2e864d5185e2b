/*
 * Turns one Line into text and the text back into a Line. The Put functions append each word in a
 * single form chosen by its kind, and the Take functions walk a Cursor over the text and refuse
 * other spellings of the same value. WriteLine and ReadLine sit on top, sharing the table of event
 * words, the test for plain characters and the float's decimal. A change to one side therefore
 * needs its match on the other. ReadLine fills its Line as it goes, so a refused text leaves it
 * half changed.
 */
#include "record/line.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <limits>

#include "text/utf8.h"

namespace sim::record {

namespace {

// Writing: each form once.

void PutHex(std::string& s, uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "0x%llX", static_cast<unsigned long long>(v));
    s += b;
}

// The name goes in unescaped between the brackets; TakeHash finds its end by what follows the '>'.
void PutHash(std::string& s, uint32_t h, const Value& v) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", h);
    s += b;
    if (!v.named) return;
    s += '<';
    s += v.text;
    s += '>';
}

// The float's shortest decimal that reads back as the same float.
std::string_view Decimal(uint32_t bits, char (&b)[48]) {
    auto r = std::to_chars(b, b + sizeof b, std::bit_cast<float>(bits));
    return {b, static_cast<size_t>(r.ptr - b)};
}

// The bits carry the value and the decimal is for the eye: 1.0 is written f:3F800000(1). The
// buffer serves twice, which works because its first text is appended before Decimal overwrites
// it.
void PutFloat(std::string& s, uint32_t bits) {
    char b[48];
    std::snprintf(b, sizeof b, "f:%08X(", bits);
    s += b;
    s += Decimal(bits, b);
    s += ')';
}

// Shared by writer and reader, so that each byte has one spelling. It takes an unsigned char
// because bytes from 0x80 up would be negative in a signed one and compare wrongly.
bool Plain(unsigned char c) { return c >= 0x20 && c < 0x7F && c != '"' && c != '\\'; }

void PutBytes(std::string& s, const std::string& text) {
    for (unsigned char c : text) {
        if (Plain(c)) {
            s += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            s += b;
        }
    }
}

// As the record writes a text, but letters past ASCII as they are, for a person to read: the
// labels of a game in Russian or Japanese in their own letters.
void PutReadable(std::string& s, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const size_t n =
            orv::Utf8LetterBytes(reinterpret_cast<const unsigned char*>(text.data()) + at, text.size() - at);
        // A letter of several bytes is copied whole; otherwise one byte goes through PutBytes, so
        // the loop moves on even over bytes that form no letter.
        if (n > 1) {
            s.append(text, at, n);
            at += n;
        } else {
            PutBytes(s, text.substr(at++, 1));
        }
    }
}

void PutValue(std::string& s, const Value& v) {
    const uint32_t low = static_cast<uint32_t>(v.word);
    // Tested before the kind, since the cases below use only the low 32 bits: an integer word
    // 0x100000005 would otherwise be written as 5.
    if (v.wide || v.kind == 'q') return PutHex(s, v.word);
    switch (v.kind) {
    case 'h':
        return PutHash(s, low, v);
    case 'f':
        return PutFloat(s, low);
    case 's':
        if (v.null) {
            s += "null";
            return;
        }
        s += '"';
        PutBytes(s, v.text);
        s += '"';
        return;
    case 't':
        s += 't';
        s += std::to_string(v.token);
        return;
    case 'o':
        s += 'o';
        s += std::to_string(v.token);
        s += '=';
        return PutHash(s, low, v);
    default:
        // Signed, so the word 0xFFFFFFFF is written as -1.
        s += std::to_string(static_cast<int32_t>(low));
        return;
    }
}

// Reading: a cursor over one line that takes only what PutValue and WriteLine write.

struct Cursor {
    // The position never passes the end of the text, which substr needs in order not to throw.
    // Peek gives '\0' at the end, so tests of the next character need no bounds check, and Take
    // moves only when the whole literal matches.
    std::string_view s;
    size_t at = 0;

    bool End() const { return at == s.size(); }
    char Peek() const { return at < s.size() ? s[at] : '\0'; }
    bool Take(std::string_view literal) {
        if (s.substr(at, literal.size()) != literal) return false;
        at += literal.size();
        return true;
    }
    // Up to the next space or the end.
    std::string_view Word() {
        size_t end = s.find(' ', at);
        if (end == std::string_view::npos) end = s.size();
        std::string_view w = s.substr(at, end - at);
        at = end;
        return w;
    }
};

// Lower case is refused because the writer prints capitals only. That also keeps a word such as
// "event" from being taken as the start of a hash.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Up to `most` hex digits as a number; how many there were.
int TakeHex(Cursor& c, int most, uint64_t& v) {
    v = 0;
    int n = 0;
    // Callers ask for 16 digits at most, so the shift never pushes one out of the 64 bits.
    for (; n < most && HexDigit(c.Peek()) >= 0; ++n)
        v = v << 4 | static_cast<uint64_t>(HexDigit(c.s[c.at++]));
    return n;
}

// Exactly `digits` hex digits, and no more.
bool TakeFixedHex(Cursor& c, int digits, uint64_t& v) {
    return TakeHex(c, digits, v) == digits && HexDigit(c.Peek()) < 0;
}

// A 64-bit word as PutHex writes it: 0x, then 1 to 16 digits without a leading zero.
bool TakeWord(Cursor& c, uint64_t& v) {
    if (!c.Take("0x")) return false;
    const size_t from = c.at;
    const int n = TakeHex(c, 16, v);
    return n > 0 && HexDigit(c.Peek()) < 0 && (n == 1 || c.s[from] != '0');
}

// A decimal as std::to_string writes it, within the range of T.
template <class T> bool TakeNumber(Cursor& c, T& out) {
    const bool minus = c.Take("-");
    const size_t from = c.at;
    // Stopping after 11 digits keeps v far from overflow, and a twelfth digit is refused below.
    // Then T's range decides: 4294967295 passes for uint32_t but not for int. "-0" and "007" are
    // refused, as std::to_string never gives them.
    int64_t v = 0;
    while (c.Peek() >= '0' && c.Peek() <= '9' && c.at - from < 11) v = v * 10 + (c.s[c.at++] - '0');
    const size_t n = c.at - from;
    if (n == 0 || (n > 1 && c.s[from] == '0') || (minus && v == 0) || (c.Peek() >= '0' && c.Peek() <= '9'))
        return false;
    if (minus) v = -v;
    if (v < int64_t{std::numeric_limits<T>::min()} || v > int64_t{std::numeric_limits<T>::max()})
        return false;
    out = static_cast<T>(v);
    return true;
}

// A word with bits above the 32 its kind reads, written whole.
bool TakeWide(Cursor& c, Value& v) {
    v.wide = true;
    // The high half must not be zero: a value that fits 32 bits has its own form, so 0x5 is
    // refused for an integer.
    return TakeWord(c, v.word) && (v.word >> 32) != 0;
}

// A hash of 8 digits and the name that may follow it, which runs to the '>' before a space or the end.
bool TakeHash(Cursor& c, Value& v) {
    if (!c.Take("0x") || !TakeFixedHex(c, 8, v.word)) return false;
    if (!c.Take("<")) return true;
    // A '>' inside the name is passed over. In <a>b> the first is followed by 'b', so the search
    // goes on to the second, and the name is a>b.
    for (size_t end = c.s.find('>', c.at); end != std::string_view::npos; end = c.s.find('>', end + 1)) {
        if (end + 1 < c.s.size() && c.s[end + 1] != ' ') continue;
        v.named = true;
        v.text.assign(c.s.substr(c.at, end - c.at));
        c.at = end + 1;
        return true;
    }
    return false;
}

bool TakeFloat(Cursor& c, Value& v) {
    if (!c.Take("f:") || !TakeFixedHex(c, 8, v.word) || !c.Take("(")) return false;
    char b[48];
    // The decimal is not parsed but made again from the bits and compared, so f:3F800000(1) passes
    // and f:3F800000(1.0) does not.
    return c.Take(Decimal(static_cast<uint32_t>(v.word), b)) && c.Take(")");
}

bool TakeQuoted(Cursor& c, Value& v) {
    // Unquoted, so a null text stays distinct from a text of the four letters, which comes in
    // quotes.
    if (c.Take("null")) {
        v.null = true;
        return true;
    }
    if (!c.Take("\"")) return false;
    while (!c.End() && c.Peek() != '"') {
        if (!c.Take("\\x")) {
            if (!Plain(static_cast<unsigned char>(c.Peek()))) return false;
            v.text += c.s[c.at++];
            continue;
        }
        uint64_t byte;
        // An escape for a character that needs none is refused: \x41 would have been written as A.
        if (TakeHex(c, 2, byte) != 2 || Plain(static_cast<unsigned char>(byte))) return false;
        v.text += static_cast<char>(byte);
    }
    return c.Take("\"");
}

bool TakeToken(Cursor& c, char letter, Value& v) {
    // Numbers start at 1, so zero and negative ones are refused.
    return c.Take({&letter, 1}) && TakeNumber(c, v.token) && v.token > 0;
}

bool TakeValue(Cursor& c, char kind, Value& v) {
    Clear(v, kind);
    switch (kind) {
    case 'q':
        return TakeWord(c, v.word);
    // Both forms begin with 0x. For 0x100000005 TakeHash fails at the ninth digit, so the cursor
    // goes back and the word is read whole.
    case 'h': {
        const size_t from = c.at;
        if (TakeHash(c, v)) return true;
        c.at = from;
        return TakeWide(c, v);
    }
    case 'f':
        return c.Peek() == '0' ? TakeWide(c, v) : TakeFloat(c, v);
    case 's':
        return TakeQuoted(c, v);
    case 't':
        return TakeToken(c, 't', v);
    case 'o':
        return TakeToken(c, 'o', v) && c.Take("=") && TakeHash(c, v);
    default: {
        // Two characters are looked at, because a plain zero also begins with '0'.
        if (c.Peek() == '0' && c.s.substr(c.at, 2) == "0x") return TakeWide(c, v);
        int32_t i = 0;
        if (!TakeNumber(c, i)) return false;
        // Through uint32_t, so that -1 becomes 0xFFFFFFFF with the high half zero, as the recorder
        // stores it.
        v.word = static_cast<uint32_t>(i);
        return true;
    }
    }
}

// The answer by the row's result kind; an answer is never wide, only its low 32 bits are read.
bool TakeAnswer(Cursor& c, const orv::native::Row* row, std::vector<Value>& answer) {
    const char kind = row ? row->result : 'v';
    // A row without a result, or a hash without a row, never has an answer, so " = " after its
    // words is refused.
    if (kind == 'v') return false;
    if (kind != 'V') {
        answer.resize(1);
        return TakeValue(c, kind, answer[0]) && !answer[0].wide;
    }
    answer.resize(3);
    if (!c.Take("(")) return false;
    for (size_t i = 0; i < 3; ++i)
        if ((i > 0 && !c.Take(" ")) || !TakeValue(c, 'f', answer[i]) || answer[i].wide) return false;
    return c.Take(")");
}

bool TakeCall(Cursor& c, Line& out) {
    out.what = What::Call;
    out.row = orv::native::FindNative(out.hash);
    // The name must be the one the native table gives this hash now; a record made with another
    // name for it is refused.
    if (c.Word() != (out.row ? std::string_view(out.row->name) : std::string_view("?"))) return false;
    const std::string_view kinds = out.row ? out.row->args : "";
    out.args.clear();
    out.answer.clear();
    while (!c.End()) {
        // Tried before the next argument, as both start with a space. No word begins with '=', and
        // a " = " inside a quoted text has already been consumed by TakeQuoted.
        if (c.Take(" = ")) return TakeAnswer(c, out.row, out.answer) && c.End();
        const size_t i = out.args.size();
        if (!c.Take(" ") || i == 16) return false;
        out.args.emplace_back();
        // Words beyond the row's kinds are read as 64-bit words, the same choice the recorder
        // makes.
        if (!TakeValue(c, i < kinds.size() ? kinds[i] : 'q', out.args.back())) return false;
    }
    // A line that ends without an answer is whole only if its row gives none or the hash has no
    // row.
    return !out.row || out.row->result == 'v';
}

// Used in both directions, so a new kind of line needs its entry here: without one WordOf gives
// "?", which ReadLine refuses. Call has none, being known by its hash.
constexpr struct {
    What what;
    const char* word;
} kWords[] = {
    {What::Wait, "wait"},
    {What::Event, "event"},
    {What::Key, "key"},
    {What::ScriptRegister, "scriptRegister"},
    {What::ScriptUnregister, "scriptUnregister"},
    {What::KeyboardRegister, "keyboardHandlerRegister"},
    {What::KeyboardUnregister, "keyboardHandlerUnregister"},
    {What::Restart, "restart"},
};

const char* WordOf(What what) {
    for (const auto& w : kWords)
        if (w.what == what) return w.word;
    return "?";
}

} // namespace

void WriteLine(const Line& line, std::string& out) {
    out += std::to_string(line.frame);
    out += ' ';
    if (line.what == What::Call) {
        char b[24];
        std::snprintf(b, sizeof b, "%016llX ", static_cast<unsigned long long>(line.hash));
        out += b;
        out += line.row ? line.row->name : "?";
        for (const Value& v : line.args) {
            out += ' ';
            PutValue(out, v);
        }
        // The number of answers picks the form: one stands bare, three go in brackets, and none
        // leaves the line without " = ".
        if (line.answer.size() == 1) {
            out += " = ";
            PutValue(out, line.answer[0]);
        } else if (line.answer.size() == 3) {
            out += " = (";
            PutValue(out, line.answer[0]);
            out += ' ';
            PutValue(out, line.answer[1]);
            out += ' ';
            PutValue(out, line.answer[2]);
            out += ')';
        }
        out += '\n';
        return;
    }
    out += WordOf(line.what);
    switch (line.what) {
    case What::Wait:
        out += ' ';
        out += std::to_string(line.number);
        break;
    case What::Event:
        // Words are written as they are, so one that is empty or holds a space would not read back
        // as the same word.
        for (const std::string& w : line.words) {
            out += ' ';
            out += w;
        }
        break;
    case What::Key:
        out += ' ';
        out += std::to_string(line.number);
        out += line.up ? " up" : " down";
        break;
    case What::ScriptRegister:
    case What::ScriptUnregister:
        out += line.other ? " ?" : " m" + std::to_string(line.number);
        break;
    case What::KeyboardUnregister:
        if (line.other) out += " ?";
        break;
    default:
        break;
    }
    out += '\n';
}

bool ReadLine(std::string_view text, Line& out) {
    Cursor c{text};
    if (!TakeNumber(c, out.frame) || !c.Take(" ")) return false;
    const size_t from = c.at;
    // A call is recognised by 16 hex digits and a space; otherwise the cursor returns to read an
    // event word.
    if (TakeHex(c, 16, out.hash) == 16 && c.Take(" ")) return TakeCall(c, out);
    c.at = from;
    const std::string_view word = c.Word();
    const auto* known =
        std::find_if(std::begin(kWords), std::end(kWords), [&](const auto& w) { return word == w.word; });
    if (known == std::end(kWords)) return false;
    // Only the fields below are reset. In a reused Line, hash, row, args and answer may hold
    // leftovers, so they count only when what is Call.
    out.what = known->what;
    out.number = 0;
    out.up = out.other = false;
    out.words.clear();
    switch (out.what) {
    case What::Wait:
        if (!c.Take(" ") || !TakeNumber(c, out.number)) return false;
        break;
    case What::Event:
        while (c.Take(" ")) {
            out.words.emplace_back(c.Word());
            // An empty word means a doubled or trailing space.
            if (out.words.back().empty()) return false;
        }
        break;
    case What::Key:
        if (!c.Take(" ") || !TakeNumber(c, out.number)) return false;
        out.up = c.Take(" up");
        if (!out.up && !c.Take(" down")) return false;
        break;
    case What::ScriptRegister:
    case What::ScriptUnregister: {
        // The '?' is accepted only for unregistering; the number is then 0.
        out.other = out.what == What::ScriptUnregister && c.Take(" ?");
        int module = 0;
        if (!out.other && (!c.Take(" m") || !TakeNumber(c, module) || module < 0)) return false;
        out.number = static_cast<uint32_t>(module);
        break;
    }
    case What::KeyboardUnregister:
        out.other = c.Take(" ?");
        break;
    default:
        break;
    }
    // Whatever is left over refuses the line, such as "restart x".
    return c.End();
}

std::string Shown(const Value& v) {
    // Wide words come first, because Decimal would show only their low half.
    if (v.wide) return Written(v);
    switch (v.kind) {
    case 'h':
        if (v.named) return v.text;
        break;
    case 'f': {
        char b[48];
        return std::string(Decimal(static_cast<uint32_t>(v.word), b));
    }
    case 's':
        if (v.null) break;
        {
            std::string s;
            PutReadable(s, v.text);
            return s;
        }
    default:
        break;
    }
    return Written(v);
}

std::string Written(const Value& v) {
    std::string s;
    PutValue(s, v);
    return s;
}

} // namespace sim::record
