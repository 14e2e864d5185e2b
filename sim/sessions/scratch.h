// A run's own copy of a game folder, for a session that brings its own settings: what the plug-in
// reads of the folder, with the session's Orv.ini in place of the folder's.
#pragma once
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace sim {

// Why no scratch folder can be made, for an error of temp_directory_path: "/no/such: no folder for
// temporary files (TMPDIR), where the scratch folders go: No such file or directory".
std::string TempFolderFault(const std::error_code& ec);

// Makes a fresh, empty folder under the temporary directory, named for what it holds so that a path
// into it tells a reader whose it is: "orv-sim NAME 4191" ("orv-sim copy of RDR2 4191").
bool MakeScratchFolder(std::filesystem::path& out, std::string& error, const std::string& name = "scratch");

// The last part of a folder's full path, as a scratch folder names the folder it copies ("RDR2" for
// "C:\Games\RDR2\" and for "." there).
std::string FolderName(const std::filesystem::path& folder);

// Makes a fresh folder under the temporary directory, copies into it what the plug-in reads of `game`
// (game_copy.h), and writes `ini` as its Orv.ini; false with a message, and nothing left behind, when
// that fails.
bool MakeScratchGame(const std::filesystem::path& game, const std::vector<std::string>& ini,
                     std::filesystem::path& out, std::string& error);

// An edit of a settings file while the game runs: the line of `line`'s key in [SETTINGS] (letter case
// and spaces around it ignored) replaced by it, or it added as that section's last line (the section
// added at the end where the file has none).
void EditSettingsLines(std::vector<std::string>& lines, const std::string& line);

// Whether a line that sets something stands before any section line: the plug-in reads none of those.
bool LinesBeforeAnySection(const std::vector<std::string>& lines);

// The settings file a run starts with: the session's own `ini` lines, under a [SETTINGS] line of
// their own where they begin before any section line, or else the game folder's Orv.ini as its lines
// (none when it has none).
std::vector<std::string> StartSettingsLines(const std::vector<std::string>& sessionLines,
                                            const std::filesystem::path& game);

// The settings line an `ini` event writes: its words after the verb, joined by single spaces.
std::string IniLineOf(const std::vector<std::string>& words);

// The key of a settings line: what stands before its `=`, trimmed of blanks as the profile API trims
// it, in capitals.
std::string SettingsKeyOf(const std::string& line);

// Writes `lines` as a settings file, each with a Windows line end.
bool WriteSettingsFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                       std::string& error);

} // namespace sim
