// Every prompt once: its name, the control that answers it and the label it shows (a line of the label
// file, counted from 0). The rows stand in creation order, which is the order the game hands out the
// handles. The prompt set's members, its creation, the timeline's lanes, the labels `orv-sim check`
// lists and the tests all come from here; where a prompt stands in the menus is prompt_menu.cpp's.
// The rows live in config/prompt_rows.h, below the label file's reader, which counts the labels from
// them; here are the columns the prompts and the simulator read.
#pragma once
#include <cstddef>
#include <string_view>

#include "config/prompt_rows.h"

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
