// The texts of the prompts, read from a small key=text file once at script start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/file_places.h"
#include "config/load_warnings.h"
#include "host/platform.h"
#include "text/unit_reader.h"

#include "config/prompt_rows.h"

namespace orv {

// A prompt shows a few words; longer labels are cut here, so no file can make the reader hungry.
inline constexpr std::size_t kPromptLabelBytes = 1024;
// Lines past this one are not read: no label file is that long, and line numbers stay 16 bits.
inline constexpr std::size_t kPromptLabelFileLines = 65534;

// The labels as read, in fixed buffers: reading them allocates nothing.
struct PromptLabels {
    char text[kPromptLabelCount][kPromptLabelBytes + 1] = {}; // each NUL-terminated for the game
    uint16_t length[kPromptLabelCount] = {};                  // bytes kept, a NUL byte included

    std::string_view Text(std::size_t i) const { return {text[i], length[i]}; }
};

inline constexpr const char* kPromptLabelPath = "lml/Orv/prompts.gxt2";

// Label i as the plug-in ships it; the shipped label file holds the same texts.
std::string_view BuiltInPromptLabel(std::size_t i);

// A line the load report has something to say about, in the order of the file.
struct PromptLabelLineNote {
    enum Kind : uint8_t {
        Plain,     // within the first kPromptLabelCount lines, without a label key: it counts by its place
        NearKey,   // a key that looks like ORV_LABEL_ but names no label; read as a Plain line
        Duplicate, // a label key given before; `label` is the label
    };
    uint16_t line = 0;
    Kind kind = Plain;
    uint8_t label = 0;
    bool noEquals = false; // Plain and NearKey: the line has no '=' and is all text
    bool empty = false;    // Plain: nothing on the line
};

// What the reader saw of the file's shape, for the load report.
struct PromptLabelFileFacts {
    static constexpr std::size_t kMaxNotes = 32;

    bool found = false;
    platform::Fault fault = platform::Fault::None; // why a file there could not be read whole
    bool keyed = false;                            // some line gives a label by its key
    TextEncoding unmarked = TextEncoding::Bytes;   // UTF-16 told by its ASCII parts, without a mark
    NearMiss near = NearMiss::None;        // not found, but what stands near it (as Notepad saves it, ...)
    char nearName[kNearNameBytes] = {};    // its name, told from the folder looked in
    bool txtTwin = false;                  // found, and the same name with .txt stands beside it too
    uint16_t lines = 0;                    // lines read; a last line without a line feed counts
    uint16_t from[kPromptLabelCount] = {}; // the line that gives label i; 0: none, the built-in text
    uint32_t notUtf8 = 0;                  // bit i: label i, as read, is not valid UTF-8
    // Bit i of each: label i, as read, holds a NUL byte (the game's text ends there), was cut at
    // kPromptLabelBytes, holds a CR, is empty after its '=', or is long beside its English text.
    uint32_t nul = 0, cut = 0, cr = 0, emptyText = 0, longText = 0;
    bool secondMark = false;             // a second UTF-8 byte order mark after the first, dropped too
    uint16_t firstSemicolon = 0;         // the first line that begins with ';' and gives a label by its place
    uint16_t semicolons = 0;             // how many such lines
    uint16_t firstStray = 0, strays = 0; // non-empty lines past the last label's without a key
    uint8_t noteCount = 0;               // notes past the last slot are dropped
    PromptLabelLineNote notes[kMaxNotes];
};

// How the file is read:
// - Each line is KEY=TEXT; TEXT is everything after the first '=' (a line without '=' is all text).
//   Line ends are LF, a CR right before the LF belongs to the line end.
// - A line whose KEY is exactly ORV_LABEL_ and the two digits of a label (ORV_LABEL_00 for the
//   first) gives that label wherever it stands; the first such line of a label counts. The key is matched as
//   it is: upper case, two digits, nothing around it. A key that differs in case or spacing is no key, since
//   guessing could put a text on the wrong prompt; it is reported instead.
// - Any other line gives label i from line i + 1, as the file's order has always given them,
//   unless a keyed line gives that label.
// - In a file with a label key, a line that begins with ';' is a note for translators: it takes no
//   label's place. In a file without one it counts by its place as every other line.
// - A label no line gives shows its built-in English text; an empty line or an empty text is kept
//   empty, as the player wrote it.
// - A label longer than kPromptLabelBytes is cut there, at the start of a UTF-8 letter the cut would
//   split, so that the game gets whole letters.
// - A file that starts with a UTF-16 byte order mark (LE or BE) is read as UTF-16 and kept as
//   UTF-8; a UTF-8 byte order mark is dropped, and so is a second one right after it (a file saved
//   once more with a mark by a tool that kept the first). Without a mark, a first block whose ASCII parts are
//   UTF-16 (Utf16ByAsciiParts) is read as UTF-16 too. Other bytes pass unchanged, valid UTF-8 or not.
//
// Reads the label file of `language` (a row of kLanguageCodes, or -1 for none) where the plug-in
// looks for it, else the plain one (see file_places.h).
void ReadPromptLabels(PromptLabels& labels, int language);

// Reads the label file at `path`; a missing or unreadable file gives the built-in labels.
void ReadPromptLabelsFrom(const char* path, PromptLabels& labels, PromptLabelFileFacts* facts = nullptr);

} // namespace orv
