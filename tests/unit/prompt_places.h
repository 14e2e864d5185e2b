// Where each prompt of the prompt table shows and the way to it, as a player gets there: the place the
// character is in, the hotkey, the prompts completed before it. The prompt and launch tests read it.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orvtest {

struct PromptPlace {
    const char* what;  // where, as the messages tell it
    const char* lines; // session verbs with their arguments, each applied at frame 2, one a line
    int openAt;        // the frame the hotkey is tapped in; the presses follow, 5 frames apart
    bool hotkey;       // false: the prompt shows without a menu
    const char* group; // the catalogue's names whose scenarios open this menu; null: none does
};

inline constexpr PromptPlace kSeat{"on a seat", "scenario PROP_HUMAN_SEAT_CHAIR", 5, true,
                                   "kSeatScenariosNames"};
inline constexpr PromptPlace kSeatInBoots{"on a seat, boots on", "scenario PROP_HUMAN_SEAT_CHAIR\nwear BOOTS",
                                          5, true, "kSeatScenariosNames"};
inline constexpr PromptPlace kSeatInHat{"on a seat, a hat on", "scenario PROP_HUMAN_SEAT_CHAIR\nwear HATS", 5,
                                        true, "kSeatScenariosNames"};
inline constexpr PromptPlace kGround{"on the ground", "scenario WORLD_HUMAN_SIT_GROUND", 5, true,
                                     "kGroundSitScenariosNames"};
inline constexpr PromptPlace kWall{"at a wall", "scenario WORLD_HUMAN_LEAN_WALL_RIGHT", 5, true,
                                   "kWallLeanScenariosNames"};
inline constexpr PromptPlace kRailing{"at a railing", "scenario WORLD_HUMAN_LEAN_RAILING", 5, true,
                                      "kRailingLeanScenariosNames"};
// The bed menu waits 15000 ms, 455 frames, from the first frame in the bed.
inline constexpr PromptPlace kBed{"in a bed", "scenario PROP_HUMAN_SLEEP_BED_PILLOW", 470, true,
                                  "kSleepScenariosNames"};
inline constexpr PromptPlace kItemInHand{"with the holster prompt's item in hand, in no scenario",
                                         "held 0x5C54EFD4", 5, false, nullptr};

struct PromptWay {
    std::string_view prompt; // its short name: "Cigar" for the row PromptCigar
    const PromptPlace* place;
    std::vector<std::string_view> before; // completed in this order after the hotkey
};

// A row for each prompt of the table, in its order.
inline const std::vector<PromptWay> kPromptWays = {
    {"ChairGuitar", &kSeat, {"MusicMenu"}},
    {"SmokeMenu", &kSeat, {}},
    {"Harmonica", &kSeat, {"MusicMenu"}},
    {"Cigar", &kSeat, {"SmokeMenu"}},
    {"SmokeRoll", &kSeat, {"SmokeMenu"}},
    {"MusicMenu", &kSeat, {}},
    {"Banjo", &kSeat, {"MusicMenu"}},
    {"Concertina", &kSeat, {"MusicMenu"}},
    {"Close", &kSeat, {}},
    {"SleepTwoHours", &kBed, {}},
    {"SleepFourHours", &kBed, {}},
    {"SleepSixHours", &kBed, {}},
    {"PastimeMenu", &kSeat, {}},
    {"CleanGun", &kSeat, {"PastimeMenu"}},
    {"CleanBoots", &kSeatInBoots, {"PastimeMenu"}},
    {"BrushHat", &kSeatInHat, {"PastimeMenu"}},
    {"LeanWhittle", &kWall, {}},
    {"RailingSmoke", &kRailing, {}},
    {"RailingDrink", &kRailing, {}},
    {"HolsterItem", &kItemInHand, {}},
    {"Whittle", &kSeat, {"PastimeMenu"}},
    {"GroundGuitar", &kGround, {}},
    {"PastimeBack", &kSeat, {"PastimeMenu"}},
    {"MusicBack", &kSeat, {"MusicMenu"}},
    {"SmokeBack", &kSeat, {"SmokeMenu"}},
};

// The first rows, whose prompts the menu tests write out by name; the menus they hold take each row
// after these from here, so that a new prompt needs no edit there.
inline constexpr std::size_t kPromptWaysWrittenOut = 25;

// The prompts of the rows after those written out that show at one of `places` with `before`
// completed, each after a blank: what a new row adds to a menu, in creation order.
inline std::string LaterPrompts(std::initializer_list<const PromptPlace*> places,
                                const std::vector<std::string_view>& before) {
    std::string out;
    for (std::size_t i = kPromptWaysWrittenOut; i < kPromptWays.size(); ++i) {
        bool there = false;
        for (const PromptPlace* place : places) there |= kPromptWays[i].place == place;
        if (there && kPromptWays[i].before == before) out += " " + std::string(kPromptWays[i].prompt);
    }
    return out;
}

inline const PromptWay* WayOf(std::string_view prompt) {
    for (const PromptWay& way : kPromptWays)
        if (way.prompt == prompt) return &way;
    return nullptr;
}

} // namespace orvtest
