// What a game folder gives the plug-in: the files looked for, the effective settings, the labels and
// what will surprise a player. Written to Orv.log at script start and printed by `orv-sim check`.
// Fixed buffers throughout: building and formatting a report allocates nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/file_places.h"
#include "config/prompt_labels.h"
#include "config/settings.h"

namespace orv {

inline constexpr std::size_t kReportPathBytes = 520;
inline constexpr std::size_t kMaxLoadWarnings = 32;

enum class ReportFile : uint8_t { Settings, Labels };

// Why Orv.log is written: the script's start, or settings read again while the game runs.
enum class LogReason : uint8_t { Start, SettingsReloaded };

struct LoadWarning {
    ReportFile file = ReportFile::Settings;
    uint16_t line = 0; // 0: the file as a whole
    char text[192] = {};
};

struct LoadReport {
    FilePlaces settingsPlaces; // where Orv.ini was looked for, and the one read
    FilePlaces labelPlaces;
    Settings settings;
    bool gameAsked = false;   // a game was asked its language (not so for `orv-sim check`)
    int32_t gameLanguage = 0; // its answer
    int8_t language = -1;     // whose label file was looked for first: a row of kLanguageCodes, or none
    PromptLabels labels;
    PromptLabelFileFacts labelFacts;
    LoadWarning warnings[kMaxLoadWarnings];
    std::size_t warningCount = 0;
};

// A NUL-terminated text in a caller's buffer; what does not fit is cut.
struct TextOut {
    char* data;
    std::size_t capacity; // bytes of `data`, the NUL included
    std::size_t size = 0;

    // Texts of a known length; a NUL-terminated one is passed as its pointer alone, which keeps
    // each of the report's many call sites a few bytes shorter.
    void Add(std::string_view s) { Append(s.data(), s.size()); }
    void Add(const char* s);
    void Append(const char* s, std::size_t n);
    void AddInt(int64_t v);
};

// Fills `report` for the game folder that is the current directory: `loaded` are the settings as
// the load step read them, `gameLanguage` what the game answered when asked its language (null: no
// game was asked); the label file is read again with the plug-in's reader.
void BuildLoadReport(const Settings& loaded, LoadReport& report, const int32_t* gameLanguage = nullptr);

// "settings file: PATH (found)" for each place looked at, then the same for the label file.
void FormatPlaces(const LoadReport& report, TextOut& out);

// "PROMPTS_HOTKEY = 89 (the Y key)" and the like, one line per setting.
void FormatSettings(const LoadReport& report, TextOut& out);
// Whose labels the prompts show and from where: "fr-FR, from PATH", without a line end.
void FormatLabelSource(const LoadReport& report, TextOut& out);
// "PATH:LINE: text" (or "PATH: text"), without a line end.
void FormatWarning(const LoadReport& report, const LoadWarning& warning, TextOut& out);

// The whole of Orv.log: version, host, files looked for, settings, the game's language and the
// labels' source, warnings.
void FormatLoadLog(const LoadReport& report, const char* hostPath, TextOut& out,
                   LogReason reason = LogReason::Start);

// Builds the report of the current folder for the settings `loaded` and the game's language and
// rewrites Orv.log beside the library; a log that cannot be written changes nothing else.
void WriteLoadLog(const Settings& loaded, int32_t gameLanguage, LogReason reason);

// For a copy that stands down because the copy at `holder` already runs: Orv.log beside this copy
// says so and where.
void WriteSecondCopyLog(const char* holder);

} // namespace orv
