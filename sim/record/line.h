// One line of the record, as a structure and as text. The host writes its record through WriteLine and
// the timeline reads it back through ReadLine, so the two cannot drift apart: what is read is what was
// written, call by call and word by word. One event a line, the frame first, LF only:
//
//   FRAME HASH NAME WORD... [= ANSWER]   a native call: the hash in 16 hex digits, the name of its row
//                                        of the native table (? for a hash it does not know), each
//                                        word decoded by the row's kind, the answer by its result kind
//   FRAME wait MS                        the script waits (0: to the next frame)
//   FRAME event VERB ARG...              a session event, applied just before FRAME
//   FRAME key CODE down|up               a key event, delivered just before FRAME
//   FRAME scriptRegister mN              the Nth module to register its script
//   FRAME scriptUnregister mN|?          ? for a module that is not the registered one
//   FRAME keyboardHandlerRegister
//   FRAME keyboardHandlerUnregister [?]  ? for a handler that is not the registered one
//   FRAME restart                        the host starts the script anew
//
// Words by kind: an integer or bool in decimal; a hash as 0x and 8 hex digits, with <NAME> when HashOf
// was asked that name in the run; a float as f:BITS(SHORT DECIMAL); a text quoted, bytes outside
// printable ASCII and " and \ as \xNN, or null; a game text tN and an out variable oN=HASH, numbered in
// the order the record first meets each address; a 64-bit word as 0x and its hex digits. A word with
// bits above the 32 its kind reads is written whole, as a 64-bit word. A vector answer is
// (FLOAT FLOAT FLOAT).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/native_table.h"

namespace sim::record {

// One word of a call, or its answer, decoded by its kind (the letters of native_table.h).
struct Value {
    char kind = 'q';
    uint64_t word = 0;  // i b: the integer's 32 bits; h: the hash; f: the float's bits; q: the word;
                        // o: what the out variable holds; wide: the whole word
    int token = 0;      // t, o: the address's number in the record
    bool wide = false;  // i b h f: bits above the 32 the kind reads
    bool named = false; // h, o: the record gives the hash's name, in `text`
    bool null = false;  // s: no text at all
    std::string text;   // s: the bytes; h, o: the hash's name
};

// `value` made a fresh word of `kind`, its text keeping its room.
inline void Clear(Value& value, char kind) {
    value.kind = kind;
    value.word = 0;
    value.token = 0;
    value.wide = value.named = value.null = false;
    value.text.clear();
}

enum class What : uint8_t {
    Call,
    Wait,
    Event,
    Key,
    ScriptRegister,
    ScriptUnregister,
    KeyboardRegister,
    KeyboardUnregister,
    Restart,
};

struct Line {
    int frame = 0;
    What what = What::Call;
    // Call
    uint64_t hash = 0;
    const orv::native::Row* row = nullptr; // null for a hash the table does not know
    std::vector<Value> args{};
    std::vector<Value> answer{}; // none for a row that answers nothing, three floats for a vector
    // Wait: milliseconds; Key: the key code; ScriptRegister, ScriptUnregister: the module's number
    uint32_t number = 0;
    bool up = false;                  // Key: released
    bool other = false;               // ScriptUnregister, KeyboardUnregister: not the one registered
    std::vector<std::string> words{}; // Event: the verb and its arguments
};

// The line's text and its line feed, appended to `out`.
void WriteLine(const Line& line, std::string& out);

// One line of text without its line feed; false (and `out` unspecified) for text WriteLine never writes.
bool ReadLine(std::string_view text, Line& out);

// A word as the record writes it.
std::string Written(const Value& value);

// A word as a person reads it: a hash by its name (else as written), a float's short decimal, a text's
// bytes as the record shows them but without quotes and with its UTF-8 letters as they are, anything
// else as written.
std::string Shown(const Value& value);

// The integer of an i or b word (its 32 bits).
inline int32_t Int(const Value& value) { return static_cast<int32_t>(static_cast<uint32_t>(value.word)); }

} // namespace sim::record
