// orv-sim check [DIR]: the game folder as the plug-in reads it, with the plug-in's own report code.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/label_listing.h"
#include "config/load_report.h"
#include "config/settings.h"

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

    // The plug-in's load step reads the settings; the report then reads the labels as the script does.
    orv::FilePlaces settingsFile;
    orv::FindSettingsFile(settingsFile);
    const orv::Settings loaded = orv::ReadSettings(settingsFile.Used());
    auto report = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(loaded, *report);
    std::string folder = fs::current_path(ec).string();
    fs::current_path(before, ec);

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
    if (report->warnings.count == 0) {
        std::puts("no warnings");
        return 0;
    }
    std::printf("%zu warning%s\n", report->warnings.count, report->warnings.count == 1 ? "" : "s");
    return 1;
}

} // namespace sim::cli
