// orv-sim check [DIR]: the game folder as the plug-in reads it, with the plug-in's own report code.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/label_listing.h"
#include "config/load_report.h"
#include "config/log_text.h"
#include "config/settings.h"
#include "config/settings_file.h"

namespace sim::cli {

int CheckCommand(int argc, char** argv) {
    namespace fs = std::filesystem;
    const char* dir = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return PrintUsage();
        if (a.size() > 1 && a[0] == '-') return UsageError(("unknown option '" + a + "' for check").c_str());
        if (dir) return UsageError("check takes one game folder");
        dir = argv[i];
    }
    std::error_code ec;
    fs::path before = fs::current_path(ec);
    if (dir) {
        if (fs::is_regular_file(dir, ec))
            return UsageError(
                (std::string(dir) + ": is a file; check takes the game folder that holds Orv.ini").c_str());
        if (!fs::is_directory(dir, ec)) return UsageError((std::string(dir) + ": no such folder").c_str());
        fs::current_path(dir, ec);
        if (ec) return UsageError((std::string(dir) + ": cannot enter the folder").c_str());
    }

    // The plug-in's load step reads the settings, only from a read that succeeds whole; the report then
    // reads the labels as the script does.
    orv::FilePlaces settingsFile;
    orv::FindSettingsFile(settingsFile);
    orv::Settings loaded;
    const uint64_t stamp = orv::platform::FileStamp(settingsFile.Used());
    const orv::platform::Fault fault =
        stamp != 0 ? orv::ReadSettingsFile(settingsFile.Used(), stamp, loaded) : orv::platform::Fault::None;
    auto report = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(loaded, *report);
    orv::AddSettingsFault(*report, fault);
    std::string folder = fs::current_path(ec).string();
    fs::current_path(before, ec);
    // Where the game will write Orv.log: beside Orv.asi, here, unless that cannot be.
    std::string logWarning;
    const fs::path log = fs::path(folder) / "Orv.log";
    const char* remedy = "";
    if (fs::is_directory(log, ec)) {
        logWarning = log.string() + ": a folder of that name stands there";
        remedy = "; remove or rename that folder to have the log here";
    } else if (access(folder.c_str(), W_OK) != 0 ||
               (fs::exists(log, ec) && access(log.string().c_str(), W_OK) != 0)) {
        logWarning = (fs::exists(log, ec) ? log : fs::path(folder)).string() + ": this user may not write it";
        remedy = "; give this user the right to write there, or keep the game outside Program Files";
    }
    if (!logWarning.empty())
        logWarning += std::string(", so the game writes its log to the user's folder for temporary files "
                                  "instead (%TEMP%\\Orv.log), its first line saying why") +
                      remedy;

    std::vector<char> buffer(1 << 16);
    orv::TextOut out{buffer.data(), buffer.size()};
    out.Add("game folder: ");
    out.Add(folder);
    out.Add("\n");
    orv::FormatPlaces(*report, out);
    out.Add("settings:\n");
    orv::FormatSettings(*report, out);
    out.Add("labels: "); // check asks no game: with LANGUAGE=auto, only the plain label file
    orv::FormatLabelSource(*report, out);
    if (report->language < 0)
        out.Add(" (in the game, its language reads its own file first, lml/Orv/prompts.CODE.gxt2, where "
                "there is one)");
    out.Add("\n");
    FormatLabels(*report, out);
    std::fwrite(out.data, 1, out.size, stdout);
    std::fflush(stdout); // the warnings follow what they are about, also when both streams go to one file

    for (std::size_t i = 0; i < report->warnings.count; ++i) {
        char line[1024];
        orv::TextOut w{line, sizeof line};
        orv::FormatWarning(*report, report->warnings.list[i], w);
        std::fprintf(stderr, "%s\n", line);
    }
    const std::size_t warnings = report->warnings.Warnings() + (logWarning.empty() ? 0 : 1);
    if (!logWarning.empty()) std::fprintf(stderr, "%s\n", logWarning.c_str());
    if (warnings == 0) {
        std::puts("no warnings");
        return 0;
    }
    std::printf("%zu warning%s\n", warnings, warnings == 1 ? "" : "s");
    return 1;
}

} // namespace sim::cli
