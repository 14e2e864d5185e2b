// What orv-sim's commands ask of the system that Linux and Windows answer differently, answered in
// linux/system_linux.cpp and win/system_win.cpp, so that the commands read the same on both.
#pragma once
#include <string>
#include <vector>

namespace sim::cli {

// The separator the system writes between a path's parts: '/' on Linux, '\' on Windows.
char PathSeparator();

// Whether `c` separates a path's parts: '/', and on Windows '\' too.
bool IsPathSeparator(char c);

// Whether this user may write the file or folder at `path` (UTF-8): on Windows a folder is asked by
// writing in it, as its rights may allow what its attributes do not tell.
bool MayWrite(const std::string& path);

// Bars every reader from the file at `path` (UTF-8), a run's copy of one the system would not let
// orv-sim read, so that the plug-in meets the copy as it would the file: on Linux its permissions are
// taken away; on Windows, where a file that cannot be read is mostly one another program holds, it
// is held open without sharing until LetReadersIn is handed what this returns.
void* BarReaders(const std::string& path);
void LetReadersIn(void* bar);

// Replaces the file at `path` (UTF-8) with `bytes`: written whole to a new file beside it, which then
// takes its name, so that a write that fails halfway leaves the old file whole. False with why.
bool ReplaceWhole(const std::string& path, const std::string& bytes, std::string& why);

// Text written to a console shows every letter: on Windows its output code page becomes UTF-8 (to a
// file or a pipe the bytes go as they are). Nothing to do on Linux.
void SetUpConsole();

// What `run --help` says of the plug-in it plays, which differs: Linux has the plug-in built in and
// plays a real Orv.asi under Wine, orv-sim.exe plays only a real Orv.asi, in its own process; and
// where the session format is written (the repo's modder's guide, or the modder's kit's readme).
struct RunHelp {
    const char* pluginFolder; // the --plugin-folder option's lines
    const char* asi;          // the --asi option's lines
    const char* format;       // where every verb is told
};
const RunHelp& RunHelpTexts();

// Each command's example in its --help, as it is typed on the system: a Windows folder and '\' in
// orv-sim.exe's, find where Linux has grep.
struct HelpExamples {
    const char* run;
    const char* check;
    const char* names;
};
const HelpExamples& HelpExamplesOfSystem();

// The command line as UTF-8, from the UTF-16 arguments Windows hands wmain; a line the C runtime
// cut wrong at a '\' before a closing '"' read again as meant, with `note` telling so (empty when
// none was: quoted_paths.h).
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv, std::string& note);

// A folder dropped on orv-sim.exe, and the window Explorer opens for it.

// Whether `path` (UTF-8) names a folder.
bool IsFolder(const std::string& path);

// What the console says about this process: how many processes share it (none on Linux, or without
// a console), and whether the output goes to it and Enter can come from it (not a file, not a pipe).
struct ConsoleFacts {
    unsigned long processes = 0;
    bool output = false;
    bool input = false;
};
ConsoleFacts AskConsole();

} // namespace sim::cli
