// A command line that Windows' C runtime cut wrong: it reads '\"' as a '"' inside an argument, so a
// quoted folder that ends in '\', as cmd's Tab completion writes one, runs on to the end of the line.
// `check "C:\Games\RDR2\" --language fr-FR` comes as `check` and the one argument
// `C:\Games\RDR2" --language fr-FR`. No path can hold a '"', nor can any other argument orv-sim
// takes, so an argument that holds one is such a line: it is read again as the person meant it.
#pragma once
#include <string>
#include <vector>

namespace sim::cli {

// `arguments` as the C runtime read them, the program's name first, and `commandLine` the line as
// the process got it (UTF-8). When no argument holds a '"', returns `arguments` and leaves `note`
// empty. Otherwise the arguments after the program's name are read again from `commandLine`, each
// '\' as itself and each '"' opening or closing a quote; `note` tells what came and what was read
// (lines for standard error).
std::vector<std::string> MendQuotedPaths(const std::vector<std::string>& arguments,
                                         const std::string& commandLine, std::string& note);

} // namespace sim::cli
