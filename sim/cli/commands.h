// The subcommands of orv-sim. Each returns the process's exit status: 0 all good, 1 warnings,
// 2 bad usage or bad input.
#pragma once

namespace sim::cli {

int RunCommand(int argc, char** argv);   // argv[0] is "run"
int CheckCommand(int argc, char** argv); // argv[0] is "check"
int NamesCommand(int argc, char** argv); // argv[0] is "names"

// Print on standard output, as --help asks, and return 0: the overview of every command, or one
// command's own usage with an example.
int PrintUsage();
int PrintRunUsage();
int PrintCheckUsage();
int PrintNamesUsage();

// Prints `what` and the usage on standard error; returns 2.
int UsageError(const char* what);

} // namespace sim::cli
