#include "sessions/scratch.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>

#include "sessions/game_copy.h"
#include "sessions/paths.h"
#include "text/letters.h"

namespace sim {

std::string TempFolderFault(const std::error_code& ec) {
    const char* named = std::getenv("TMPDIR");
    return (named && *named ? std::string(named) + ": " : std::string()) +
           "no folder for temporary files (TMPDIR), where the scratch folders go: " + ec.message();
}

bool MakeScratchFolder(std::filesystem::path& out, std::string& error, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Never beside the user's own files: without a folder for temporary files there is no scratch.
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        error = TempFolderFault(ec);
        return false;
    }
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        out = base / PathOfUtf8("orv-sim " + name + " " + std::to_string(1000 + seed() % 9000));
        if (fs::create_directory(out, ec)) return true;
        if (ec) break; // not a name taken: no folder can be made there
    }
    out.clear(); // the last name tried is no folder of this run's, for a caller to remove
    error = "cannot make a scratch folder in " + Utf8OfPath(base) + ": " +
            (ec ? ec.message() : "every name tried is taken");
    return false;
}

std::string FolderName(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(folder, ec).lexically_normal();
    if (full.filename().empty()) full = full.parent_path();
    const std::string name = Utf8OfPath(full.filename());
    return name.empty() ? "the game folder" : name;
}

namespace {

// A section line ("[SETTINGS]"), by the text between its brackets as the profile API reads it; empty
// for any other line.
std::string SectionOf(const std::string& line) {
    const std::string t(orv::Trim(line.c_str()));
    if (t.size() < 2 || t.front() != '[') return "";
    const size_t close = t.find(']');
    std::string name(
        orv::Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1).c_str()));
    for (char& c : name) c = orv::UpperAscii(c);
    return name.empty() ? " " : name; // "[]" is a section line all the same
}

bool IsSettingsLine(const std::string& line) {
    const std::string t(orv::Trim(line.c_str()));
    return !t.empty() && t[0] != ';' && t[0] != '#' && SectionOf(line).empty();
}

} // namespace

bool LinesBeforeAnySection(const std::vector<std::string>& lines) {
    for (const std::string& l : lines) {
        if (!SectionOf(l).empty()) return false;
        if (IsSettingsLine(l)) return true;
    }
    return false;
}

std::vector<std::string> StartSettingsLines(const std::vector<std::string>& sessionLines,
                                            const std::filesystem::path& game) {
    if (!sessionLines.empty()) {
        // A modder's `ini PROMPTS_HOTKEY=G` means the setting, which the plug-in reads from
        // [SETTINGS] only.
        if (!LinesBeforeAnySection(sessionLines)) return sessionLines;
        std::vector<std::string> lines{"[SETTINGS]"};
        lines.insert(lines.end(), sessionLines.begin(), sessionLines.end());
        return lines;
    }
    std::vector<std::string> lines;
    std::ifstream in(game / "Orv.ini", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string IniLineOf(const std::vector<std::string>& words) {
    std::string line = words.size() > 1 ? words[1] : "";
    for (size_t i = 2; i < words.size(); ++i) line += " " + words[i];
    return line;
}

std::string SettingsKeyOf(const std::string& line) {
    const size_t eq = line.find('=');
    std::string key(orv::Trim(line.substr(0, eq == std::string::npos ? line.size() : eq).c_str()));
    for (char& c : key) c = orv::UpperAscii(c);
    return key;
}

void EditSettingsLines(std::vector<std::string>& lines, const std::string& line) {
    // Within [SETTINGS], the one section the plug-in reads: a key of another section is another key.
    const std::string key = SettingsKeyOf(line);
    bool inSettings = false;
    size_t end = lines.size(); // after the last line of [SETTINGS] that is not blank
    bool found = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string section = SectionOf(lines[i]);
        if (!section.empty()) {
            inSettings = section == "SETTINGS";
            if (inSettings) {
                found = true;
                end = i + 1;
            }
            continue;
        }
        if (!inSettings) continue;
        if (IsSettingsLine(lines[i]) && SettingsKeyOf(lines[i]) == key) {
            lines[i] = line;
            return;
        }
        if (!orv::Trim(lines[i].c_str()).empty()) end = i + 1;
    }
    if (!found) {
        lines.push_back("[SETTINGS]");
        end = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), line);
}

bool WriteSettingsFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                       std::string& error) {
    errno = 0;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    out.close();
    if (!out) error = "cannot write " + Utf8OfPath(path) + ": " + SystemReason(errno);
    return static_cast<bool>(out);
}

bool MakeScratchGame(const std::filesystem::path& game, const std::vector<std::string>& ini,
                     std::filesystem::path& out, std::string& error) {
    if (!MakeScratchFolder(out, error, "copy of " + FolderName(game))) return false;
    std::vector<std::filesystem::path> unreadable; // copied empty: the settings file is the session's
    if (CopyGameFiles(game, out, false, unreadable, error) && WriteSettingsFile(out / "Orv.ini", ini, error))
        return true;
    std::error_code ec;
    std::filesystem::remove_all(out, ec);
    return false;
}

} // namespace sim
