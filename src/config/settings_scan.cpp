#include "config/settings_scan.h"

#include "config/load_warnings.h"
#include "host/platform.h"
#include "text/edit_distance.h"
#include "text/letters.h"
#include "text/unit_reader.h"

namespace orv {

namespace {

// A name near SETTINGS, as a slip of the keys makes it: a letter left out, swapped, mistyped or one
// too many.
bool NearSettings(const char* name) { return EditDistance(name, kSettingsSection) <= 3; }

// One line, fed a character at a time: only the head of its name is kept, its lengths are counted
// whole, so a header or key is found wherever it stands in a line of any length.
struct Line {
    enum Kind : uint8_t { Blank, Key, Header, Note };
    Kind kind = Blank;
    bool named = false;  // a key's '=' came: its name is whole
    bool closed = false; // a header's ']' came
    bool nul = false;    // a NUL byte before the '='
    char head[kScanNameBytes];
    std::size_t size = 0; // characters of the name so far, a header's without its '[' and the blanks after it
    std::size_t solid = 0;  // up to the last that is no blank
    std::size_t close = 0;  // a header's: up to the last that is no blank before its last ']'
    std::size_t equals = 0; // an unclosed header's, read as a key: `solid` at its first '='
    bool equalsSeen = false;

    void Feed(uint32_t c) {
        if (kind == Blank) {
            if (IsProfileBlank(c)) return;
            kind = c == '[' ? Header : c == ';' || c == '#' ? Note : Key;
            if (kind != Key) return;
        }
        if (kind == Note || named) return;
        if (c == '=') {
            if (kind == Key) {
                named = true;
                return;
            }
            if (!equalsSeen) equals = solid;
            equalsSeen = true;
        }
        nul = nul || c == 0;
        if (kind == Header && c == ']') {
            closed = true;
            close = solid;
        }
        if (size == 0 && IsProfileBlank(c)) return;
        if (size < kScanNameBytes - 1) head[size] = c < 0x80 ? static_cast<char>(c) : '?';
        ++size;
        if (!IsProfileBlank(c)) solid = size;
    }

    // The first `n` characters of the name, cut to fit with "..." at the end.
    ScannedName Name(std::size_t n, uint32_t line) const {
        ScannedName name;
        const std::size_t room = kScanNameBytes - 1;
        const std::size_t kept = n <= room ? n : room - 3;
        for (std::size_t i = 0; i < kept; ++i) name.text[i] = head[i];
        for (std::size_t i = kept; i < n && i < room; ++i) name.text[i] = '.';
        name.text[n <= room ? n : room] = '\0';
        name.line = line;
        return name;
    }
};

struct Scanner {
    SettingsFileScan& scan;
    bool inSettings = false, settingsDone = false, underSettings = false;
    ScannedName section{}; // the header the lines stand under

    void Slip(HeaderSlip slip, const ScannedName& name) {
        if (scan.slip != HeaderSlip::None) return;
        scan.slip = slip;
        scan.slipName = name;
    }

    void End(const Line& l, uint32_t number) {
        if (l.nul && scan.nulLine == 0) scan.nulLine = number;
        if (l.kind == Line::Blank || l.kind == Line::Note) return;
        if (l.kind == Line::Header && l.closed) return Header(l.Name(l.close, number));
        if (l.kind == Line::Header) {
            // No ']': a key named with its '[', which is never a setting's.
            const ScannedName name = l.Name(l.equalsSeen ? l.equals : l.solid, number);
            if (NearSettings(name.text)) Slip(HeaderSlip::Unclosed, name);
            ScannedName key;
            key.text[0] = '[';
            std::size_t i = 0;
            for (; i + 2 < kScanNameBytes && name.text[i] != '\0'; ++i) key.text[i + 1] = name.text[i];
            key.text[i + 1] = '\0';
            key.line = number;
            return Key(key, false);
        }
        Key(l.Name(l.solid, number), l.solid < kScanNameBytes);
    }

    void Header(const ScannedName& name) {
        if (scan.sectionCount < kScanSections) scan.sections[scan.sectionCount] = name;
        if (scan.sectionCount < 255) ++scan.sectionCount;
        section = name;
        if (inSettings) settingsDone = true; // later sections of the name are not read
        underSettings = SameLetters(name.text, kSettingsSection);
        inSettings = !settingsDone && underSettings;
        if (inSettings && scan.settingsLine == 0) scan.settingsLine = name.line;
        if (underSettings) return;
        // SETTINGS, then blanks and a ']': the name ran on to a later one.
        std::size_t i = 0;
        while (i < 8 && UpperAscii(name.text[i]) == kSettingsSection[i]) ++i;
        while (i >= 8 && IsProfileBlank(static_cast<unsigned char>(name.text[i]))) ++i;
        if (i >= 8 && name.text[i] == ']')
            Slip(HeaderSlip::RunOn, name);
        else if (NearSettings(name.text))
            Slip(HeaderSlip::Typo, name);
    }

    // `whole`: the name is not cut, so it may be a setting's key.
    void Key(const ScannedName& name, bool whole) {
        if (name.text[0] == '\0') return; // "=..." or a NUL first: nothing the game can read
        const SettingRow* setting = whole ? SettingOfKey(name.text) : nullptr;
        const auto row = static_cast<uint8_t>(setting != nullptr ? setting - kSettingRows : kSettingCount);
        // Outside the section read, only a setting's key: other programs' keys are theirs.
        const KeyPlace place = inSettings               ? KeyPlace::Settings
                               : scan.sectionCount == 0 ? KeyPlace::Above
                               : underSettings          ? KeyPlace::Again
                                                        : KeyPlace::Other;
        if (place != KeyPlace::Settings && setting == nullptr) return;
        if (place == KeyPlace::Settings && setting != nullptr && scan.firstLines[row] == 0) {
            scan.firstLines[row] = name.line;
            return;
        }
        if (scan.keyCount == kScanKeys) {
            if (scan.uncheckedFrom == 0) scan.uncheckedFrom = name.line;
            return;
        }
        scan.keys[scan.keyCount++] = {name, section, place, row};
    }
};

} // namespace

const SettingRow* SettingOfKey(const char* name) {
    for (const SettingRow& row : kSettingRows)
        if (SameLetters(name, row.key)) return &row;
    return nullptr;
}

void ScanSettingsFile(const char* path, SettingsFileScan& scan) {
    // Field by field: a whole new record would be copied from an image of zeros kept in the file.
    scan.found = false;
    scan.utf16 = false;
    scan.settingsLine = scan.uncheckedFrom = scan.nulLine = 0;
    scan.sectionCount = scan.keyCount = 0;
    scan.slip = HeaderSlip::None;
    for (uint32_t& line : scan.firstLines) line = 0;
    platform::File file = platform::OpenRead(path);
    if (file == nullptr) return;
    scan.found = true;
    Scanner scanner{scan};
    Line line;
    uint32_t number = 1;
    unsigned char chunk[1024];
    UnitReader in = ReaderOf(platform::door->read, file, chunk);
    in.tellUnmarked = true; // the profile API reads such a file as bytes, and finds nothing in it
    bool lastCr = false;
    for (int32_t c; (c = in.Next()) >= 0 && !in.unmarked;) {
        if (c == '\n' || c == '\r') {
            // A CR LF pair ends one line, as every other line end does.
            if (!(c == '\n' && lastCr)) {
                scanner.End(line, number);
                if (number < kLastLine) ++number;
            }
            line = Line{};
            lastCr = c == '\r';
            continue;
        }
        lastCr = false;
        line.Feed(static_cast<uint32_t>(c));
    }
    scanner.End(line, number);
    platform::Close(file);
    scan.utf16 = in.unmarked;
}

} // namespace orv
