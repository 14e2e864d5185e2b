#include "plugin/settings_reload.h"

#include "config/file_places.h"
#include "config/log_text.h"
#include "config/settings_file.h"
#include "host/platform.h"
#include "plugin/library.h"

namespace orv {

namespace {

void CopyPath(const char* from, char (&to)[kPlaceBytes]) {
    std::size_t n = 0;
    for (; from[n] != '\0' && n + 1 < kPlaceBytes; ++n) to[n] = from[n];
    to[n] = '\0';
}

// Looks at the settings file found now: the one read last, or, where there was none, the first that
// has appeared. At load any file there is is read; later only one whose stamp differs from the last
// good read's, or whose last read failed. Taken only when it reads whole; else the settings in force
// stay and the next look reads again.
void LookAtSettings(bool load) {
    FilePlaces places;
    FindSettingsFile(places);
    const char* path = places.Used();
    const uint64_t stamp = platform::FileStamp(path);
    const platform::Fault was = library.settingsFault;
    if (load) CopyPath(path, library.settingsPath);
    if (stamp == 0) return; // none: what is in force stays (at load, the defaults)
    if (!load && was == platform::Fault::None && stamp == library.settingsStamp &&
        SamePlace(path, library.settingsPath))
        return;
    CopyPath(path, library.settingsPath);
    const Settings before = library.settings;
    library.settingsFault = ReadSettingsFile(library.settingsPath, stamp, library.settings);
    if (library.settingsFault == platform::Fault::None) library.settingsStamp = stamp;
    if (load) return; // the script's start writes Orv.log
    if (library.settingsFault != platform::Fault::None) {
        // Told once, not at every look; a file written while it was read is read again at the next.
        if (library.settingsFault != was && library.settingsFault != platform::Fault::Changed)
            WriteLoadLog(library.settings, library.gameLanguage, LogReason::SettingsUnread,
                         library.settingsFault);
        return;
    }
    if (before.disableCombatMusic != 0 && library.settings.disableCombatMusic == 0)
        library.music.flagOffOnce = true;
    WriteLoadLog(library.settings, library.gameLanguage, LogReason::SettingsReloaded);
}

} // namespace

void ReadSettingsAtLoad() { LookAtSettings(true); }

void ReloadSettingsIfChanged() { LookAtSettings(false); }

} // namespace orv
