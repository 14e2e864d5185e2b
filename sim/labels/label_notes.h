// The words about each label, which only the tools carry (Orv.asi has none of them): what each label
// of the label file does and where the player sees it, in the player's words (this header), and
// check's listing of the labels (label_listing.h). The one text that `orv-sim check`, the
// translator's sheet and the notes above each label of the shipped label files are made from.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

// Where the prompt in row `prompt` of the prompt table shows and what it does: "play the banjo, in
// the music menu of a seat".
std::string_view PromptPlace(std::size_t prompt);

// The places of every prompt that shows `label`, joined by "; ", then, where another label has the
// same English text, that it does ("the same words as ORV_LABEL_19"). One line, no line end.
std::string LabelNote(std::size_t label);

// "ORV_LABEL_05".
std::string LabelKey(std::size_t label);

} // namespace sim
