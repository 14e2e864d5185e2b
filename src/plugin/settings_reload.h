// The settings file while the library is loaded: read by the load step, looked at again by the frame
// loop, taken only from a read that succeeded whole.
#pragma once

namespace orv {

// The load step's read: the file found now, when there is one; the defaults stay when it cannot be
// read, and the next look tries again.
void ReadSettingsAtLoad();

// While the game runs: when the settings file has been written since it was read last (its stamp
// differs, whichever way it moved), or the last read failed, reads the settings again (they apply
// from the next frame) and rewrites Orv.log. A file that disappears keeps the settings in force; so
// does one that cannot be read, which is tried again at the next look. A file-system call or two, no
// native call.
void ReloadSettingsIfChanged();

} // namespace orv
