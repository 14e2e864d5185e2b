// Every setting of the settings table does something: a short session played with it at two values
// gives two records, or two sets of labels where the row says its effect is the labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "config/settings.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/memory_files.h"
#include "driver/world.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

// Where a setting's difference shows.
enum class Shows {
    Record, // what the plug-in asks and tells the game, frame by frame
    Labels, // the texts the prompts are created with (LiteralString's), a part of the record
};

struct SettingUse {
    std::string_view key;
    const char* values[2];
    const char* session; // played at each value, with the shipped label files and no other setting
    Shows shows;
    const char* why; // for a row whose difference is not the whole record: where its effect is
};

const SettingUse kSettingUses[] = {
    {"PROMPTS_HOTKEY",
     {"89", "71"},
     "frames 8\n2 scenario PROP_HUMAN_SEAT_CHAIR\n5 key 89 tap\n",
     Shows::Record,
     nullptr},
    {"CLEANER_HORSES", {"0", "1"}, "frames 3\n1 horse 900\n", Shows::Record, nullptr},
    {"DISABLE_COMBAT_MUSIC", {"0", "1"}, "frames 3\n2 combat 1\n", Shows::Record, nullptr},
    {"LANGUAGE",
     {"auto", "fr-FR"},
     "frames 1\n",
     Shows::Labels,
     "its effect is the labels: held by the texts the prompts are created with, which is still the record"},
};

// The field of each key, as the plug-in reads it.
struct FieldOf {
    std::string_view key;
    const char* field;
};
constexpr FieldOf kFields[] = {
#define ORV_SETTING_FIELD_NAME(field, key, fallback, kind) {key, #field},
    ORV_SETTINGS_TABLE(ORV_SETTING_FIELD_NAME)
#undef ORV_SETTING_FIELD_NAME
};

const SettingUse* UseOf(std::string_view key) {
    for (const SettingUse& use : kSettingUses)
        if (use.key == key) return &use;
    return nullptr;
}

// The session of `use` played with `KEY=value` the only line of Orv.ini's [SETTINGS], over memory files
// holding the shipped label files; what `use.shows` names of its record.
std::string Played(const SettingUse& use, const char* value) {
    sim::World world;
    sim::SetMachine(world, sim::MemoryFilesDoor());
    for (const auto& entry : std::filesystem::directory_iterator(ORV_SOURCE_DIR "/dist/lml/Orv")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        sim::WriteMemoryFile(world.files.memory, "lml/Orv/" + entry.path().filename().string(), bytes.str());
    }
    sim::WriteMemoryFile(world.files.memory, "Orv.ini",
                         "[SETTINGS]\r\n" + std::string(use.key) + "=" + value + "\r\n");
    sim::Session session;
    std::string error;
    EXPECT_TRUE(sim::ParseSession(use.session, session, error)) << use.key << ": " << error;
    EXPECT_TRUE(sim::RunSession(world, session, "", error)) << use.key << ": " << error;
    if (use.shows == Shows::Record) return world.record.text;
    std::string labels;
    std::istringstream in(world.record.text);
    for (std::string line; std::getline(in, line);)
        if (line.find(" LiteralString ") != std::string::npos) labels += line + "\n";
    return labels;
}

struct SettingEffects : orvtest::SimTest {};

TEST_F(SettingEffects, EverySettingPlayedAtTwoValuesChangesWhatThePlugInDoes) {
    for (const SettingUse& use : kSettingUses) {
        bool known = false;
        for (const orv::SettingRow& row : orv::kSettingRows) known |= use.key == row.key;
        EXPECT_TRUE(known) << "kSettingUses (tests/unit/setting_effects_test.cpp) has a row for " << use.key
                           << ", which the settings table (src/config/settings.h) has not; remove the row";
        EXPECT_TRUE(use.shows == Shows::Record || use.why)
            << "setting " << use.key << ": its row in kSettingUses shows its effect outside the whole record "
            << "but says not why; say where its effect is";
    }
    for (const FieldOf& setting : kFields) {
        const SettingUse* use = UseOf(setting.key);
        if (!use) {
            ADD_FAILURE() << "setting " << setting.key
                          << ": kSettingUses (tests/unit/setting_effects_test.cpp) "
                          << "has no row for it; add {\"" << setting.key << "\", {two values}, a session in "
                          << "which the plug-in's use of library.settings." << setting.field
                          << " shows, Shows::Record, nullptr}";
            continue;
        }
        if (Played(*use, use->values[0]) == Played(*use, use->values[1]))
            ADD_FAILURE()
                << "setting " << setting.key << ": its session in kSettingUses "
                << "(tests/unit/setting_effects_test.cpp) played at " << setting.key << "=" << use->values[0]
                << " and at " << setting.key << "=" << use->values[1] << " gave the same "
                << (use->shows == Shows::Record ? "record" : "labels (" + std::string(use->why) + ")")
                << "; give it its use, where the plug-in reads library.settings." << setting.field
                << " (src/plugin/script.cpp passes the settings to each stage), or a session in its "
                << "row where that use shows";
    }
}

} // namespace
