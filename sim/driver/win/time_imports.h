// The real Orv.asi under the Windows substitute host reads the run's time, not the machine's: the
// time functions its import table names are bound to the run's world (driver/clock.h) as the loader
// snaps them, before its entry point runs, so that even its load step (the settings read, an Orv.log
// written inside LoadLibrary) sees the run's clock. Only the loaded image's import slots change; the
// file stays as a player ships it.
#pragma once
#include <windows.h>

namespace sim {

struct World;

// Loads the library at `path` (UTF-16) with its time imports bound. A clock the binding cannot give
// the run's time (another time import, or none of the import table's names readable) puts why in
// `world.stopped`; so does a library the loader hands back without the binding having seen it.
HMODULE LoadWithRunClock(World& world, const wchar_t* path);

} // namespace sim
