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

// The file at the library's settings path, whose stamp is `stamp`: taken when it reads whole; else the
// settings in force stay and the next look reads it again.
bool TakeSettings(uint64_t stamp) {
    library.settingsFault = ReadSettingsFile(library.settingsPath, stamp, library.settings);
    if (library.settingsFault != platform::Fault::None) return false;
    library.settingsStamp = stamp;
    return true;
}

} // namespace

void ReadSettingsAtLoad() {
    FilePlaces places;
    FindSettingsFile(places);
    CopyPath(places.Used(), library.settingsPath);
    const uint64_t stamp = platform::FileStamp(library.settingsPath);
    if (stamp != 0) TakeSettings(stamp); // none: the defaults
}

void ReloadSettingsIfChanged() {
    // The file found now: the one read last, or, where there was none, the first that has appeared.
    FilePlaces places;
    FindSettingsFile(places);
    const uint64_t stamp = platform::FileStamp(places.Used());
    if (stamp == 0) return;
    const bool failedLast = library.settingsFault != platform::Fault::None;
    if (!failedLast && stamp == library.settingsStamp && SamePlace(places.Used(), library.settingsPath))
        return;
    CopyPath(places.Used(), library.settingsPath);
    const Settings before = library.settings;
    const platform::Fault was = library.settingsFault;
    if (!TakeSettings(stamp)) {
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

} // namespace orv
