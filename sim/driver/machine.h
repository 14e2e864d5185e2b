// The machine door on Linux: the real files of the current directory, with the current world's
// millisecond counter, calendar clock (driver/clock.h) and plug-in folder.
#pragma once
#include <string>

#include "host/platform.h"

namespace sim {

struct World;

// Paths as the plug-in names them, on the real file system; what these calls allocate is the host's.
// Outside a world (check, the readers' fuzzers) the plug-in's folder is the current directory and
// the tick stands at 0.
const orv::platform::Door& RealFilesDoor();

// The door the world's next LoadPlugin hands the plug-in, RealFilesDoor until another is set; opened
// at once too, for what reads the game folder outside a load (the run's header, tests, fuzzers).
void SetMachine(World& world, const orv::platform::Door& door);

// Another program holds the file at `path` (relative to the game folder, the current directory) open
// without sharing, until it lets go (`hold` false): the plug-in can neither read nor write it, nor
// can the profile API, though its stamp can be seen. In the world's memory files or the real ones;
// false, with why, for a file that is not there.
bool HoldFile(World& world, const std::string& path, bool hold, std::string& error);

// Moves the stamp of the file at `path` by `seconds`, its bytes as they are (back where negative).
bool MoveFileStamp(World& world, const std::string& path, int seconds, std::string& error);

// Lets go of every file held, as the other program would when the game ends.
void LetGoOfHeldFiles(World& world);

// The form `held` keeps a real file's path in.
std::string HeldKey(const std::string& path);

} // namespace sim
