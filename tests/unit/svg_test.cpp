// The picture reads without its tooltips, as a PNG of it in a post would: no text covers another or
// leaves the picture, each input that changed nothing shows its reason, each scenario bar its name.
// Over every example and a crowded hand-made timeline; and each example's picture in examples/ is
// the one drawn now.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_settings.h"
#include "cli/shipped_game.h"
#include "cli/svg.h"
#include "cli/timeline.h"
#include "driver/world.h"
#include "model/model.h"
#include "sessions/session.h"

namespace {

namespace fs = std::filesystem;
using sim::cli::Timeline;

std::string Attribute(const std::string& element, const std::string& name) {
    const size_t at = element.find(" " + name + "=\"");
    if (at == std::string::npos) return "";
    const size_t from = at + name.size() + 3;
    return element.substr(from, element.find('"', from) - from);
}

std::string Unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        bool entity = false;
        for (const auto& [name, c] : {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}})
            if (!entity && s.compare(i, std::string(name).size(), name) == 0) {
                out += c;
                i += std::string(name).size() - 1;
                entity = true;
            }
        if (!entity) out += s[i];
    }
    return out;
}

struct Drawn {
    std::string text;
    double x0, y0, x1, y1;
};

// Every text of the picture with its box: as wide as its characters make it at its font size, as
// high as the face's ascent and descent.
std::vector<Drawn> Texts(const std::string& svg) {
    std::vector<Drawn> out;
    for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
        const size_t open = svg.find('>', at), close = svg.find("</text>", open);
        const std::string element = svg.substr(at, open - at);
        const std::string text = Unescaped(svg.substr(open + 1, close - open - 1));
        const double px = std::atof(Attribute(element, "font-size").c_str());
        EXPECT_GT(px, 0) << "no font size: " << element;
        const double w =
            sim::cli::SvgTextWidth(text, px) * (Attribute(element, "font-weight") == "bold" ? 1.1 : 1.0);
        const std::string anchor = Attribute(element, "text-anchor");
        const double x = std::atof(Attribute(element, "x").c_str()),
                     y = std::atof(Attribute(element, "y").c_str());
        const double x0 = anchor == "end" ? x - w : anchor == "middle" ? x - w / 2 : x;
        out.push_back({text, x0, y - 0.95 * px, x0 + w, y + 0.25 * px});
    }
    return out;
}

void ExpectNoTextCovered(const std::string& svg, const std::string& what) {
    const size_t head = svg.find("<svg ");
    const std::string root = svg.substr(head, svg.find('>', head) - head);
    const double width = std::atof(Attribute(root, "width").c_str());
    const double height = std::atof(Attribute(root, "height").c_str());
    const std::vector<Drawn> texts = Texts(svg);
    ASSERT_FALSE(texts.empty()) << what;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Drawn& a = texts[i];
        EXPECT_TRUE(a.x0 >= 0 && a.x1 <= width && a.y0 >= 0 && a.y1 <= height)
            << what << ": \"" << a.text << "\" leaves the picture";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const Drawn& b = texts[j];
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1)
                << what << ": \"" << a.text << "\" and \"" << b.text << "\" overlap";
        }
    }
}

bool Shows(const std::vector<Drawn>& texts, const std::string& part, bool whole = false) {
    for (const Drawn& d : texts)
        if (whole ? d.text == part : d.text.find(part) != std::string::npos) return true;
    return false;
}

// Each input that changed nothing with its reason on a label, each scenario bar with its name.
void ExpectTold(const Timeline& t, const std::string& svg, const std::string& what) {
    const std::vector<Drawn> texts = Texts(svg);
    for (const sim::cli::TimelineFrame& f : t.frames)
        for (const sim::cli::TimelineInput& in : f.inputs) {
            if (!in.nothing) continue;
            EXPECT_TRUE(Shows(texts, ": " + sim::cli::ShortReason(in)))
                << what << ": frame " << f.frame << ", " << in.text << " shows no reason";
        }
    std::map<std::string, int> bars;
    for (size_t i = 0; i < t.frames.size(); ++i)
        if (!t.frames[i].scenario.empty() && (i == 0 || t.frames[i - 1].scenario != t.frames[i].scenario))
            ++bars[t.frames[i].scenario];
    for (const auto& [scenario, runs] : bars) {
        int named = 0;
        for (const Drawn& d : texts) named += d.text == scenario;
        EXPECT_GE(named, runs) << what << ": a bar of " << scenario << " has no name";
    }
}

// An example played as `orv-sim run` plays it, over the shipped game files.
Timeline Played(const fs::path& session) {
    fs::path game;
    std::string error;
    EXPECT_TRUE(sim::cli::MakeShippedGame(game, error)) << error;
    sim::World world;
    EXPECT_EQ(
        sim::RunSessionFiles(world, nullptr, session.string().c_str(), game.string().c_str(), nullptr, error),
        0)
        << error;
    sim::Session parsed;
    sim::cli::TimelineSettings settings;
    EXPECT_TRUE(sim::ReadSessionFile(session.string(), parsed, error)) << error;
    EXPECT_TRUE(sim::cli::RunSettings(parsed, game, {}, settings, error)) << error;
    std::error_code ec;
    fs::remove_all(game, ec);
    return sim::cli::BuildTimeline(world.record.text, world.host.frame, sim::Model{}.clockSeconds / 3600,
                                   settings);
}

TEST(Svg, EveryExamplesPictureShowsEveryReasonAndNameWithNoTextOverAnother) {
    int examples = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ORV_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".session") continue;
        ++examples;
        const std::string name = e.path().filename().string();
        const Timeline t = Played(e.path());
        const std::string svg = sim::cli::TimelineSvg(t, name);
        ExpectNoTextCovered(svg, name);
        ExpectTold(t, svg, name);
        fs::path committed = e.path();
        std::ifstream file(committed.replace_extension(".svg"), std::ios::binary);
        std::stringstream drawn;
        drawn << file.rdbuf();
        EXPECT_TRUE(drawn.str() == svg)
            << committed.string() << " is not the picture orv-sim draws now; rewrite it with make examples";
    }
    EXPECT_GE(examples, 8);
}

// The example made for the picture, as a reader of it sees it: the edit, the read that takes it, the
// old hotkey refused after it.
TEST(Svg, TheRefusedExampleTellsEachReasonTheEditAndItsReadAndNamesItsShortScenario) {
    const fs::path session = fs::path(ORV_SOURCE_DIR) / "examples/refused.session";
    const std::vector<Drawn> texts = Texts(sim::cli::TimelineSvg(Played(session), "refused.session"));
    for (const char* label :
         {"3 taps: not the hotkey", "press INPUT_CONTEXT_A: no prompt for it",
          "key 71 (G) tap: not the hotkey", "key 72 (H) tap: no menu here", "key 72 (H) tap: no scenario",
          "ini PROMPTS_HOTKEY=H", "settings read again: PROMPTS_HOTKEY 71 (G) → 72 (H)", "PROP_HUMAN_PIANO"})
        EXPECT_TRUE(Shows(texts, label, true)) << label;
}

Timeline Frames(int n) {
    Timeline t;
    t.frames.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) t.frames[static_cast<size_t>(i)].frame = i + 1;
    return t;
}

// Crowds at both ends and in the middle, bars too short for their names side by side, the session's
// edits among the inputs and a read of them: still no text over another, every reason and name told.
TEST(Svg, ACrowdedTimelineStillShowsEveryReasonAndNameWithNoTextOverAnother) {
    const char* const whys[] = {
        "key 89 (Y) is not the hotkey: PROMPTS_HOTKEY is 72 (H)",
        "the script is inside a wait until frame 460",
        "no prompt on screen answers to INPUT_CONTEXT_Y",
        "",
        "the sleep budget is spent: 6 hours slept; the bed menu opens again once the game "
        "timer passes 739237, from frame 19373",
        "a reason the picture has no short words for: yet"};
    for (int frames : {60, 400, 20000}) {
        Timeline t = Frames(frames);
        auto frame = [&](int f) -> sim::cli::TimelineFrame& { return t.frames[static_cast<size_t>(f - 1)]; };
        int n = 0;
        for (int f : {1, 2, 3, frames / 2, frames / 2 + 1, frames - 1, frames})
            frame(f).inputs.push_back(
                {n % 2 ? "press INPUT_CONTEXT_Y" : "key 89 (Y) tap", true, whys[n % 6]}),
                ++n;
        for (int f = frames / 10; f < frames / 2; f += std::max(1, frames / 45))
            frame(f).inputs.push_back({"key 89 (Y) tap", n % 3 == 0, whys[n % 6]}), ++n;
        frame(frames / 3).events = {"session: ini PROMPTS_HOTKEY=H", "session: language fr-FR"};
        t.notices = {{sim::cli::TimelineNotice::Kind::SettingsRead, frames / 3 + 2,
                      "settings read again: PROMPTS_HOTKEY 89 (Y) → 72 (H)"}};
        frame(frames - 2).events = {"session: file stamp orv.ini -3600"};
        for (int f = 1; f <= frames; ++f)
            frame(f).scenario = f <= 2               ? "WORLD_HUMAN_LEAN_WALL"
                                : f < frames / 4     ? ""
                                : f < frames / 4 + 3 ? "PROP_HUMAN_SEAT_CHAIR"
                                : f < frames / 4 + 6 ? "PROP_HUMAN_PIANO"
                                : f < frames / 4 + 9 ? "PROP_HUMAN_SEAT_BENCH"
                                : f > frames - 2     ? "PROP_HUMAN_SLEEP_BED_PILLOW"
                                                     : "";
        const std::string what = std::to_string(frames) + " frames";
        const std::string svg = sim::cli::TimelineSvg(t, "a session with a long name of its own.session");
        ExpectNoTextCovered(svg, what);
        ExpectTold(t, svg, what);
        const std::vector<Drawn> texts = Texts(svg);
        for (const char* shown :
             {"ini PROMPTS_HOTKEY=H; language fr-FR", "file stamp orv.ini -3600",
              "the session edits Orv.ini or the language", "the plug-in reads Orv.ini again"})
            EXPECT_TRUE(Shows(texts, shown)) << what << ": " << shown;
    }
}

} // namespace
