#include "cli/run_settings.h"

#include <algorithm>
#include <memory>

#include "cli/system.h"

#include "config/languages.h"
#include "config/load_report.h"
#include "config/log_text.h"
#include "config/settings.h"
#include "driver/host.h"
#include "driver/world.h"
#include "model/model.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

// A path of the report shown without the folder a run happens to play in, so that a timeline reads the
// same wherever it was played; what is left of it is written as the system writes paths, as check
// writes them.
std::string WithoutFolder(std::string text, const std::string& folder) {
    const std::string prefix = folder + PathSeparator();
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

// The report's texts with the run's folders taken out of their paths: a plug-in's folder in the game
// folder (a loader's scripts folder) keeps its path from there.
struct Folders {
    std::string game, plugin;
    std::string Relative(const std::string& text) const {
        std::string s = WithoutFolder(text, game);
        const bool below = plugin.size() > game.size() && plugin.compare(0, game.size(), game) == 0 &&
                           IsPathSeparator(plugin[game.size()]);
        return plugin.empty() || below ? s : WithoutFolder(s, plugin);
    }
};

// The game folder's own warnings put first among the report's lines of warnings, which "no warnings"
// then no longer are (the notes after it are indented as under "warnings:").
void AddFolderWarnings(std::vector<std::string>& report, const std::vector<std::string>& warnings) {
    if (warnings.empty()) return;
    auto at = std::find(report.begin(), report.end(), "no warnings");
    if (at != report.end()) {
        *at = "warnings:";
        for (auto note = at + 1; note != report.end(); ++note) *note = "  " + *note;
    } else {
        at = std::find(report.begin(), report.end(), "warnings:");
    }
    if (at == report.end()) return;
    std::vector<std::string> lines;
    for (const std::string& w : warnings) lines.push_back("  " + w);
    report.insert(at + 1, lines.begin(), lines.end());
}

// The settings file's part of a report: its settings as Orv.log lists them, and its warnings.
SettingsText TextOf(const orv::LoadReport& report, const Folders& folders) {
    SettingsText out;
    out.settings = report.settings;
    char text[8192];
    orv::TextOut settings{text, sizeof text};
    orv::FormatSettings(report, settings);
    for (const std::string& l : LinesOf(text)) out.lines.push_back(l.substr(l.find_first_not_of(' ')));
    for (size_t i = 0; i < report.warnings.count; ++i) {
        if (report.warnings.list[i].file != orv::ReportFile::Settings) continue;
        orv::TextOut warning{text, sizeof text};
        orv::FormatWarning(report, report.warnings.list[i], warning);
        out.warnings.push_back(folders.Relative(text));
    }
    return out;
}

// The report for the settings file as it stands now in the current folder.
std::unique_ptr<orv::LoadReport> ReportNow(int32_t language) {
    orv::FilePlaces settingsFile;
    orv::FindSettingsFile(settingsFile);
    const orv::Settings loaded = orv::ReadSettings(settingsFile.Used());
    auto report = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(loaded, *report, &language);
    return report;
}

// The game's language when the script first starts: the session's last word on it before frame 1 runs.
int32_t StartLanguage(const Session& s) {
    int32_t language = Model{}.language;
    for (const SessionEvent& e : s.events)
        if (e.frame == 1 && e.words.size() == 2 && e.words[0] == "language")
            for (size_t i = 0; i < orv::kLanguageCount; ++i)
                if (e.words[1] == orv::kLanguageCodes[i]) language = static_cast<int32_t>(i);
    return language;
}

} // namespace

bool RunSettings(const Session& s, const fs::path& game, const fs::path& pluginFolder, TimelineSettings& out,
                 std::string& error, const HeaderExtras& extras) {
    std::error_code ec;
    // The settings file as the run starts with it: the session's own lines, or the folder's.
    const std::vector<std::string> start = StartSettingsLines(s.ini, game);
    std::vector<std::string> lines = start;
    bool edits = false;
    for (const SessionEvent& e : s.events) edits = edits || e.words[0] == "ini";
    fs::path folder = game, scratch;
    if ((!s.ini.empty() || edits) && !extras.inCopy) {
        if (!MakeScratchGame(game, lines, scratch, error)) return false;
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
    const Folders folders{Utf8OfPath(fs::current_path(ec)),
                          pluginFolder.empty() ? "" : Utf8OfPath(fs::absolute(pluginFolder, ec))};
    const int32_t language = StartLanguage(s);
    std::unique_ptr<orv::LoadReport> report = ReportNow(language);

    // Orv.log's report, less what only the player's own machine has: when it was written, the
    // plug-in's path and the host's.
    auto log = std::make_unique<char[]>(16384);
    orv::TextOut text{log.get(), 16384};
    orv::FormatLoadLog(*report, nullptr, text);
    out.report.clear();
    for (const std::string& l : LinesOf(std::string(text.data, text.size))) {
        const bool head = out.report.empty() && (l.rfind("Orv ", 0) == 0 || l.rfind("written: ", 0) == 0 ||
                                                 l.rfind("plug-in: ", 0) == 0 || l.rfind("host: ", 0) == 0);
        // The plug-in's folder is the game folder in-process, and its places are looked at once; an
        // --asi plug-in's folder is its own, whose places then read as the game folder's.
        const std::string line = folders.Relative(l);
        if (!head && (out.report.empty() || out.report.back() != line)) out.report.push_back(line);
    }
    AddFolderWarnings(out.report, extras.folderWarnings);
    if (LinesBeforeAnySection(s.ini))
        out.report.push_back("ini lines before any section line are taken as [SETTINGS]'s");
    out.report.push_back("one frame is " + std::to_string(frameMs) + " ms of game time");
    out.start = TextOf(*report, folders);
    {
        auto held = std::make_unique<orv::LoadReport>();
        orv::AddSettingsFault(*held, orv::platform::Fault::Held);
        held->settingsPlaces = report->settingsPlaces;
        out.unread = TextOf(*held, folders).warnings;
    }

    // Each edit while the game runs, as the plug-in will read the file after it.
    for (const SessionEvent& e : s.events) {
        if (e.words.empty() || e.words[0] != "ini") continue;
        EditSettingsLines(lines, IniLineOf(e.words));
        if (!WriteSettingsFile("Orv.ini", lines, error)) break;
        out.edits.push_back({e.frame, TextOf(*ReportNow(language), folders)});
    }
    if (edits && extras.inCopy && error.empty())
        WriteSettingsFile("Orv.ini", start, error); // as the run starts
    fs::current_path(before, ec);
    if (!scratch.empty()) fs::remove_all(scratch, ec);
    return error.empty();
}

} // namespace sim::cli
