// What a game folder gives the plug-in: the files looked for, the effective settings, the labels and
// what will surprise a player. Written to Orv.log at script start (log_text.h) and printed by
// `orv-sim check`; the warnings of each file are settings_warnings.h's and label_warnings.h's.
// Fixed buffers throughout: building and formatting a report allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/file_places.h"
#include "config/load_warnings.h"
#include "config/prompt_labels.h"
#include "config/settings.h"
#include "text/text_out.h"

namespace orv {

inline constexpr std::size_t kReportPathBytes = 520;
struct LoadReport {
    FilePlaces settingsPlaces; // where Orv.ini was looked for, and the one read
    FilePlaces labelPlaces;
    Settings settings;
    bool gameAsked = false;   // a game was asked its language (not so for `orv-sim check`)
    int32_t gameLanguage = 0; // its answer
    int8_t language = -1;     // whose label file was looked for first: a row of kLanguageCodes, or none
    PromptLabels labels;
    PromptLabelFileFacts labelFacts;
    LoadWarnings warnings;
};

// Fills `report` for the game folder that is the current directory: `loaded` are the settings as
// the load step read them, `gameLanguage` what the game answered when asked its language (null: no
// game was asked); the label file is read again with the plug-in's reader.
void BuildLoadReport(const Settings& loaded, LoadReport& report, const int32_t* gameLanguage = nullptr);

// "settings file: PATH (found)" for each place looked at, then the same for the label file.
void FormatPlaces(const LoadReport& report, TextOut& out);
// The same for one of the two files.
void FormatPlaces(const LoadReport& report, ReportFile file, TextOut& out);

// "PROMPTS_HOTKEY = 89 (the Y key)" and the like, one line per setting.
void FormatSettings(const LoadReport& report, TextOut& out);
// Whose labels the prompts show and from where: "fr-FR, from PATH", without a line end.
void FormatLabelSource(const LoadReport& report, TextOut& out);
// "PATH:LINE: text" (or "PATH: text"), "note: " before a note's, without a line end.
void FormatWarning(const LoadReport& report, const LoadWarning& warning, TextOut& out);

} // namespace orv
