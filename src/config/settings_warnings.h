// What in Orv.ini will surprise a player: a file not found, not read or without its section, a key
// that is no setting, stands where the game does not read it or is given twice, a value the plug-in
// reads other than its writer may have meant.
#pragma once
#include "config/file_places.h"
#include "config/load_warnings.h"
#include "config/settings.h"

namespace orv {

// The warnings about the settings file looked for at `places`, in the order the report lists them,
// for the settings `loaded` from it.
void AddSettingsWarnings(const Settings& loaded, const FilePlaces& places, LoadWarnings& warnings);

// Whether a folder stands at `path`, where a look for the file found none.
bool FolderAt(const char* path);

} // namespace orv
