// The Windows build of the substitute host, ScriptHookRDR2.dll, carried inside orv-sim.exe: its bytes,
// written at build time by cmake/embed_host.cmake from the linked DLL.
#pragma once
#include <span>

namespace sim::cli {

std::span<const unsigned char> EmbeddedHost();

} // namespace sim::cli
