/*
 * Prints a report's labels as a numbered list, pairing each text with a fixed row of prompt names
 * by index alone, so the rows must stay in label order.
 */
#include "config/label_listing.h"

namespace orv {

namespace {

// Who shows each label, as the prompt set creates them.
constexpr const char* labelShownOn[kPromptLabelCount] = {
    "PromptChairGuitar",
    "PromptSmokeMenu, PromptRailingSmoke",
    "PromptHarmonica",
    "PromptCigar",
    "PromptSmokeRoll",
    "PromptMusicMenu",
    "PromptBanjo",
    "PromptConcertina",
    "PromptClose, PromptMusicBack, PromptSmokeBack, PromptPastimeBack",
    "PromptSleepTwoHours",
    "PromptSleepFourHours",
    "PromptSleepSixHours",
    "PromptPastimeMenu",
    "PromptCleanGun",
    "PromptCleanBoots",
    "PromptBrushHat",
    "PromptLeanWhittle, PromptWhittle",
    "PromptRailingDrink",
    "PromptHolsterItem",
    "PromptGroundGuitar",
};

} // namespace

void FormatLabels(const LoadReport& report, TextOut& out) {
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        // Numbers below 10 get a third space so that the digits line up. The number is the index
        // plus one: ORV_LABEL_00 is listed as 1.
        out.Add(i + 1 < 10 ? "   " : "  ");
        out.AddInt(static_cast<int64_t>(i + 1));
        out.Add(" \"");
        out.Add(report.labels.Text(i));
        out.Add("\" on ");
        // A row too few in the table still compiles and leaves a null pointer here.
        out.Add(labelShownOn[i]);
        out.Add("\n");
    }
}

} // namespace orv
