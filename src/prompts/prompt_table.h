// Every prompt once: its name, the control that answers it and the label it shows (a line of the label
// file, counted from 0). The rows stand in creation order, which is the order the game hands out the
// handles. The prompt set's members, its creation, the timeline's lanes, the labels `orv-sim check`
// lists and the tests all come from here; where a prompt stands in the menus is prompt_menu.cpp's.
#pragma once
#include <cstddef>
#include <string_view>

// clang-format off
#define ORV_PROMPT_TABLE(X)                                          \
    X(PromptChairGuitar,    "INPUT_CONTEXT_Y",        0)             \
    X(PromptSmokeMenu,      "INPUT_CONTEXT_A",        1)             \
    X(PromptHarmonica,      "INPUT_CONTEXT_X",        2)             \
    X(PromptCigar,          "INPUT_CONTEXT_Y",        3)             \
    X(PromptSmokeRoll,      "INPUT_CONTEXT_X",        4)             \
    X(PromptMusicMenu,      "INPUT_INTERACT_OPTION1", 5)             \
    X(PromptBanjo,          "INPUT_SWITCH_SHOULDER",  6)             \
    X(PromptConcertina,     "INPUT_CONTEXT_A",        7)             \
    X(PromptClose,          "INPUT_CONTEXT_B",        8)             \
    X(PromptSleepTwoHours,  "INPUT_CONTEXT_Y",        9)             \
    X(PromptSleepFourHours, "INPUT_CONTEXT_X",        10)            \
    X(PromptSleepSixHours,  "INPUT_CONTEXT_A",        11)            \
    X(PromptPastimeMenu,    "INPUT_CONTEXT_Y",        12)            \
    X(PromptCleanGun,       "INPUT_CONTEXT_Y",        13)            \
    X(PromptCleanBoots,     "INPUT_CONTEXT_A",        14)            \
    X(PromptBrushHat,       "INPUT_INTERACT_OPTION1", 15)            \
    X(PromptLeanWhittle,    "INPUT_CONTEXT_Y",        16)            \
    X(PromptRailingSmoke,   "INPUT_CONTEXT_A",        1)             \
    X(PromptRailingDrink,   "INPUT_CONTEXT_Y",        17)            \
    X(PromptHolsterItem,    "INPUT_CONTEXT_B",        18)            \
    X(PromptWhittle,        "INPUT_QUICK_USE_ITEM",   16)            \
    X(PromptGroundGuitar,   "INPUT_CONTEXT_Y",        19)            \
    X(PromptPastimeBack,    "INPUT_CONTEXT_B",        8)             \
    X(PromptMusicBack,      "INPUT_CONTEXT_B",        8)             \
    X(PromptSmokeBack,      "INPUT_CONTEXT_B",        8)
// clang-format on

namespace orv {

// A prompt's place in the table, which is also its place in the prompt set.
enum class PromptId : unsigned char {
#define ORV_PROMPT_ID(name, control, label) name,
    ORV_PROMPT_TABLE(ORV_PROMPT_ID)
#undef ORV_PROMPT_ID
};

inline constexpr std::size_t kPromptCount = 0
#define ORV_PROMPT_ONE(name, control, label) +1
    ORV_PROMPT_TABLE(ORV_PROMPT_ONE)
#undef ORV_PROMPT_ONE
    ;

// The columns one by one, so each user reads only what it needs: the plug-in reads no name, so none
// ends up in Orv.asi.
inline constexpr const char* kPromptNames[kPromptCount] = {
#define ORV_PROMPT_NAME(name, control, label) #name,
    ORV_PROMPT_TABLE(ORV_PROMPT_NAME)
#undef ORV_PROMPT_NAME
};
inline constexpr const char* kPromptControls[kPromptCount] = {
#define ORV_PROMPT_CONTROL(name, control, label) control,
    ORV_PROMPT_TABLE(ORV_PROMPT_CONTROL)
#undef ORV_PROMPT_CONTROL
};
inline constexpr int kPromptLabelOf[kPromptCount] = {
#define ORV_PROMPT_LABEL(name, control, label) label,
    ORV_PROMPT_TABLE(ORV_PROMPT_LABEL)
#undef ORV_PROMPT_LABEL
};

// "PromptChairGuitar" as "ChairGuitar", the way the timeline and the tests name lanes.
constexpr std::string_view ShortPromptName(std::size_t i) {
    return std::string_view(kPromptNames[i]).substr(std::string_view("Prompt").size());
}

} // namespace orv
