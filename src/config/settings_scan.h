// What the settings file holds line by line, for the warnings of the load report: its sections, and
// the keys of its SETTINGS section with their lines. The values themselves come from the profile API.
#pragma once
#include <cstddef>
#include <cstdint>

namespace orv {

inline constexpr std::size_t kScanNameBytes = 40;
inline constexpr std::size_t kScanSections = 4;
inline constexpr std::size_t kScanKeys = 16;

// Left uninitialised where it stands: the counts below say which hold something.
struct ScannedName {
    char text[kScanNameBytes]; // cut to fit
    uint16_t line;
};

struct SettingsFileScan {
    bool found = false;
    bool hasSettings = false;            // a section SETTINGS, in any letter case
    ScannedName sections[kScanSections]; // the first sections' names, in order
    uint8_t sectionCount = 0;            // of all sections, not only those kept
    ScannedName keys[kScanKeys];         // the key lines of the first SETTINGS section, notes left out
    uint8_t keyCount = 0;
};

// Reads the file at `path` as the profile API splits it: lines end at CR or LF, names are trimmed,
// a line opening with '[' and holding ']' is a section header, a line whose first character is ';'
// or '#' is a note. A UTF-16 file (by its byte-order mark) is read by its code units.
void ScanSettingsFile(const char* path, SettingsFileScan& scan);

} // namespace orv
