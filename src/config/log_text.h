// Orv.log: the load report as the player reads it beside Orv.asi, written when the script starts and
// after the settings are read again; and the note of a copy that stands down.
#pragma once
#include <cstdint>

#include "config/load_report.h"
#include "config/settings.h"
#include "host/platform.h"
#include "text/text_out.h"

namespace orv {

// Why Orv.log is written: the script's start, settings read again while the game runs, or an edited
// settings file that could not be read (its warning says so).
enum class LogReason : uint8_t { Start, SettingsReloaded, SettingsUnread };

// The whole of Orv.log: version, when and why it was written, the plug-in's own file, host, files
// looked for, settings, the game's language and the labels' source, warnings.
void FormatLoadLog(const LoadReport& report, const char* hostPath, TextOut& out,
                   LogReason reason = LogReason::Start);

// The warning for a settings file whose read gave nothing: why, and that the settings in force (at
// load, the defaults) are kept until a read succeeds.
void AddSettingsFault(LoadReport& report, platform::Fault fault);

// Rewrites Orv.log beside the library with `report`, built for the game's language; `settingsFault`
// says why the settings file's last read gave nothing, a warning added to the report. Where Orv.log
// cannot be written, it goes to the user's folder for temporary files, its first line saying why; a
// log that cannot be written anywhere changes nothing else.
void WriteLoadLog(LoadReport& report, LogReason reason,
                  platform::Fault settingsFault = platform::Fault::None);

// The same with the report of the current folder built for the settings `loaded` and the game's
// language, on the stack for this call only.
void WriteLoadLog(const Settings& loaded, int32_t gameLanguage, LogReason reason,
                  platform::Fault settingsFault = platform::Fault::None);

// For a copy that stands down because the copy at `holder` already runs: Orv.log beside this copy
// says so and where, under the same head (version, when, its own file).
void WriteSecondCopyLog(const char* holder);

} // namespace orv
