// The record as stable text: one event a line, the frame first, the native's hash and name, each word
// decoded by its kind. Addresses never appear: texts show their bytes, game texts and out variables
// show numbered tokens, so a Linux run and a Wine run of one session compare byte for byte.
#include "record/recorder.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/native_table.h"

namespace sim {

namespace {

std::string text;
std::vector<uint64_t> gameTexts; // token n is gameTexts[n-1]
std::vector<uint64_t> outs;
struct Named {
    uint32_t hash;
    std::string name;
};
std::vector<Named> names; // what HashOf was asked, for reading hashes

void Hex(std::string& s, uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "0x%llX", static_cast<unsigned long long>(v));
    s += b;
}

void Float(std::string& s, uint32_t bits) {
    char b[48];
    std::snprintf(b, sizeof b, "f:%08X(", bits);
    s += b;
    auto r = std::to_chars(b, b + sizeof b, std::bit_cast<float>(bits));
    s.append(b, r.ptr);
    s += ')';
}

void Int(std::string& s, uint64_t word) {
    if (word >> 32) return Hex(s, word); // a 32-bit value must leave the high half zero
    s += std::to_string(static_cast<int32_t>(static_cast<uint32_t>(word)));
}

void HashText(std::string& s, uint32_t h) {
    char b[16];
    std::snprintf(b, sizeof b, "0x%08X", h);
    s += b;
    for (const Named& n : names)
        if (n.hash == h) {
            s += '<';
            s += n.name;
            s += '>';
            break;
        }
}

void Quoted(std::string& s, const char* p) {
    if (!p) {
        s += "null";
        return;
    }
    s += '"';
    for (; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            s += static_cast<char>(c);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            s += b;
        }
    }
    s += '"';
}

int Token(std::vector<uint64_t>& table, uint64_t address) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == address) return static_cast<int>(i) + 1;
    table.push_back(address);
    return static_cast<int>(table.size());
}

void Frame(std::string& s, int frame) {
    s += std::to_string(frame);
    s += ' ';
}

} // namespace

void RecorderReset() {
    text.clear();
    gameTexts.clear();
    outs.clear();
    names.clear();
}

void RecordLine(int frame, const std::string& line) {
    Frame(text, frame);
    text += line;
    text += '\n';
}

void RecordCall(int frame, const Call& call, const uint64_t* result) {
    const orv::native::Row* info = orv::native::FindNative(call.hash);
    std::string& s = text;
    Frame(s, frame);
    char b[24];
    std::snprintf(b, sizeof b, "%016llX ", static_cast<unsigned long long>(call.hash));
    s += b;
    s += info ? info->name : "?";
    const char* kinds = info ? info->args : "";
    size_t known = std::strlen(kinds);
    for (int i = 0; i < call.count; ++i) {
        uint64_t w = call.words[i];
        char kind = static_cast<size_t>(i) < known ? kinds[i] : 'q';
        s += ' ';
        switch (kind) {
        case 'h':
            if (w >> 32)
                Hex(s, w);
            else
                HashText(s, static_cast<uint32_t>(w));
            break;
        case 'f':
            if (w >> 32)
                Hex(s, w);
            else
                Float(s, static_cast<uint32_t>(w));
            break;
        case 's':
            Quoted(s, reinterpret_cast<const char*>(static_cast<uintptr_t>(w)));
            break;
        case 't':
            s += 't';
            s += std::to_string(Token(gameTexts, w));
            break;
        case 'o': {
            s += 'o';
            s += std::to_string(Token(outs, w));
            uint32_t v = 0;
            if (w) std::memcpy(&v, reinterpret_cast<const void*>(static_cast<uintptr_t>(w)), 4);
            s += '=';
            HashText(s, v);
            break;
        }
        case 'q':
            Hex(s, w);
            break;
        default:
            Int(s, w);
            break;
        }
    }
    char r = info ? info->result : 'v';
    uint32_t low = static_cast<uint32_t>(result[0]);
    switch (r) {
    case 'i':
    case 'b':
        s += " = ";
        s += std::to_string(static_cast<int32_t>(low));
        break;
    case 'h':
        if (call.count == 1) { // HashOf: remember the name so later words can show it
            const char* name = reinterpret_cast<const char*>(static_cast<uintptr_t>(call.words[0]));
            bool seen = false;
            for (const Named& n : names) seen = seen || n.hash == low;
            if (name && !seen) names.push_back({low, name});
        }
        s += " = ";
        HashText(s, low);
        break;
    case 'f':
        s += " = ";
        Float(s, low);
        break;
    case 'V':
        s += " = (";
        Float(s, static_cast<uint32_t>(result[0]));
        s += ' ';
        Float(s, static_cast<uint32_t>(result[1]));
        s += ' ';
        Float(s, static_cast<uint32_t>(result[2]));
        s += ')';
        break;
    case 't':
        s += " = t";
        s += std::to_string(Token(gameTexts, result[0]));
        break;
    default:
        break;
    }
    s += '\n';
}

const std::string& RecorderText() { return text; }

const char* NameOfHashAsked(uint32_t hash) {
    for (const Named& n : names)
        if (n.hash == hash) return n.name.c_str();
    return nullptr;
}

} // namespace sim
