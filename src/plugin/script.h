// The script entry the host runs on its fiber: the start-up, then the frame loop, forever.
#pragma once
#include <cstdint>

namespace orv {

// How often the frame loop looks whether the settings file was edited: after every 30th pass.
inline constexpr uint32_t kReloadEveryPasses = 30;

[[noreturn]] void ScriptMain();

} // namespace orv
