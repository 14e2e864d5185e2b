// orv-sim: shows what the plug-in does in a session without the game, and what it makes of a game
// folder. `orv-sim --help` tells the rest.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/system.h"
#include "driver/machine.h"

#ifndef ORV_VERSION
#define ORV_VERSION "0.0.0"
#endif

namespace {

int Main(int argc, char** argv) {
    sim::cli::SetUpConsole();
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
    char what[256];
    std::snprintf(what, sizeof what, "unknown command '%s'", command);
    return sim::cli::UsageError(what);
}

} // namespace

#ifdef _WIN32
// Windows hands the arguments as UTF-16: made UTF-8 here, once, as every path inside is.
int wmain(int argc, wchar_t** wide) {
    std::vector<std::string> arguments = sim::cli::Utf8Arguments(argc, wide);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    return Main(argc, argv.data());
}
#else
int main(int argc, char** argv) { return Main(argc, argv); }
#endif
