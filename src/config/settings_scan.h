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
    char text[kScanNameBytes]; // a longer name is cut and ends in "..."
    uint32_t line;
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
    ScannedName section; // the header it stands under, for a key of Other; line 0: none
    KeyPlace place;
    uint8_t row; // of kSettingRows, the setting whose key it is; kSettingCount: none
};

// A line meant as the [SETTINGS] header that the game does not take for it.
enum class HeaderSlip : uint8_t {
    None,
    Typo,     // a header of a name near SETTINGS: [SETTING]
    RunOn,    // [SETTINGS] with a later ] on its line, which the name runs to
    Unclosed, // [SETTINGS without its ]: a key line
};

struct SettingsFileScan {
    bool found = false;
    bool utf16 = false;                  // UTF-16 without a byte order mark: the game reads none of it
    uint32_t settingsLine = 0;           // the first SETTINGS header (any letter case); 0: none
    ScannedName sections[kScanSections]; // the first sections' names, in order
    uint8_t sectionCount = 0;            // of all sections, not only those kept
    // The line of the key of each setting that the profile API reads, by its row of kSettingRows; 0: none.
    uint32_t firstLines[kSettingCount];
    // The other key lines worth a word, in line order: a key of the first SETTINGS section that is no
    // setting or is given again, and a setting's key elsewhere. Those past the last slot are counted
    // only: `uncheckedFrom` is the first of them (0: none).
    ScannedKey keys[kScanKeys];
    uint8_t keyCount = 0;
    uint32_t uncheckedFrom = 0;
    uint32_t nulLine = 0; // the first line with a NUL byte before its '=' (0: none)
    HeaderSlip slip = HeaderSlip::None;
    ScannedName slipName; // the slip's name, without its brackets, and its line
};

// Reads the file at `path` as the profile API splits it, a character at a time, whatever the length
// of a line or the count of lines: lines end at CR or LF, names are trimmed, a line opening with '['
// and holding ']' is a section header named up to its last ']', a line whose first character is ';'
// or '#' is a note. A UTF-16 file (by its byte-order mark) is read by its code units; one without the
// mark is told by its ASCII parts (Utf16ByAsciiParts), as the label files are.
void ScanSettingsFile(const char* path, SettingsFileScan& scan);

// The row of kSettingRows whose key `name` is, in any letter case, or null.
const SettingRow* SettingOfKey(const char* name);

} // namespace orv
