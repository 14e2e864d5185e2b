// The script entry the host runs on its fiber: the start-up, then the frame loop, forever.
#pragma once

namespace orv {

[[noreturn]] void ScriptMain();

} // namespace orv
