// The rows of the prompt table (prompts/prompt_table.h): every prompt once, its name, the control that
// answers it and the label it shows, a line of the label file counted from 0, in creation order. They
// stand here, below the label file's reader, so that the number of labels is worked out from them:
// the highest label a row names, plus one.
#pragma once
#include <cstddef>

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

// The labels the prompts show: those of the label file, each a line of it.
inline constexpr std::size_t kPromptLabelCount = [] {
    int highest = -1;
#define ORV_PROMPT_HIGHEST_LABEL(name, control, label) highest = (label) > highest ? (label) : highest;
    ORV_PROMPT_TABLE(ORV_PROMPT_HIGHEST_LABEL)
#undef ORV_PROMPT_HIGHEST_LABEL
    return static_cast<std::size_t>(highest + 1);
}();

} // namespace orv
