// Where the plug-in looks for its two files: the game folder (the current directory) first, then the
// folder that holds Orv.asi, for a player who installed it into a loader's scripts folder.
#pragma once
#include <cstddef>
#include <cstdint>

#include "text/text_out.h"

namespace orv {

inline constexpr std::size_t kPlaceBytes = 520;
inline constexpr std::size_t kMaxPlaces = 6; // a language's label file in three places, then the plain one

// The places looked at, in order, each a full path; `used` is the first that holds a file, or -1.
struct FilePlaces {
    char paths[kMaxPlaces][kPlaceBytes] = {};
    uint8_t count = 0;
    int8_t used = -1;
    uint8_t plain = 0; // the first place of the plain file, past a language's own places

    // The file read: the one found, else the plain file's first place (where the player would put it).
    // Out of line: the report asks it in many places.
    const char* Used() const;
    // Whether a language's own file was looked for and none was found: the plain file, or none, is read.
    bool OwnMissing() const { return plain > 0 && (used < 0 || used >= plain); }
    // The language's own file in the place of the one read (beside it), or its first place.
    const char* Own() const { return paths[used >= plain && used - plain < plain ? used - plain : 0]; }
    // How many places a report lists: up to the one found, or all of them.
    uint8_t Looked() const { return used >= 0 ? static_cast<uint8_t>(used + 1) : count; }
};

// Whether two full paths name one place: Windows folders match in any letter case.
bool SamePlace(const char* a, const char* b);

// Orv.ini in the game folder, then beside Orv.asi.
void FindSettingsFile(FilePlaces& places);

// lml/Orv/prompts.gxt2 under the game folder, then under the folder of Orv.asi, then prompts.gxt2
// beside Orv.asi; for a `language` (a row of kLanguageCodes, or -1 for none) its own file,
// prompts.fr-FR.gxt2 for fr-FR, in the same three places before them.
void FindLabelFile(FilePlaces& places, int language);

// What stands near a file that is not there, as players mistake it: `path` with `.txt` (Notepad's,
// Windows hiding the extension), a language's file named by half its code (prompts.pl.gxt2 for
// prompts.pl-PL.gxt2), or a file of lml\Orv\ in lml\ itself. `near` gets its name as told
// ("prompts.gxt2.txt", "prompts.pl.gxt2", "lml/prompts.gxt2"), or is empty. `check` looks further
// (sim/cli/check.cpp). After ShortCode's words the caller names the file to rename it to.
enum class NearMiss : uint8_t { None, Txt, ShortCode, OutsideOrv };
inline constexpr std::size_t kNearNameBytes = 48;
NearMiss FindNearMiss(const char* path, char (&near)[kNearNameBytes]);

// ", but NAME is there: what to do" for a file not found, of what stands near it.
void AddNearMiss(NearMiss near, const char* name, TextOut& t);
// "NAME.txt stands beside it too ...: keep one" of a file found at `path` with such a twin.
void AddTxtTwin(const char* path, TextOut&& t);

} // namespace orv
