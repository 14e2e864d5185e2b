// orv-sim: shows what the plug-in does in a session without the game, and what it makes of a game
// folder. `orv-sim --help` tells the rest. The command's own room: this file, the help (usage.cpp),
// the three commands (run.cpp, check.cpp, names.cpp) and what they stand on; where Linux and
// Windows differ, linux/ and win/ (system.h, run_play.h).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/system.h"
#include "driver/machine.h"
#include "text/letters.h"

#ifndef ORV_VERSION
#define ORV_VERSION "0.0.0"
#endif

namespace {

// Whether `name` ends in ".session", in any letter case (Explorer shows a file's name as it was saved).
bool IsSessionName(const char* name) {
    constexpr char kEnd[] = ".session";
    const std::size_t n = std::strlen(name), end = sizeof kEnd - 1;
    return n > end && orv::SameLetters(name + n - end, kEnd);
}

int Command(int argc, char** argv) {
    orv::platform::OpenDoor(sim::RealFilesDoor()); // for what reads the game folder outside a run
    if (argc < 2) return sim::cli::UsageError("a command is missing");
    const char* command = argv[1];
    if (!std::strcmp(command, "--help") || !std::strcmp(command, "-h") || !std::strcmp(command, "help")) {
        // `orv-sim help run` as `orv-sim run --help`, as git has it
        const char* of = argc > 2 ? argv[2] : "";
        if (!std::strcmp(of, "run")) return sim::cli::PrintRunUsage();
        if (!std::strcmp(of, "check")) return sim::cli::PrintCheckUsage();
        if (!std::strcmp(of, "names")) return sim::cli::PrintNamesUsage();
        if (*of) {
            char what[256];
            std::snprintf(what, sizeof what, "unknown command '%s'", of);
            return sim::cli::UsageError(what);
        }
        return sim::cli::PrintUsage();
    }
    if (!std::strcmp(command, "--version")) {
        std::puts("orv-sim " ORV_VERSION);
        return 0;
    }
    if (!std::strcmp(command, "run")) return sim::cli::RunCommand(argc - 1, argv + 1);
    if (!std::strcmp(command, "check")) return sim::cli::CheckCommand(argc - 1, argv + 1);
    if (!std::strcmp(command, "names")) return sim::cli::NamesCommand(argc - 1, argv + 1);
    // A folder alone is checked, a session file alone played: what Explorer hands orv-sim.exe when
    // one is dropped on it, and the same on Linux, so that the command reads alike on both.
    if (argc == 2 && sim::cli::IsFolder(command)) {
        char check[] = "check";
        char* checkArguments[] = {check, argv[1], nullptr};
        return sim::cli::CheckCommand(2, checkArguments);
    }
    if (argc == 2 && IsSessionName(command)) {
        char run[] = "run";
        char* runArguments[] = {run, argv[1], nullptr};
        return sim::cli::RunCommand(2, runArguments);
    }
    char what[256];
    std::snprintf(what, sizeof what, "unknown command '%s'", command);
    return sim::cli::UsageError(what);
}

// Whether the console is a window of this program's own, which closes as the program ends: Explorer
// opened it (a double-click, a folder dropped on it). A shell (cmd, PowerShell) shares its console,
// so counts two; output to a file or a pipe is read elsewhere; without console input no Enter comes.
bool WindowOfItsOwn(const sim::cli::ConsoleFacts& console) {
    return console.processes == 1 && console.output && console.input;
}

// "Press Enter to close this window.", then waits for Enter (or the input's end).
void WaitForEnter() {
    std::fputs("\nPress Enter to close this window.\n", stdout);
    std::fflush(stdout);
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
    }
}

int Main(int argc, char** argv, const std::string& note) {
    sim::cli::SetUpConsole();
    std::fputs(note.c_str(), stderr);
    const int status = Command(argc, argv);
    // Started from Explorer the window closes as the program ends: kept open until the text is read.
    if (WindowOfItsOwn(sim::cli::AskConsole())) {
        std::fflush(stderr);
        WaitForEnter();
    }
    return status;
}

} // namespace

#ifdef _WIN32
// Windows hands the arguments as UTF-16: made UTF-8 here, once, as every path inside is.
int wmain(int argc, wchar_t** wide) {
    std::string note;
    std::vector<std::string> arguments = sim::cli::Utf8Arguments(argc, wide, note);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return Main(static_cast<int>(arguments.size()), argv.data(), note);
}
#else
int main(int argc, char** argv) { return Main(argc, argv, std::string()); }
#endif
