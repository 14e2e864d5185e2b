// orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]: the game folder as the game sees it,
// with the plug-in's own report code: the settings, the label file of each of the game's languages,
// and what stands beside them (the plug-in, the script host, the log).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/install_facts.h"
#include "cli/system.h"
#include "config/languages.h"
#include "config/load_report.h"
#include "config/log_text.h"
#include "config/settings.h"
#include "config/settings_file.h"
#include "driver/letter_case.h"
#include "driver/world.h"
#include "host/platform.h"
#include "labels/label_listing.h"
#include "sessions/paths.h"
#include "text/edit_distance.h"
#include "text/letters.h"

namespace sim::cli {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "ScriptHookRDR2.dll";

// What check tells on standard error, in the order it tells it.
struct Messages {
    std::vector<std::string> lines;
    std::set<std::string> told; // each text once, however many languages lead to it
    std::size_t warnings = 0;

    void Add(const std::string& line, bool note) {
        if (!told.insert(line).second) return;
        lines.push_back(note ? "note: " + line : line);
        if (!note) ++warnings;
    }
};

// The folder check looks at, and the plug-in's.
struct Folders {
    std::string game, plugin; // full paths; `plugin` is `game` unless --plugin-folder names another

    // `path` as the player finds it from the game folder: relative below it, else full.
    std::string Shown(const std::string& path) const {
        if (path.size() > game.size() && path.compare(0, game.size(), game) == 0 &&
            IsPathSeparator(path[game.size()]))
            return path.substr(game.size() + 1);
        return path;
    }
    // Where a path's own parts begin: past the folder checked that holds it.
    std::size_t OwnParts(const std::string& path) const {
        for (const std::string* folder : {&plugin, &game})
            if (path.compare(0, folder->size(), *folder) == 0) return folder->size();
        return path.size();
    }
};

std::string LastPart(const std::string& path) {
    std::size_t at = path.size();
    while (at > 0 && !IsPathSeparator(path[at - 1])) --at;
    return path.substr(at);
}

// `path` (UTF-8) for the file system: on Windows a std::string would mean the ANSI code page.
fs::path P(const std::string& path) { return PathOfUtf8(path); }

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(P(path), ec);
}

// The file `name` of `folder` as Windows finds it, in any letter case.
std::string InFolder(const std::string& folder, const std::string& name) {
    return FindInAnyCase(folder + PathSeparator() + name);
}

// The language code nearest to one typed that is none.
const char* NearestLanguage(const char* typed) {
    std::size_t best = 0;
    uint32_t bestDistance = UINT32_MAX;
    for (std::size_t i = 0; i < orv::kLanguageCount; ++i) {
        const uint32_t d = orv::EditDistance(typed, orv::kLanguageCodes[i]);
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return orv::kLanguageCodes[best];
}

std::string AllCodes() {
    std::string codes;
    for (const char* code : orv::kLanguageCodes) codes += (codes.empty() ? "" : " ") + std::string(code);
    return codes;
}

std::string Warning(const orv::LoadReport& report, const orv::LoadWarning& warning) {
    char line[1024];
    orv::TextOut w{line, sizeof line};
    orv::FormatWarning(report, warning, w);
    return line;
}

// The report's warnings about one of its files, each told once; a note stays a note.
void AddWarnings(const orv::LoadReport& report, orv::ReportFile file, Messages& messages) {
    for (std::size_t i = 0; i < report.warnings.count; ++i) {
        const orv::LoadWarning& w = report.warnings.list[i];
        if (w.file != file) continue;
        std::string line = Warning(report, w);
        if (w.note) line.erase(0, sizeof "note: " - 1);
        messages.Add(line, w.note);
    }
}

// A copy of the file read that the game never reads: the same name in a place looked at later.
void AddUnread(const orv::FilePlaces& places, const Folders& folders, Messages& messages) {
    if (places.used < 0) return;
    const std::string name = LastPart(places.Used());
    for (uint8_t i = static_cast<uint8_t>(places.used + 1); i < places.count; ++i)
        if (orv::SameLetters(LastPart(places.paths[i]).c_str(), name.c_str()) &&
            orv::platform::FileStamp(places.paths[i]) != 0)
            messages.Add(std::string(places.paths[i]) + ": never read: the game reads " +
                             folders.Shown(places.Used()) + " first; keep one",
                         true);
}

// Names that Windows cannot tell apart from one the game reads: the game there sees only one.
void AddTwins(const std::string& path, const Folders& folders, Messages& messages) {
    for (const std::string& twin : LetterCaseTwins(path, folders.OwnParts(path))) {
        const std::string own = path.substr(0, twin.size()); // a case apart, every byte in its place
        messages.Add(own + ": " + LastPart(own) + " and " + LastPart(twin) +
                         " both stand here; the game on Windows sees only one of them; keep one",
                     false);
    }
}

// A told name: some message already says it (", but lml/prompts.gxt2 is there").
bool Told(const Messages& messages, const std::string& name) {
    return std::any_of(messages.lines.begin(), messages.lines.end(), [&](const std::string& l) {
        return l.find(", but " + name + " is there") != std::string::npos;
    });
}

// Label files of a language no player has (`prompts.fr.gxt2`): the game never reads them.
void AddStrayLanguageFiles(const std::string& folder, Messages& messages) {
    std::error_code ec;
    for (fs::directory_iterator it(P(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8OfPath(it->path().filename());
        const std::string head = "prompts.", tail = ".gxt2";
        if (name.size() <= head.size() + tail.size() ||
            !orv::SameLetters(name.c_str(), head.size(), head.c_str()) ||
            !orv::SameLetters(name.c_str() + name.size() - tail.size(), tail.size(), tail.c_str()))
            continue;
        const std::string code = name.substr(head.size(), name.size() - head.size() - tail.size());
        if (orv::LanguageOfSetting(code.c_str()) >= 0 || Told(messages, name)) continue;
        messages.Add(folder + PathSeparator() + name + ": '" + code +
                         "' is no language of the game, so no player sees this file; did you mean prompts." +
                         NearestLanguage(code.c_str()) + ".gxt2? (the languages: " + AllCodes() + ")",
                     false);
    }
}

bool LabelFileName(const std::string& name) {
    auto ends = [&](const char* tail) {
        const std::size_t n = std::strlen(tail);
        return name.size() > n && orv::SameLetters(name.c_str() + name.size() - n, tail);
    };
    return name.size() > 8 && orv::SameLetters(name.c_str(), 8, "prompts.") &&
           (ends(".gxt2") || ends(".gxt2.txt"));
}

// Label files where the game never looks: in lml itself, or a folder too deep below lml/Orv
// (lml/Orv/Orv/, as a zip unpacked into its own folder leaves it), each named with where it belongs.
void AddMisplacedLabelFiles(const std::string& folder, const Folders& folders, Messages& messages) {
    const std::string lml = InFolder(folder, "lml"), orv = InFolder(lml, "Orv");
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(P(lml), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && LabelFileName(Utf8OfPath(it->path().filename())))
            found.push_back(Utf8OfPath(it->path()));
    fs::recursive_directory_iterator it(P(orv), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        if (it.depth() > 2) it.disable_recursion_pending();
        if (it.depth() > 0 && it->is_regular_file(ec) && LabelFileName(Utf8OfPath(it->path().filename())))
            found.push_back(Utf8OfPath(it->path()));
    }
    std::sort(found.begin(), found.end());
    const std::string shownOrv = folders.Shown(orv);
    for (const std::string& path : found) {
        std::string name = LastPart(path);
        std::string fromLml = path.substr(lml.size() - 3); // "lml/..."
        for (char& c : fromLml)
            if (IsPathSeparator(c)) c = '/';
        if (Told(messages, fromLml)) continue;
        const bool txt = orv::SameLetters(name.c_str() + name.size() - 4, ".txt");
        if (txt) name.erase(name.size() - 4);
        const std::string belongs = InFolder(orv, name);
        if (IsFile(belongs))
            messages.Add(path + ": never read: the game reads " + folders.Shown(belongs) + "; keep one",
                         true);
        else
            messages.Add(path + ": the game never reads a label file here; move it into " + shownOrv +
                             PathSeparator() + (txt ? " and take the .txt off its name" : ""),
                         false);
    }
}

// Which label file each of the game's languages shows, as the plug-in picks it.
std::string LabelFileOf(const orv::LoadReport& report, const Folders& folders, int language) {
    if (report.labelPlaces.used < 0) return "the built-in English labels (no label file)";
    const std::string used = report.labelPlaces.Used();
    const std::string own = std::string("prompts.") + orv::kLanguageCodes[language] + ".gxt2";
    const bool ownFile = orv::SameLetters(LastPart(used).c_str(), own.c_str());
    return folders.Shown(used) + (ownFile || language == 0 ? "" : " (no file of its own)");
}

void AddLabelPlaces(const orv::LoadReport& report, std::string& out) {
    char text[orv::kMaxPlaces * (orv::kPlaceBytes + 32)];
    orv::TextOut t{text, sizeof text};
    orv::FormatPlaces(report, orv::ReportFile::Labels, t);
    out.append(t.data, t.size);
}

// Whether Orv.asi and the script host stand where the game loads them.
void AddInstall(const Folders& folders, std::string& out, Messages& messages) {
    for (const InstallFact& f : InstallFacts(folders.game, folders.plugin, &out))
        messages.Add(f.text, f.note);
}

// Where the game writes Orv.log: beside Orv.asi, unless that cannot be.
void AddLog(const Folders& folders, Messages& messages) {
    std::error_code ec;
    const std::string log = InFolder(folders.plugin, "Orv.log");
    std::string warning;
    const char* remedy = "";
    if (fs::is_directory(P(log), ec)) {
        warning = log + ": a folder of that name stands there";
        remedy = "; remove or rename that folder to have the log here";
    } else if (!MayWrite(folders.plugin) || (fs::exists(P(log), ec) && !MayWrite(log))) {
        warning = (fs::exists(P(log), ec) ? log : folders.plugin) + ": this user may not write it";
        remedy = "; give this user the right to write there, or keep the game outside Program Files";
    }
    if (!warning.empty())
        messages.Add(warning +
                         ", so the game writes its log to the user's folder for temporary files instead "
                         "(%TEMP%\\Orv.log), its first line saying why" +
                         remedy,
                     false);
}

// A file changed after the game last wrote Orv.log, which the game has not read yet: a note, as the
// files are as they should be and a check right after an edit is no failure; what it tells is why the
// game does not yet show the edit.
void AddStaleLog(const Folders& folders, const std::string& settings, const std::vector<std::string>& labels,
                 Messages& messages) {
    std::error_code ec;
    const std::string log = InFolder(folders.plugin, "Orv.log");
    if (!IsFile(log)) return;
    const auto written = fs::last_write_time(P(log), ec);
    if (ec) return;
    auto newer = [&](const std::string& path) {
        std::error_code e;
        return IsFile(path) && fs::last_write_time(P(path), e) > written && !e;
    };
    if (!settings.empty() && newer(settings))
        messages.Add(log + ": older than " + folders.Shown(settings) +
                         ": the game has not read this version of it yet; while it runs it does within a "
                         "second or two and writes Orv.log anew, else at its next start",
                     true);
    // The label files in one note: a game reads them all at the one start.
    std::vector<std::string> changed;
    for (const std::string& file : labels)
        if (newer(file)) changed.push_back(folders.Shown(file));
    if (!changed.empty())
        messages.Add(log + ": older than " + changed[0] +
                         (changed.size() == 1 ? std::string()
                                              : " and " + std::to_string(changed.size() - 1) +
                                                    " more label file" + (changed.size() == 2 ? "" : "s")) +
                         ": the game reads labels only when it starts, so it shows these from its next start",
                     true);
}

// The game's folder near one that does not hold the game: above it (lml, lml/Orv, scripts) or just
// below it (the folder of the game's folders); empty where there is none.
std::string GameFolderNear(const std::string& dir, bool* below) {
    if (IsFile(InFolder(dir, "RDR2.exe"))) return "";
    fs::path up = P(dir);
    for (int i = 0; i < 3 && up.has_parent_path() && up.parent_path() != up; ++i) {
        up = up.parent_path();
        if (IsFile(InFolder(Utf8OfPath(up), "RDR2.exe"))) return *below = false, Utf8OfPath(up);
    }
    std::error_code ec;
    for (fs::directory_iterator it(P(dir), ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && IsFile(InFolder(Utf8OfPath(it->path()), "RDR2.exe")))
            return *below = true, Utf8OfPath(it->path());
    return "";
}

struct Options {
    const char* dir = nullptr;
    const char* plugin = nullptr;
    int language = orv::kAutoLanguage; // --language: a row of kLanguageCodes, or auto
};

// Parses check's arguments; returns -1 to go on, else the exit status.
int ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return PrintCheckUsage();
        if (a == "--language" || a == "--plugin-folder") {
            if (i + 1 >= argc) return UsageError((a + " needs a value").c_str());
            const char* value = argv[++i];
            if (a == "--plugin-folder") {
                o.plugin = value;
                continue;
            }
            o.language = orv::LanguageOfSetting(value);
            if (o.language == orv::kNoLanguage || value[0] == '\0')
                return UsageError(("unknown language '" + std::string(value) +
                                   "' for --language; did you mean " + NearestLanguage(value) +
                                   "? (the languages: " + AllCodes() + ")")
                                      .c_str());
            continue;
        }
        if (a.size() > 1 && a[0] == '-') return UsageError(("unknown option '" + a + "' for check").c_str());
        if (o.dir) return UsageError("check takes one game folder");
        o.dir = argv[i];
    }
    std::error_code ec;
    for (const char* dir : {o.dir, o.plugin}) {
        if (!dir) continue;
        if (fs::is_regular_file(P(dir), ec))
            return UsageError(
                (std::string(dir) + ": is a file; check takes the game folder that holds Orv.ini").c_str());
        if (!fs::is_directory(P(dir), ec)) return UsageError((std::string(dir) + ": no such folder").c_str());
    }
    return -1;
}

} // namespace

int CheckCommand(int argc, char** argv) {
    Options o;
    if (const int status = ParseOptions(argc, argv, o); status >= 0) return status;
    std::error_code ec;
    const fs::path before = fs::current_path(ec);
    Folders folders;
    // The plug-in's folder, as `run --plugin-folder` gives it: through a world of check's own.
    auto world = std::make_unique<World>();
    if (o.plugin) world->files.pluginFolder = Utf8OfPath(fs::absolute(P(o.plugin), ec).lexically_normal());
    if (o.dir) {
        fs::current_path(P(o.dir), ec);
        if (ec) return UsageError((std::string(o.dir) + ": cannot enter the folder").c_str());
    }
    WorldScope scope(*world);
    folders.game = Utf8OfPath(fs::current_path(ec));
    folders.plugin = o.plugin ? world->files.pluginFolder : folders.game;
    while (folders.plugin.size() > 1 && IsPathSeparator(folders.plugin.back())) folders.plugin.pop_back();
    if (fs::equivalent(P(folders.plugin), P(folders.game), ec)) folders.plugin = folders.game;

    // A folder in the game's folder (lml, scripts) or the one above it: what it tells would be false
    // of the game, so only which folder to check instead.
    bool below = false;
    if (const std::string near = GameFolderNear(folders.game, &below); !near.empty() && !o.plugin) {
        const bool plugin = IsFile(InFolder(folders.game, "Orv.asi"));
        std::fprintf(stderr, "%s: %s; check %s%s%s instead\n", folders.game.c_str(),
                     below ? "not the game's folder, which is in it (it holds RDR2.exe)"
                           : "not the game's folder but a folder in it",
                     near.c_str(), plugin ? " --plugin-folder " : "", plugin ? folders.game.c_str() : "");
        std::fflush(stderr);
        fs::current_path(before, ec);
        std::puts("1 warning");
        return 1;
    }

    // The plug-in's load step reads the settings, only from a read that succeeds whole; each report
    // then reads the labels as the script does, for the language the game answers.
    orv::FilePlaces settingsFile;
    orv::FindSettingsFile(settingsFile);
    orv::Settings loaded;
    const uint64_t stamp = orv::platform::FileStamp(settingsFile.Used());
    const orv::platform::Fault fault =
        stamp != 0 ? orv::ReadSettingsFile(settingsFile.Used(), stamp, loaded) : orv::platform::Fault::None;
    // Without a game: the settings' warnings, and the plain label file's where a language finds none.
    auto plain = std::make_unique<orv::LoadReport>();
    orv::BuildLoadReport(loaded, *plain);
    orv::AddSettingsFault(*plain, fault);
    // With --language the one language, else each of the game's; the first is the one listed.
    std::vector<int> languages;
    if (o.language >= 0)
        languages.push_back(o.language);
    else
        for (std::size_t i = 0; i < orv::kLanguageCount; ++i) languages.push_back(static_cast<int>(i));
    std::vector<std::unique_ptr<orv::LoadReport>> reports;
    for (const int language : languages) {
        reports.push_back(std::make_unique<orv::LoadReport>());
        const int32_t game = language;
        orv::BuildLoadReport(loaded, *reports.back(), &game);
    }

    Messages messages;
    std::string out = "game folder: " + folders.game + "\n";
    if (folders.plugin != folders.game) out += "plug-in folder: " + folders.plugin + "\n";
    AddInstall(folders, out, messages);
    {
        char text[4096];
        orv::TextOut t{text, sizeof text};
        // The settings file's places: the label files' follow, by language.
        orv::LoadReport& r = *plain;
        orv::FormatPlaces(r, orv::ReportFile::Settings, t);
        t.Add("settings:\n");
        orv::FormatSettings(r, t);
        out += text;
    }
    AddWarnings(*plain, orv::ReportFile::Settings, messages);
    AddUnread(plain->settingsPlaces, folders, messages);

    const bool setting = loaded.language >= 0; // LANGUAGE names a code: it wins over the game's
    if (o.language < 0 && setting) {
        out += std::string("label file, in every language (LANGUAGE = ") +
               orv::kLanguageCodes[loaded.language] +
               "): " + LabelFileOf(*reports[0], folders, loaded.language) + "\n";
    } else if (o.language < 0) {
        out += "label file, by the game's language:\n";
        for (std::size_t i = 0; i < reports.size(); ++i)
            out += std::string("  in ") + orv::kLanguageCodes[languages[i]] + ": " +
                   LabelFileOf(*reports[i], folders, languages[i]) + "\n";
    } else {
        AddLabelPlaces(*reports[0], out);
    }
    if (o.language >= 0 && setting && loaded.language != o.language)
        messages.Add(std::string(plain->settingsPlaces.Used()) +
                         ": LANGUAGE = " + orv::kLanguageCodes[loaded.language] + ": every player sees the " +
                         orv::kLanguageCodes[loaded.language] + " labels, also one whose game speaks " +
                         orv::kLanguageCodes[o.language] + "; LANGUAGE=auto follows the game's language",
                     true);

    // Each label file a language reads, with its own warnings; a language without one, the plain
    // file's "not found".
    std::vector<std::string> labelFiles;
    for (const auto& report : reports) {
        const orv::FilePlaces& places = report->labelPlaces;
        // A language without its own file, where the language is known: the listing tells the others.
        if (o.language >= 0 || setting) AddWarnings(*report, orv::ReportFile::OwnLabels, messages);
        if (places.used < 0) {
            AddWarnings(*plain, orv::ReportFile::Labels, messages);
            continue;
        }
        if (std::find(labelFiles.begin(), labelFiles.end(), places.Used()) != labelFiles.end()) continue;
        labelFiles.push_back(places.Used());
        AddWarnings(*report, orv::ReportFile::Labels, messages);
        AddUnread(places, folders, messages);
    }
    AddMisplacedLabelFiles(folders.game, folders, messages);
    if (folders.plugin != folders.game) AddMisplacedLabelFiles(folders.plugin, folders, messages);
    const std::string labelFolder = std::string("lml") + PathSeparator() + "Orv";
    AddStrayLanguageFiles(InFolder(folders.game, labelFolder), messages);
    if (folders.plugin != folders.game) {
        AddStrayLanguageFiles(InFolder(folders.plugin, labelFolder), messages);
        AddStrayLanguageFiles(folders.plugin, messages);
    }

    const orv::LoadReport& listed = *reports[0];
    out += "labels (";
    out += orv::kLanguageCodes[listed.language];
    out += listed.labelPlaces.used < 0 ? ", built-in English: no label file"
                                       : ", from " + folders.Shown(listed.labelPlaces.Used());
    out += o.language < 0 && !setting ? "; --language CODE lists another language's):\n" : "):\n";
    {
        std::vector<char> buffer(1 << 16);
        orv::TextOut t{buffer.data(), buffer.size()};
        FormatLabels(listed, t);
        out.append(t.data, t.size);
    }

    // Two names Windows cannot tell apart, of every file the game reads or looks for.
    std::vector<std::string> read = labelFiles;
    if (plain->settingsPlaces.used >= 0) read.push_back(plain->settingsPlaces.Used());
    for (const std::string* folder : {&folders.game, &folders.plugin})
        for (const char* name : {"Orv.asi", "RDR2.exe", kHost, "Orv.log"})
            read.push_back(InFolder(*folder, name));
    for (const std::string& path : read) AddTwins(path, folders, messages);
    AddLog(folders, messages);
    AddStaleLog(folders, plain->settingsPlaces.used >= 0 ? plain->settingsPlaces.Used() : "", labelFiles,
                messages);
    fs::current_path(before, ec);

    std::fputs(out.c_str(), stdout);
    std::fflush(stdout); // the warnings follow what they are about, also when both streams go to one file
    for (const std::string& line : messages.lines) std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (messages.warnings == 0) {
        std::puts("no warnings");
        return 0;
    }
    std::printf("%zu warning%s\n", messages.warnings, messages.warnings == 1 ? "" : "s");
    return 1;
}

} // namespace sim::cli
