#include "cli/label_listing.h"

namespace sim::cli {

namespace {

// Who shows each label, as the prompt set creates them.
constexpr const char* labelShownOn[orv::kPromptLabelCount] = {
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

void FormatLabels(const orv::LoadReport& report, orv::TextOut& out) {
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        out.Add(i + 1 < 10 ? "   " : "  ");
        out.AddInt(static_cast<int64_t>(i + 1));
        out.Add(" \"");
        out.Add(report.labels.Text(i));
        out.Add("\" on ");
        out.Add(labelShownOn[i]);
        out.Add("\n");
    }
}

} // namespace sim::cli
