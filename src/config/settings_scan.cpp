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
    bool inSettings = false, settingsDone = false;

    void End(const Line& l) {
        std::size_t i = 0;
        while (i < l.size && IsBlank(l.text[i])) ++i;
        if (i == l.size) return;
        const char first = l.text[i];
        std::size_t close = l.size;
        while (close > i && l.text[close - 1] != ']') --close;
        const bool header = first == '[' && close > i + 1;
        if (!header && (!inSettings || first == ';' || first == '#' || scan.keyCount == kScanKeys)) return;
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
            scan.keys[scan.keyCount++] = name;
            return;
        }
        if (scan.sectionCount < kScanSections) scan.sections[scan.sectionCount] = name;
        if (scan.sectionCount < 255) ++scan.sectionCount;
        if (inSettings) settingsDone = true; // later sections of the name are not read
        inSettings = !settingsDone && SameLetters(name.text, "SETTINGS");
        if (inSettings) scan.hasSettings = true;
    }
};

} // namespace

void ScanSettingsFile(const char* path, SettingsFileScan& scan) {
    // Field by field: a whole new record would be copied from an image of zeros kept in the file.
    scan.found = scan.hasSettings = false;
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
    for (int32_t c; (c = in.Next()) >= 0;) {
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
}

} // namespace orv
