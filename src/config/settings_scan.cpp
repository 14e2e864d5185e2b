#include "config/settings_scan.h"

#include "config/load_warnings.h"
#include "host/platform.h"
#include "text/letters.h"
#include "text/unit_reader.h"

namespace orv {

namespace {

struct Line {
    char text[kScanNameBytes * 2] = {}; // the head of the line; names are cut to kScanNameBytes
    std::size_t size = 0;
    uint16_t number = 0;
};

struct Scanner {
    SettingsFileScan& scan;
    bool inSettings = false, settingsDone = false, underSettings = false;
    ScannedName section{}; // the header the lines stand under

    void End(const Line& l) {
        std::size_t i = 0;
        while (i < l.size && IsBlank(l.text[i])) ++i;
        if (i == l.size) return;
        const char first = l.text[i];
        std::size_t close = l.size;
        while (close > i && l.text[close - 1] != ']') --close;
        const bool header = first == '[' && close > i + 1;
        if (!header && (first == ';' || first == '#' || scan.keyCount == kScanKeys)) return;
        // The name: a header's between its brackets, a key's up to its '='; trimmed, cut to its room.
        std::size_t from = header ? i + 1 : i, to = header ? close - 1 : i;
        while (!header && to < l.size && l.text[to] != '=') ++to;
        while (from < to && IsBlank(l.text[from])) ++from;
        while (to > from && IsBlank(l.text[to - 1])) --to;
        ScannedName name;
        std::size_t n = 0;
        for (; from < to && n + 1 < kScanNameBytes; ++from) name.text[n++] = l.text[from];
        name.text[n] = '\0';
        name.line = l.number;
        if (!header) {
            // Outside the section read, only a setting's key: other programs' keys are theirs.
            const KeyPlace place = inSettings               ? KeyPlace::Settings
                                   : scan.sectionCount == 0 ? KeyPlace::Above
                                   : underSettings          ? KeyPlace::Again
                                                            : KeyPlace::Other;
            if (place != KeyPlace::Settings && SettingOfKey(name.text) == nullptr) return;
            ScannedKey& key = scan.keys[scan.keyCount++];
            key.name = name;
            key.section = section;
            key.place = place;
            return;
        }
        if (scan.sectionCount < kScanSections) scan.sections[scan.sectionCount] = name;
        if (scan.sectionCount < 255) ++scan.sectionCount;
        section = name;
        if (inSettings) settingsDone = true; // later sections of the name are not read
        underSettings = SameLetters(name.text, kSettingsSection);
        inSettings = !settingsDone && underSettings;
        if (inSettings) scan.settingsLine = name.line;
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
    scan.settingsLine = 0;
    scan.sectionCount = scan.keyCount = 0;
    platform::File file = platform::OpenRead(path);
    if (file == nullptr) return;
    scan.found = true;
    Scanner scanner{scan};
    Line line;
    line.number = 1;
    unsigned char chunk[1024];
    UnitReader in = ReaderOf(platform::door->read, file, chunk);
    bool lastCr = false;
    // UTF-16 without its mark: the first two bytes an ASCII character and a NUL, in either order.
    int32_t head[2] = {-1, -1};
    uint8_t at = 0;
    for (int32_t c; (c = in.Next()) >= 0;) {
        if (at < 2) head[at++] = c;
        if (c == '\n' || c == '\r') {
            // A CR LF pair ends one line, as every other line end does.
            if (!(c == '\n' && lastCr)) {
                scanner.End(line);
                if (line.number < kLastLine) ++line.number;
            }
            line.size = 0;
            lastCr = c == '\r';
            continue;
        }
        lastCr = false;
        if (line.size < sizeof line.text) line.text[line.size++] = c < 0x80 ? static_cast<char>(c) : '?';
    }
    scanner.End(line);
    platform::Close(file);
    scan.utf16 = in.encoding == TextEncoding::Bytes && (head[0] == 0) != (head[1] == 0) && head[1] >= 0;
}

} // namespace orv
