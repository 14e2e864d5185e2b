#include "cli/run_settings.h"

#include <unistd.h>

#include <memory>

#include "config/load_report.h"
#include "config/settings.h"
#include "driver/host.h"
#include "driver/world.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

// A path of the report shown without the folder a run happens to play in.
std::string WithoutFolder(std::string text, const std::string& folder) {
    const std::string prefix = folder + "/";
    for (size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    return text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

} // namespace

bool RunSettings(const Session& s, const fs::path& game, const fs::path& pluginFolder, TimelineSettings& out,
                 std::string& error) {
    std::error_code ec;
    // The settings file as the run starts with it: the session's own lines, or the folder's.
    std::vector<std::string> lines = StartSettingsLines(s.ini, game);
    fs::path folder = game, scratch;
    if (!s.ini.empty()) {
        if (!MakeScratchGame(game, s.ini, scratch, error)) return false;
        folder = scratch;
    }
    const fs::path before = fs::current_path(ec);
    fs::current_path(folder, ec);
    if (ec) {
        error = Utf8OfPath(folder) + ": cannot enter the game folder";
        if (!scratch.empty()) fs::remove_all(scratch, ec);
        return false;
    }
    World world; // the files as a load finds them, in the run's plug-in folder
    if (!pluginFolder.empty()) world.files.pluginFolder = Utf8OfPath(fs::absolute(pluginFolder, ec));
    const WorldScope in(world);
    orv::FilePlaces settingsFile;
    orv::FindSettingsFile(settingsFile);
    const orv::Settings loaded = orv::ReadSettings(settingsFile.Used());
    auto report = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(loaded, *report);
    const std::string here = Utf8OfPath(fs::current_path(ec));

    char text[8192];
    orv::TextOut settingsText{text, sizeof text};
    orv::FormatSettings(*report, settingsText);
    out.report = {"settings in effect:"};
    for (const std::string& l : LinesOf(text)) out.report.push_back(l);
    if (report->warnings.Warnings() == 0) out.report.push_back("no warnings");
    for (size_t i = 0; i < report->warnings.count; ++i) {
        orv::TextOut warning{text, sizeof text};
        orv::FormatWarning(*report, report->warnings.list[i], warning);
        std::string line = WithoutFolder(text, here);
        if (!pluginFolder.empty()) line = WithoutFolder(line, Utf8OfPath(fs::absolute(pluginFolder, ec)));
        out.report.push_back(report->warnings.list[i].note ? line : "warning: " + line);
    }
    out.report.push_back("one frame is " + std::to_string(frameMs) + " ms of game time");
    out.hotkey = loaded.promptsHotkey;

    // Each edit while the game runs, as the plug-in will read the file after it.
    const fs::path edited = fs::temp_directory_path(ec) / ("orv-edited-" + std::to_string(getpid()) + ".ini");
    for (const SessionEvent& e : s.events) {
        if (e.words.empty() || e.words[0] != "ini") continue;
        EditSettingsLines(lines, IniLineOf(e.words));
        std::string ignored;
        WriteSettingsFile(edited, lines, ignored);
        out.hotkeyEdits.push_back({e.frame, orv::ReadSettings(Utf8OfPath(edited).c_str()).promptsHotkey});
    }
    fs::remove(edited, ec);
    fs::current_path(before, ec);
    if (!scratch.empty()) fs::remove_all(scratch, ec);
    return true;
}

} // namespace sim::cli
