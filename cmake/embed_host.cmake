# Writes a C++ source holding the bytes of the Windows substitute host (ScriptHookRDR2.dll), which
# orv-sim.exe writes out and loads for `run`: the modder gets one program, and no file of the host's
# name that a player could take for the real one.
#   cmake -DIN=FILE -DOUT=FILE -P embed_host.cmake
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Written by cmake/embed_host.cmake from ScriptHookRDR2.dll; do not edit.
#include \"cli/win/embedded_host.h\"

namespace sim::cli {

namespace {

const unsigned char host[] = {${bytes}};

} // namespace

std::span<const unsigned char> EmbeddedHost() { return {host, ${size}}; }

} // namespace sim::cli
")
