#include "config/settings.h"

#include "host/platform.h"

namespace orv {

Settings ReadSettings() {
    const Settings defaults;
    Settings settings;
    const char* const section = "SETTINGS";
    const char* const file = ".\\Orv.ini";
    settings.promptsHotkey = platform::ProfileInt(section, "PROMPTS_HOTKEY", defaults.promptsHotkey, file);
    settings.cleanerHorses = platform::ProfileInt(section, "CLEANER_HORSES", defaults.cleanerHorses, file);
    settings.disableCombatMusic =
        platform::ProfileInt(section, "DISABLE_COMBAT_MUSIC", defaults.disableCombatMusic, file);
    return settings;
}

} // namespace orv
