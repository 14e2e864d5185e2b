// What in Orv.ini will surprise a player: a file not found or without its section, a key that is no
// setting or is given twice, a value the plug-in reads other than its writer may have meant.
#pragma once
#include "config/load_report.h"
#include "config/settings.h"

namespace orv {

// The settings file's warnings, in the order the report lists them, for the settings `loaded`.
void AddSettingsWarnings(const Settings& loaded, LoadReport& report);

} // namespace orv
