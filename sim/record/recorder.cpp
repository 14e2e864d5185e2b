/*
 * Decodes native calls from raw 64-bit words into lines appended to the Recorder's text. WriteCall
 * finds the row, has Take decode each word by its kind, then the answer, and hands the result to
 * WriteLine. The Recorder carries what later lines depend on: the addresses already numbered and
 * the names already hashed, so calls must be written in the order they happen. Its one Line for
 * calls is used again each time.
 */
#include "record/recorder.h"

#include <cstring>
#include <vector>

#include "host/native_table.h"

namespace sim::record {

namespace {

// Numbers follow first sight: addresses A, B, A give 1, 2, 1. The number is the place in the
// table, so entries must not be removed or reordered.
int Token(std::vector<uint64_t>& table, uint64_t address) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == address) return static_cast<int>(i) + 1;
    table.push_back(address);
    return static_cast<int>(table.size());
}

void Name(const Recorder& r, Value& v) {
    for (const Named& n : r.names)
        if (n.hash == v.word) {
            v.named = true;
            v.text = n.name;
            return;
        }
}

// One word as pushed, by its kind.
void Take(Recorder& r, Value& v, char kind, uint64_t word) {
    Clear(v, kind);
    switch (kind) {
    case 's':
        v.null = word == 0;
        // Copies up to the terminating zero, so the address must be readable now.
        if (word) v.text = reinterpret_cast<const char*>(static_cast<uintptr_t>(word));
        break;
    case 't':
        v.token = Token(r.gameTexts, word);
        break;
    case 'o': {
        v.token = Token(r.outs, word);
        uint32_t held = 0;
        // The variable is read as WriteCall runs, so the line shows a stored result only if the
        // native has already run. A null address still gets a number and shows zero.
        if (word) std::memcpy(&held, reinterpret_cast<const void*>(static_cast<uintptr_t>(word)), 4);
        v.word = held;
        Name(r, v);
        break;
    }
    case 'q':
        v.word = word;
        break;
    default: // i b h f: a 32-bit value must leave the high half zero
        v.wide = (word >> 32) != 0;
        v.word = v.wide ? word : static_cast<uint32_t>(word);
        if (kind == 'h' && !v.wide) Name(r, v);
        break;
    }
}

} // namespace

void WriteCall(Recorder& r, int frame, const Call& c, const uint64_t* answer) {
    Line& call = r.call;
    const orv::native::Row* row = orv::native::FindNative(c.hash);
    call.frame = frame;
    call.what = What::Call;
    call.hash = c.hash;
    call.row = row;
    const std::string_view kinds = row ? row->args : "";
    // ReadLine refuses a call with more than 16 words.
    call.args.resize(static_cast<size_t>(c.count));
    for (size_t i = 0; i < call.args.size(); ++i)
        Take(r, call.args[i], i < kinds.size() ? kinds[i] : 'q', c.words[i]);

    const char kind = row ? row->result : 'v';
    // Read before the kind is looked at, so `answer` must hold at least one word even for a native
    // without a result, and three for a vector.
    const uint32_t low = static_cast<uint32_t>(answer[0]);
    // Done before the answer is decoded, so this very line already shows the name beside its hash.
    // For a hash seen before, the first name stays.
    if (kind == 'h' && c.count == 1) { // HashOf: remember the name so later words can show it
        const char* name = reinterpret_cast<const char*>(static_cast<uintptr_t>(c.words[0]));
        bool seen = false;
        for (const Named& n : r.names) seen = seen || n.hash == low;
        if (name && !seen) r.names.push_back({low, name});
    }
    // WriteLine picks the answer's form by this size. A game text below passes its whole word,
    // being an address; other kinds keep the low half.
    call.answer.resize(kind == 'v' ? 0 : kind == 'V' ? 3 : 1);
    if (kind == 'V')
        for (size_t i = 0; i < 3; ++i) Take(r, call.answer[i], 'f', static_cast<uint32_t>(answer[i]));
    else if (kind == 't')
        Take(r, call.answer[0], 't', answer[0]);
    else if (kind != 'v')
        Take(r, call.answer[0], kind, low); // only the low 32 bits are the answer
    WriteLine(call, r.text);
}

void Write(Recorder& r, const Line& line) { WriteLine(line, r.text); }

// The pointer belongs to the Recorder's names; copy the text if it must outlast a later WriteCall,
// which can add one.
const char* NameAsked(const Recorder& r, uint32_t hash) {
    for (const Named& n : r.names)
        if (n.hash == hash) return n.name.c_str();
    return nullptr;
}

} // namespace sim::record
