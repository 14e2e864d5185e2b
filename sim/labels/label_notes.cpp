/*
 * Turns a label number into its key and into a note telling where the player meets it. One table
 * gives each prompt's place in words, and orv::kPromptLabelOf ties prompts to labels, so a label
 * shared by several prompts gathers several places. FormatLabels takes the finished note apart
 * again by its text, so the separators and the wording of the remark built here are a format both
 * sides must keep.
 */
#include "labels/label_notes.h"

#include "config/prompt_labels.h"
#include "prompts/prompt_table.h"

namespace sim {

namespace {

using orv::PromptId;

struct Place {
    PromptId prompt;
    std::string_view words;
};

// Every prompt once, in the order a label's note tells its prompts.
constexpr Place kPlaces[] = {
    {PromptId::PromptChairGuitar, "play the guitar, in the music menu of a seat"},
    {PromptId::PromptSmokeMenu, "the title of the smoking menu, in the menu of a seat"},
    {PromptId::PromptRailingSmoke, "smoke, in the menu of leaning on a railing"},
    {PromptId::PromptHarmonica, "play the harmonica, in the music menu of a seat"},
    {PromptId::PromptCigar, "smoke a cigar, in the smoking menu of a seat"},
    {PromptId::PromptSmokeRoll, "roll a cigarette and smoke it, in the smoking menu of a seat"},
    {PromptId::PromptMusicMenu, "the title of the music menu, in the menu of a seat"},
    {PromptId::PromptBanjo, "play the banjo, in the music menu of a seat"},
    {PromptId::PromptConcertina, "play the concertina, in the music menu of a seat"},
    {PromptId::PromptClose, "close the menu of a seat, the ground, a wall, a railing or a bed"},
    {PromptId::PromptMusicBack, "back from the music menu to the menu of a seat"},
    {PromptId::PromptSmokeBack, "back from the smoking menu to the menu of a seat"},
    {PromptId::PromptPastimeBack, "back from the pastime menu to the menu of a seat"},
    {PromptId::PromptSleepTwoHours, "sleep 2 hours, in the menu of a bed"},
    {PromptId::PromptSleepFourHours, "sleep 4 hours, in the menu of a bed"},
    {PromptId::PromptSleepSixHours, "sleep 6 hours, in the menu of a bed"},
    {PromptId::PromptPastimeMenu, "the title of the pastime menu, in the menu of a seat"},
    {PromptId::PromptCleanGun, "clean the gun, in the pastime menu of a seat"},
    {PromptId::PromptCleanBoots, "clean the boots, in the pastime menu of a seat (with boots on)"},
    {PromptId::PromptBrushHat, "brush the hat, in the pastime menu of a seat (with a hat on)"},
    {PromptId::PromptLeanWhittle, "whittle, in the menu of leaning on a wall"},
    {PromptId::PromptWhittle, "whittle, in the pastime menu of a seat"},
    {PromptId::PromptRailingDrink, "have a drink, in the menu of leaning on a railing"},
    {PromptId::PromptHolsterItem, "put away the item in hand, shown on foot, outside every menu"},
    {PromptId::PromptGroundGuitar, "play the guitar, in the menu of sitting on the ground"},
};
// Only the count is compared: a prompt added to the enum's count stops the build until it has a
// row here.
static_assert(std::size(kPlaces) == orv::kPromptCount, "a place for every prompt");

} // namespace

// Searches by id, since the rows stand in telling order, not enum order. An index with no row
// gives an empty view; the others view string literals, so they stay valid.
std::string_view PromptPlace(std::size_t prompt) {
    for (const Place& p : kPlaces)
        if (static_cast<std::size_t>(p.prompt) == prompt) return p.words;
    return {};
}

// Two digits for labels 0 to 99: 7 gives ORV_LABEL_07, 12 gives ORV_LABEL_12. FormatLabels reads
// exactly two digits back.
std::string LabelKey(std::size_t label) {
    return "ORV_LABEL_" + std::string(1, static_cast<char>('0' + label / 10)) +
           static_cast<char>('0' + label % 10);
}

std::string LabelNote(std::size_t label) {
    std::string note;
    for (const Place& p : kPlaces) {
        if (orv::kPromptLabelOf[static_cast<std::size_t>(p.prompt)] != static_cast<int>(label)) continue;
        // FormatLabels breaks lines at this separator, so no place's words may contain it.
        if (!note.empty()) note += "; ";
        note += p.words;
    }
    // Compares the built-in texts, not those a player's file gives; FormatLabels, which has the
    // loaded texts, keeps or erases the remark. It searches for this exact wording, leading space
    // included.
    for (std::size_t other = 0; other < orv::kPromptLabelCount; ++other)
        if (other != label && orv::BuiltInPromptLabel(other) == orv::BuiltInPromptLabel(label))
            note += " (the same words as " + LabelKey(other) + ")";
    return note;
}

} // namespace sim
