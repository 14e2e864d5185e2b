#include "config/log_text.h"

#include "config/file_faults.h"
#include "config/languages.h"
#include "host/platform.h"

#ifndef ORV_VERSION
#define ORV_VERSION "0.0.0"
#endif

namespace orv {

namespace {

using platform::Fault;

constexpr std::size_t kPathBytes = kReportPathBytes * 3; // as long as any path Windows gives in UTF-8
// Room for the whole report: its head, the places and every warning slot full, each with its path.
constexpr std::size_t kLogBytes = 16384;

// Replaces Orv.log beside the library. Where it cannot be written there (a folder the player may not
// write to, a folder in its place, a full disk), the user's folder for temporary files gets it, its
// first line saying why; a log that cannot be written anywhere changes nothing else.
void WriteLogText(const TextOut& text) {
    char path[kPathBytes];
    const Fault why = platform::PluginPath("Orv.log", path, sizeof path)
                          ? platform::WriteText(path, text.data, text.size)
                          : Fault::Missing;
    if (why == Fault::None) return;
    char temp[kPathBytes];
    if (!platform::TempPath("Orv.log", temp, sizeof temp)) return;
    char both[kLogBytes + kPathBytes + 128];
    TextOut out{both, sizeof both};
    out.Format("Orv.log could not be written as %s (%s), so it is here\n", path, FaultWords(why));
    out.Append(text.data, text.size);
    platform::WriteText(temp, out.data, out.size);
}

// The log's head: the version, when and why it was written (so that a player tells it from one an
// earlier game left), and the plug-in's own file.
void AddHead(TextOut& out, const char* why) {
    platform::LocalTime t;
    platform::LocalNow(t);
    const uint16_t* p = t.parts;
    out.Format("Orv " ORV_VERSION "\nwritten: %04u-%02u-%02u %02u:%02u:%02u%s", p[0], p[1], p[2], p[3], p[4],
               p[5], why);
    char self[kPathBytes];
    if (platform::PluginPath(nullptr, self, sizeof self)) out.Format("plug-in: %s\n", self);
}

} // namespace

void FormatLoadLog(const LoadReport& report, const char* hostPath, TextOut& out, LogReason reason) {
    AddHead(out, reason == LogReason::Start ? ", at the script's start\n" : ", after Orv.ini was saved\n");
    if (reason == LogReason::SettingsReloaded)
        out.Add("settings reloaded: the file was edited while the game ran (a new LANGUAGE shows at the next "
                "start)\n");
    if (hostPath != nullptr)
        out.Format("host: found, %s\n", hostPath);
    else
        out.Add("host: not found\n");
    FormatPlaces(report, out);
    out.Add("settings:\n");
    FormatSettings(report, out);
    if (report.gameAsked) { // its number and code; the label language below tells what was used
        out.Format("game language: %d (%s)\n", report.gameLanguage,
                   static_cast<uint32_t>(report.gameLanguage) < kLanguageCount
                       ? kLanguageCodes[report.gameLanguage]
                       : "not one of the thirteen languages; counts as en-US");
    }
    out.Add("labels: ");
    FormatLabelSource(report, out);
    out.Add("\n");
    const bool none = report.warnings.Warnings() == 0;
    out.Add(none ? "no warnings\n" : "warnings:\n");
    for (std::size_t i = 0; i < report.warnings.count; ++i) {
        if (!none) out.Add("  ");
        FormatWarning(report, report.warnings.list[i], out);
        out.Add("\n");
    }
}

void AddSettingsFault(LoadReport& report, Fault fault) {
    if (fault == Fault::None) return;
    Warn(report.warnings, ReportFile::Settings)
        .Format("could not be read (%s); the settings in force stay; it is read again shortly",
                FaultWords(fault));
}

void WriteLoadLog(LoadReport& report, LogReason reason, Fault settingsFault) {
    AddSettingsFault(report, settingsFault);
    char text[kLogBytes];
    char host[kReportPathBytes];
    TextOut out{text, sizeof text};
    FormatLoadLog(report, platform::HostPath(host, sizeof host) ? host : nullptr, out, reason);
    WriteLogText(out);
}

void WriteLoadLog(const Settings& loaded, int32_t gameLanguage, LogReason reason, Fault settingsFault) {
    // On the stack for this call only: as statics they would sit in the library's file.
    LoadReport report;
    BuildLoadReport(loaded, report, &gameLanguage);
    WriteLoadLog(report, reason, settingsFault);
}

void WriteSecondCopyLog(const char* holder) {
    char text[kPathBytes + kReportPathBytes + 256];
    TextOut out{text, sizeof text};
    AddHead(out, ", when the game loaded this copy\n");
    out.Format(
        "another copy of Orv already runs in this game: %s\nthis copy does nothing; keep one of the two\n",
        holder);
    WriteLogText(out);
}

} // namespace orv
