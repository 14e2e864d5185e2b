// What the settings file holds line by line, for the warnings of the load report: its sections, the
// keys of its first SETTINGS section with their lines, and the settings' keys the game does not read
// where they stand. The values themselves come from the profile API.
#pragma once
#include <cstddef>
#include <cstdint>

#include "config/settings.h"

namespace orv {

inline constexpr std::size_t kScanNameBytes = 40;
inline constexpr std::size_t kScanSections = 4;
inline constexpr std::size_t kScanKeys = 16;

// Left uninitialised where it stands: the counts below say which hold something.
struct ScannedName {
    char text[kScanNameBytes]; // cut to fit
    uint16_t line;
};

// Where a key line stands, as the profile API reads the file: only the first SETTINGS section counts.
enum class KeyPlace : uint8_t {
    Settings, // in the first SETTINGS section: read
    Above,    // above every section header
    Again,    // in a later SETTINGS section
    Other,    // in a section of another name
};

struct ScannedKey {
    ScannedName name;
    ScannedName section; // the header it stands under, for a key of Other
    KeyPlace place;
};

struct SettingsFileScan {
    bool found = false;
    bool utf16 = false;                  // UTF-16 without a byte order mark: the game reads none of it
    uint16_t settingsLine = 0;           // the first SETTINGS header (any letter case); 0: none
    ScannedName sections[kScanSections]; // the first sections' names, in order
    uint8_t sectionCount = 0;            // of all sections, not only those kept
    ScannedKey keys[kScanKeys]; // the key lines of the first SETTINGS section, notes left out, and the
                                // settings' keys elsewhere, in line order
    uint8_t keyCount = 0;
};

// Reads the file at `path` as the profile API splits it: lines end at CR or LF, names are trimmed,
// a line opening with '[' and holding ']' is a section header, a line whose first character is ';'
// or '#' is a note. A UTF-16 file (by its byte-order mark) is read by its code units; one without the
// mark is told by a NUL beside the ASCII of its first character.
void ScanSettingsFile(const char* path, SettingsFileScan& scan);

// The row of kSettingRows whose key `name` is, in any letter case, or null.
const SettingRow* SettingOfKey(const char* name);

} // namespace orv
