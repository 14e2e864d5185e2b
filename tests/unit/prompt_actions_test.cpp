// Every prompt of the prompt table does something: played where the menus show it, its press is
// followed by a launch, a menu change, a sleep or a holster, which a play without the press lacks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/settings.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/world.h"
#include "model/model.h"
#include "plugin/library.h"
#include "prompt_names.h"
#include "prompt_places.h"
#include "prompts/prompt_set.h"
#include "prompts/prompt_table.h"
#include "sessions/session.h"
#include "sim_fixture.h"

namespace {

using orvtest::PromptWay;

// What one play of a way tells: the record, and whether the prompt stood on screen before its frame.
struct Play {
    size_t row = 0;  // the prompt's row of the table
    int pressAt = 0; // the frame of its press
    int32_t handle = 0;
    bool shown = false;
    std::string record;
};

// The way as the messages tell it: ", in the menu the hotkey and MusicMenu open".
std::string WayText(const PromptWay& way) {
    std::string out;
    if (way.place->hotkey) out = "the hotkey";
    for (size_t i = 0; i < way.before.size(); ++i)
        out += (out.empty() ? "" : i + 1 == way.before.size() ? " and " : ", ") + std::string(way.before[i]);
    const bool one = way.before.empty() || (!way.place->hotkey && way.before.size() == 1);
    return out.empty() ? "" : ", in the menu " + out + (one ? " opens" : " open");
}

void Observe(int frame, void* self) {
    Play& play = *static_cast<Play*>(self);
    if (frame != play.pressAt - 1) return;
    play.handle = orv::library.prompts.*orv::kPromptSlots[play.row];
    const sim::PromptState* p = sim::FindPrompt(sim::CurrentWorld()->model, play.handle);
    play.shown = p && p->enabled && p->visible;
}

// The session of `way`, its prompt pressed last or not at all, played over empty memory files (the
// settings' defaults, the built-in labels).
Play PlayWay(const PromptWay& way, bool press) {
    Play play;
    play.row = orvtest::PromptNamed(way.prompt);
    std::ostringstream s;
    std::istringstream lines(way.place->lines);
    for (std::string line; std::getline(lines, line);) s << "2 " << line << "\n";
    int at = way.place->openAt;
    if (way.place->hotkey) s << at << " key " << orv::Settings{}.promptsHotkey << " tap\n";
    for (std::string_view before : way.before) {
        const size_t row = orvtest::PromptNamed(before);
        EXPECT_LT(row, orv::kPromptCount)
            << "prompt " << way.prompt << ": its way names " << before << ", which the prompt table has not";
        if (row < orv::kPromptCount) s << (at += 5) << " press " << orv::kPromptControls[row] << "\n";
    }
    play.pressAt = at += 5;
    if (press) s << at << " press " << orv::kPromptControls[play.row] << "\n";
    sim::Session session;
    std::string error;
    EXPECT_TRUE(sim::ParseSession("frames " + std::to_string(at + 5) + "\n" + s.str(), session, error))
        << error;
    sim::World world;
    sim::SetMachine(world, sim::MemoryFilesDoor());
    EXPECT_TRUE(sim::RunSession(world, session, "", error, Observe, &play)) << error;
    play.record = world.record.text;
    return play;
}

int FrameOf(const std::string& line) { return std::atoi(line.c_str()); }

// The record from `frame` on, as the plug-in acted: without the session's events and without what
// each prompt test answered, which the press itself changes.
std::string ActsFrom(const std::string& record, int frame) {
    std::string out;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        if (FrameOf(line) < frame || line.compare(line.find(' '), 7, " event ") == 0) continue;
        if (line.find(" PromptCompleted ") != std::string::npos) line = line.substr(0, line.find(" = "));
        out += line + "\n";
    }
    return out;
}

// The prompts the record shows completed from `frame` on, but the one of `handle`.
std::vector<std::string> OthersCompleted(const std::string& record, int frame, int32_t handle) {
    std::vector<std::string> out;
    std::istringstream in(record);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" PromptCompleted ");
        if (FrameOf(line) < frame || at == std::string::npos || !line.ends_with(" = 1")) continue;
        const int32_t h = std::atoi(line.c_str() + at + 17);
        if (h == handle) continue;
        const size_t row = static_cast<size_t>(h - sim::firstPrompt); // handed out in table order
        out.push_back(row < orv::kPromptCount ? std::string(orv::ShortPromptName(row)) : std::to_string(h));
    }
    return out;
}

struct PromptActions : orvtest::SimTest {};

TEST_F(PromptActions, EveryPromptCompletedWhereTheMenusShowItIsFollowedByAnAction) {
    for (const PromptWay& way : orvtest::kPromptWays)
        EXPECT_LT(orvtest::PromptNamed(way.prompt), orv::kPromptCount)
            << "kPromptWays (tests/unit/prompt_places.h) has a row for " << way.prompt
            << ", which the prompt table (src/config/prompt_rows.h) has not; remove the row";
    for (size_t i = 0; i < orv::kPromptCount; ++i) {
        const std::string name(orv::ShortPromptName(i));
        const PromptWay* way = orvtest::WayOf(name);
        if (!way) {
            ADD_FAILURE() << "prompt " << name
                          << ": kPromptWays (tests/unit/prompt_places.h) has no row for it; "
                          << "add {\"" << name
                          << "\", &PLACE, {the prompts completed before it}}, PLACE where "
                          << "the menus show it (kSeat, kSeatInBoots, kSeatInHat, kGround, kWall, kRailing, "
                          << "kBed, kItemInHand, or a new place beside them)";
            continue;
        }
        const std::string where = std::string(way->place->what) + WayText(*way);
        const Play pressed = PlayWay(*way, true);
        if (!pressed.shown) {
            ADD_FAILURE() << "prompt " << name << ": not on screen in frame " << pressed.pressAt - 1 << ", "
                          << where
                          << "; show it there (src/prompts/prompt_menu.cpp) or give its row in kPromptWays "
                          << "(tests/unit/prompt_places.h) the place and the prompts that lead to it";
            continue;
        }
        const std::vector<std::string> others =
            OthersCompleted(pressed.record, pressed.pressAt, pressed.handle);
        for (const std::string& other : others)
            ADD_FAILURE() << "prompt " << name << ": its press of " << orv::kPromptControls[i] << " " << where
                          << " completed " << other << " too, so what follows is not its alone; give its row "
                          << "in kPromptWays a place where " << other << " is not on screen";
        if (!others.empty()) continue;
        const Play alone = PlayWay(*way, false);
        if (ActsFrom(pressed.record, pressed.pressAt) == ActsFrom(alone.record, alone.pressAt))
            ADD_FAILURE() << "prompt " << name << ": completed " << where << " (" << orv::kPromptControls[i]
                          << " in frame " << pressed.pressAt << "), nothing followed (no launch, no menu "
                          << "change, no sleep, no holster: the record is the same as without the press); "
                          << "give it an action: a completion in src/prompts/prompt_menu.cpp, a leaf row in "
                          << "src/actions/scenario_launch.cpp or a sleep in src/actions/sleep.cpp";
    }
}

} // namespace
