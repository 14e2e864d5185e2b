#include "config/log_text.h"

#include "host/platform.h"

#ifndef ORV_VERSION
#define ORV_VERSION "0.0.0"
#endif

namespace orv {

namespace {

// Replaces Orv.log beside the library; a log that cannot be written changes nothing else.
void WriteLogText(const TextOut& text) {
    char path[kReportPathBytes * 3]; // as long as any path Windows gives in UTF-8
    if (platform::PluginPath("Orv.log", path, sizeof path)) platform::WriteText(path, text.data, text.size);
}

} // namespace

void FormatLoadLog(const LoadReport& report, const char* hostPath, TextOut& out, LogReason reason) {
    out.Add("Orv " ORV_VERSION "\n");
    if (reason == LogReason::SettingsReloaded)
        out.Add("settings reloaded: the file was edited while the game ran (a new LANGUAGE shows at the next "
                "start)\n");
    if (hostPath != nullptr) {
        out.Add("host: found, ");
        out.Add(hostPath);
        out.Add("\n");
    } else {
        out.Add("host: not found\n");
    }
    FormatPlaces(report, out);
    out.Add("settings:\n");
    FormatSettings(report, out);
    if (report.gameAsked) { // its number: the label language below tells what it counted as
        out.Add("game language: ");
        out.AddInt(report.gameLanguage);
        out.Add("\n");
    }
    out.Add("labels: ");
    FormatLabelSource(report, out);
    out.Add("\n");
    if (report.warnings.count == 0) return out.Add("no warnings\n");
    out.Add("warnings:\n");
    for (std::size_t i = 0; i < report.warnings.count; ++i) {
        out.Add("  ");
        FormatWarning(report, report.warnings.list[i], out);
        out.Add("\n");
    }
}

void WriteLoadLog(const LoadReport& report, LogReason reason) {
    char text[4096];
    char host[kReportPathBytes];
    TextOut out{text, sizeof text};
    FormatLoadLog(report, platform::HostPath(host, sizeof host) ? host : nullptr, out, reason);
    WriteLogText(out);
}

void WriteLoadLog(const Settings& loaded, int32_t gameLanguage, LogReason reason) {
    // On the stack for this call only: as statics they would sit in the library's file.
    LoadReport report;
    BuildLoadReport(loaded, report, &gameLanguage);
    WriteLoadLog(report, reason);
}

void WriteSecondCopyLog(const char* holder) {
    char text[kReportPathBytes + 256];
    TextOut out{text, sizeof text};
    out.Add("Orv " ORV_VERSION "\n");
    out.Add("another copy of Orv already runs in this game: ");
    out.Add(holder);
    out.Add("\nthis copy does nothing; keep one of the two\n");
    WriteLogText(out);
}

} // namespace orv
