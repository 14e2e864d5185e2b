// orv-sim.exe run: not there yet; said plainly rather than left out of the usage.
#include <cstdio>

#include "cli/commands.h"

namespace sim::cli {

int RunCommand(int, char**) {
    std::fputs("orv-sim.exe: run is not built yet on Windows; use orv-sim run on Linux\n", stderr);
    return 2;
}

} // namespace sim::cli
