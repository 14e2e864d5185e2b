#include "config/prompt_labels.h"

#include "config/file_places.h"
#include "host/platform.h"
#include "text/letters.h"
#include "text/unit_reader.h"
#include "text/utf8.h"

#include <cstring>

namespace orv {

namespace {

// One string, so the table costs no pointers (nor their relocations) in the library.
constexpr char kBuiltInLabels[] = "Play guitar\0Smoke\0Play harmonica\0Smoke a cigar\0Roll a cigarette\0"
                                  "Music\0Play banjo\0Play concertina\0Back\0Sleep 2 hours\0"
                                  "Sleep 4 hours\0Sleep 6 hours\0Pastimes\0Clean gun\0Clean boots\0"
                                  "Brush hat\0Whittle\0Have a drink\0Put away\0Play guitar";

constexpr std::size_t CountTexts() {
    std::size_t n = 1;
    for (char c : kBuiltInLabels) n += c == '\0';
    return n - 1; // the string's own terminator
}
static_assert(CountTexts() == kPromptLabelCount, "a built-in text for every label");
static_assert(kPromptLabelCount <= 32, "a label is a bit of a 32-bit mask");

constexpr char kKeyPrefix[] = "ORV_LABEL_";
constexpr std::size_t kKeyPrefixBytes = sizeof kKeyPrefix - 1;

// Takes the file as UTF-8 bytes, one line at a time, and gives each line its label.
struct LineReader {
    PromptLabels& labels;
    PromptLabelFileFacts& facts;
    uint32_t keyedLabels = 0; // bit i: label i is given by its key
    unsigned char text[kPromptLabelBytes] = {};
    std::size_t kept = 0, bytes = 0;
    uint32_t noteLabels = 0; // bit i: label i is given by its place by a line that begins with ';'
    int key = -1;            // the label this line's key names
    uint32_t past = 0;       // bytes of the line's text past the cut
    bool equals = false, nearKey = false, lastKeptIsCr = false, pastIsCr = false, note = false;

    void Byte(unsigned char c) {
        if (facts.lines == kPromptLabelFileLines) return;
        if (c == '\n') return EndLine();
        if (bytes++ == 0) note = c == ';';
        if (c == '=' && !equals) return Key();
        if (kept < kPromptLabelBytes) {
            text[kept++] = c;
            lastKeptIsCr = c == '\r';
            // A second byte order mark at the very start is as invisible as the first: dropped too.
            if (facts.lines == 0 && bytes == 3 && kept == 3 && text[0] == 0xEF && text[1] == 0xBB &&
                c == 0xBF) {
                facts.secondMark = true;
                kept = bytes = 0;
            }
        } else {
            lastKeptIsCr = false; // past the cut: nothing more of this line is kept
            ++past;
            pastIsCr = c == '\r';
        }
    }

    // Everything before the first '=' is the key, and it is taken as it is: exactly ORV_LABEL_ and
    // two digits names a label. A key that only looks like one (another case, blanks around it, a
    // number past the last label) names none, since a guess could put a text on the wrong prompt; it is
    // noted.
    void Key() {
        equals = true;
        std::size_t at = 0, matched = 0;
        while (at < kept && (text[at] == ' ' || text[at] == '\t')) ++at;
        for (; at < kept && matched < kKeyPrefixBytes; ++at, ++matched) {
            if (UpperAscii(static_cast<char>(text[at])) != kKeyPrefix[matched]) break;
        }
        nearKey = matched == kKeyPrefixBytes;
        const int tens = text[kKeyPrefixBytes] - '0', ones = text[kKeyPrefixBytes + 1] - '0';
        if (bytes - 1 == kKeyPrefixBytes + 2 && std::memcmp(text, kKeyPrefix, kKeyPrefixBytes) == 0 &&
            tens >= 0 && tens <= 9 && ones >= 0 && ones <= 9 && tens * 10 + ones < int{kPromptLabelCount}) {
            key = tens * 10 + ones;
            nearKey = false;
        }
        kept = 0;
        past = 0;
        lastKeptIsCr = false;
    }

    static uint32_t Flag(uint32_t mask, uint32_t bit, bool on) { return on ? mask | bit : mask & ~bit; }

    void Give(std::size_t label, uint16_t line) {
        std::memcpy(labels.text[label], text, kept);
        labels.text[label][kept] = '\0';
        labels.length[label] = static_cast<uint16_t>(kept);
        facts.from[label] = line;
        const uint32_t bit = 1u << label;
        facts.notUtf8 = Flag(facts.notUtf8, bit, !IsUtf8(text, kept));
        facts.nul = Flag(facts.nul, bit, std::memchr(text, '\0', kept) != nullptr);
        facts.cr = Flag(facts.cr, bit, std::memchr(text, '\r', kept) != nullptr);
        facts.cut = Flag(facts.cut, bit, past != 0);
        facts.emptyText = Flag(facts.emptyText, bit, equals && kept == 0);
        // Letters, not bytes: a prompt is as wide as what it shows.
        std::size_t letters = 0;
        for (std::size_t i = 0; i < kept; ++i) letters += (text[i] & 0xC0) != 0x80;
        facts.longText =
            Flag(facts.longText, bit, letters > 24 && letters > 2 * BuiltInPromptLabel(label).size());
    }

    void EndLine() {
        const uint16_t line = ++facts.lines;
        if (lastKeptIsCr) --kept;            // only a carriage return right before the line feed
        if (pastIsCr && past == 1) past = 0; // the one byte past the cut was that carriage return
        // Cut inside a letter: the cut goes back to its start, so the game gets whole letters.
        if (past != 0) {
            std::size_t start = kept;
            while (start > 0 && kept - start < 4 && (text[start - 1] & 0xC0) == 0x80) --start;
            if (start > 0) {
                const unsigned lead = text[start - 1];
                const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
                if (need > kept - (start - 1)) kept = start - 1;
            }
        }
        const bool empty = !equals && kept == 0;
        // What the report may say of the line: a key given again, a near key, a line by its place.
        int kind = -1;
        std::size_t label = 0;
        if (key >= 0) {
            label = static_cast<std::size_t>(key);
            facts.keyed = true;
            if (keyedLabels & (1u << label)) {
                kind = PromptLabelLineNote::Duplicate;
            } else {
                keyedLabels |= 1u << label;
                Give(label, line);
            }
        } else if (line <= kPromptLabelCount) {
            // A note line has nothing to be told in either kind of file (see LabelsOfNotes).
            kind = nearKey ? PromptLabelLineNote::NearKey : note ? -1 : PromptLabelLineNote::Plain;
            label = line - 1u;
            if ((keyedLabels & (1u << label)) == 0) {
                Give(label, line);
                if (note) {
                    noteLabels |= 1u << label;
                    if (facts.semicolons++ == 0) facts.firstSemicolon = line;
                }
            }
        } else if (nearKey) {
            kind = PromptLabelLineNote::NearKey;
        } else if (!empty && !note && facts.strays++ == 0) {
            facts.firstStray = line;
        }
        if (kind >= 0 && facts.noteCount < PromptLabelFileFacts::kMaxNotes)
            facts.notes[facts.noteCount++] = {line, static_cast<PromptLabelLineNote::Kind>(kind),
                                              static_cast<uint8_t>(label), !equals,
                                              kind != PromptLabelLineNote::Duplicate && empty};
        kept = bytes = 0;
        past = 0;
        key = -1;
        equals = nearKey = lastKeptIsCr = pastIsCr = note = false;
    }

    // Once the whole file is read, the labels a line that begins with ';' gave by its place: in a file
    // with keys such a line is a note for translators and gives none, unless a key gave it after all.
    uint32_t LabelsOfNotes() const { return facts.keyed ? noteLabels & ~keyedLabels : 0; }

    // A code point as UTF-8.
    void CodePoint(uint32_t c) {
        unsigned char utf8[4];
        const std::size_t n = PutUtf8(c, utf8);
        for (std::size_t i = 0; i < n; ++i) Byte(utf8[i]);
    }
};

// The file's reads, counted, so that one that ends before the file's end is known.
struct CountedFile {
    platform::File file;
    uint64_t bytes = 0;
};

int64_t CountedRead(void* source, void* out, std::size_t size) {
    auto& f = *static_cast<CountedFile*>(source);
    const int64_t n = platform::Read(f.file, out, size);
    if (n > 0) f.bytes += static_cast<uint64_t>(n);
    return n;
}

// False when a read failed or the reads ended before `size` bytes.
bool ReadFile(platform::File file, uint64_t size, LineReader& reader) {
    unsigned char block[4096];
    CountedFile counted{file};
    UnitReader in = ReaderOf(CountedRead, &counted, block);
    in.tellUnmarked = true;
    // UTF-16 is handed to the game as UTF-8; other bytes pass as they are.
    for (int32_t c; (c = in.NextCodePoint()) >= 0;) {
        if (in.encoding == TextEncoding::Bytes)
            reader.Byte(static_cast<unsigned char>(c));
        else
            reader.CodePoint(static_cast<uint32_t>(c));
    }
    reader.facts.unmarked = in.unmarked ? in.encoding : TextEncoding::Bytes;
    return !in.failed && counted.bytes == size;
}

} // namespace

std::string_view BuiltInPromptLabel(std::size_t i) {
    const char* s = kBuiltInLabels;
    for (; i > 0; --i) s += std::strlen(s) + 1;
    return s;
}

void ReadPromptLabels(PromptLabels& labels, int language) {
    FilePlaces places;
    FindLabelFile(places, language);
    ReadPromptLabelsFrom(places.Used(), labels);
}

void ReadPromptLabelsFrom(const char* path, PromptLabels& labels, PromptLabelFileFacts* facts) {
    PromptLabelFileFacts seen;
    LineReader reader{labels, seen};
    uint32_t notes = 0; // labels that lines for translators gave, which they do not
    labels = PromptLabels{};
    uint64_t size = 0;
    if (platform::File file = platform::OpenRead(path, &size, &seen.fault)) {
        seen.found = true;
        const bool whole = ReadFile(file, size, reader);
        platform::Close(file);
        // A last line without a line feed is read whole; its carriage return, if any, is part of it.
        // The empty tail after the last line feed is no line of the file.
        if (reader.bytes > 0) {
            reader.lastKeptIsCr = reader.pastIsCr = false;
            reader.EndLine();
        }
        notes = reader.LabelsOfNotes();
        // Half a file would put some labels on their prompts and leave others: all or nothing.
        if (!whole) {
            std::memset(seen.from, 0, sizeof seen.from);
            seen.fault = platform::Fault::Failed;
        }
    }
    if (seen.fault == platform::Fault::Missing) {
        seen.fault = platform::Fault::None; // simply not found
        seen.near = FindNearMiss(path, seen.nearName);
    } else if (seen.found) {
        // Windows shows NAME.txt as NAME: a player may edit the one the game never reads.
        char txt[kNearNameBytes];
        seen.txtTwin = FindNearMiss(path, txt) == NearMiss::Txt;
    }
    // The built-in texts in one walk along their string.
    const char* builtIn = kBuiltInLabels;
    seen.notUtf8 &= ~notes;
    seen.nul &= ~notes;
    seen.cr &= ~notes;
    seen.cut &= ~notes;
    seen.emptyText &= ~notes;
    seen.longText &= ~notes;
    for (std::size_t i = 0; i < kPromptLabelCount; builtIn += std::strlen(builtIn) + 1, ++i) {
        if (notes & (1u << i)) seen.from[i] = 0;
        if (seen.from[i] != 0) continue;
        const std::size_t n = std::strlen(builtIn);
        std::memcpy(labels.text[i], builtIn, n + 1); // over what half a file may have left
        labels.length[i] = static_cast<uint16_t>(n);
    }
    if (facts) *facts = seen;
}

} // namespace orv
