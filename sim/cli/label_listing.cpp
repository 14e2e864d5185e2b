#include "cli/label_listing.h"

#include "prompts/prompt_table.h"

namespace sim::cli {

namespace {

using orv::PromptId;

// Among themselves the back prompts are listed in the order their submenus stand in the seat menu,
// as check has always printed them; everything else comes in table order.
constexpr PromptId backsInSeatMenuOrder[] = {PromptId::PromptMusicBack, PromptId::PromptSmokeBack,
                                             PromptId::PromptPastimeBack};

constexpr int LabelOf(PromptId id) { return orv::kPromptLabelOf[static_cast<std::size_t>(id)]; }
static_assert(LabelOf(PromptId::PromptMusicBack) == LabelOf(PromptId::PromptSmokeBack) &&
                  LabelOf(PromptId::PromptSmokeBack) == LabelOf(PromptId::PromptPastimeBack),
              "the back prompts trade places only within the one label they share");

constexpr bool IsBack(std::size_t row) {
    for (PromptId back : backsInSeatMenuOrder)
        if (static_cast<std::size_t>(back) == row) return true;
    return false;
}

} // namespace

void FormatLabels(const orv::LoadReport& report, orv::TextOut& out) {
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i) {
        out.Add(i + 1 < 10 ? "   " : "  ");
        out.AddInt(static_cast<int64_t>(i + 1));
        out.Add(" \"");
        out.Add(report.labels.Text(i));
        out.Add("\" on ");
        std::size_t shown = 0, backs = 0;
        for (std::size_t row = 0; row < orv::kPromptCount; ++row) {
            if (orv::kPromptLabelOf[row] != static_cast<int>(i)) continue;
            std::size_t name = IsBack(row) ? static_cast<std::size_t>(backsInSeatMenuOrder[backs++]) : row;
            out.Add(shown++ == 0 ? "" : ", ");
            out.Add(orv::kPromptNames[name]);
        }
        out.Add("\n");
    }
}

} // namespace sim::cli
