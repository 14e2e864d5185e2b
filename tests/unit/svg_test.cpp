// The picture reads without its tooltips, as a PNG of it in a post would: no text covers another or
// leaves the picture, every input is on a label and each that changed nothing shows its reason, each
// scenario bar its name, each option and effect its words. Over every example and a crowded
// hand-made timeline; and each example's picture in examples/ is the one drawn now.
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
#include "driver/world.h"
#include "model/model.h"
#include "picture/svg.h"
#include "sessions/session.h"
#include "sim_fixture.h"
#include "timeline/timeline.h"

namespace {

namespace fs = std::filesystem;
using sim::Timeline;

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
            sim::SvgTextWidth(text, px) * (Attribute(element, "font-weight") == "bold" ? 1.1 : 1.0);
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
    for (const sim::TimelineFrame& f : t.frames)
        for (const sim::TimelineInput& in : f.inputs) {
            if (!in.nothing) continue;
            EXPECT_TRUE(Shows(texts, ": " + sim::ShortReason(in)))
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

// Every input on a label, a line each ("press INPUT_CONTEXT_B: no prompt for it"), or one line for
// the same input given again at once ("key 89 (Y) tap, 3 times: not the hotkey"): told so, the
// lines that begin with an input add up to the session's inputs.
void ExpectEveryInputLabelled(const Timeline& t, const std::string& svg, const std::string& what) {
    size_t inputs = 0, labelled = 0;
    std::vector<std::string> said; // what the session's inputs are
    for (const sim::TimelineFrame& f : t.frames)
        for (const sim::TimelineInput& in : f.inputs) ++inputs, said.push_back(in.text);
    for (const Drawn& d : Texts(svg)) {
        bool input = false;
        for (const std::string& s : said)
            input =
                input || (d.text.rfind(s, 0) == 0 &&
                          (d.text.size() == s.size() || d.text[s.size()] == ':' || d.text[s.size()] == ','));
        if (!input) continue;
        const size_t times = d.text.find(" times");
        labelled += times == std::string::npos ? 1 : std::stoul(d.text.substr(d.text.rfind(", ", times) + 2));
    }
    EXPECT_EQ(labelled, inputs) << what << ": inputs without a label of their own";
}

// Each option and effect in words: one of a moment by its line (whose last word a label may ease
// into a range), one that lasts by its bar's name, as often as it comes back.
void ExpectEffectsTold(const Timeline& t, const std::string& svg, const std::string& what) {
    using Kind = sim::TimelineEffect::Kind;
    const std::vector<Drawn> texts = Texts(svg);
    const std::pair<Kind, std::string> lasting[] = {{Kind::MusicFlag, ""},
                                                    {Kind::Washing, "washing"},
                                                    {Kind::GunCleaning, "gun cleaning"},
                                                    {Kind::PianoCamera, "piano camera"}};
    std::map<std::string, int> runs; // a bar's name, how many bars
    for (const auto& [kind, name] : lasting) {
        std::string before;
        for (const sim::TimelineFrame& f : t.frames) {
            bool made = false;
            for (const sim::TimelineEffect& e : f.effects) made = made || e.kind == kind;
            const std::string now = kind == Kind::MusicFlag ? f.musicFlag : made ? name : "";
            if (!now.empty() && now != before) ++runs[now];
            before = now;
        }
    }
    for (const auto& [name, bars] : runs) {
        int named = 0;
        for (const Drawn& d : texts) named += d.text == name;
        EXPECT_GE(named, bars) << what << ": a bar of " << name << " has no name";
    }
    for (const sim::TimelineFrame& f : t.frames)
        for (const sim::TimelineEffect& e : f.effects) {
            if (!e.told || e.kind == Kind::MusicFlag || e.kind == Kind::Washing ||
                e.kind == Kind::GunCleaning || e.kind == Kind::PianoCamera)
                continue;
            EXPECT_TRUE(Shows(texts, e.line.substr(0, e.line.rfind(' '))))
                << what << ": frame " << f.frame << ", " << e.line << " is in no label";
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
    sim::TimelineSettings settings;
    EXPECT_TRUE(sim::ReadSessionFile(session.string(), parsed, error)) << error;
    EXPECT_TRUE(sim::cli::RunSettings(parsed, game, {}, settings, error)) << error;
    std::error_code ec;
    fs::remove_all(game, ec);
    return sim::BuildTimeline(world.record.text, world.host.frame, sim::Model{}.clockSeconds / 3600,
                              settings);
}

TEST(Svg, EveryExamplesPictureShowsEveryReasonAndNameWithNoTextOverAnother) {
    int examples = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(ORV_SOURCE_DIR) / "examples")) {
        if (e.path().extension() != ".session") continue;
        ++examples;
        const std::string name = e.path().filename().string();
        const Timeline t = Played(e.path());
        const std::string svg = sim::TimelineSvg(t, name);
        ExpectNoTextCovered(svg, name);
        ExpectTold(t, svg, name);
        ExpectEveryInputLabelled(t, svg, name);
        ExpectEffectsTold(t, svg, name);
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
    const std::vector<Drawn> texts = Texts(sim::TimelineSvg(Played(session), "refused.session"));
    for (const char* label :
         {"key 89 (Y) tap, 3 times: not the hotkey", "press INPUT_CONTEXT_A: no prompt for it",
          "key 71 (G) tap: not the hotkey", "key 72 (H) tap: no menu here", "key 72 (H) tap: no scenario",
          "ini PROMPTS_HOTKEY=H", "settings read again: PROMPTS_HOTKEY 71 (G) → 72 (H)", "PROP_HUMAN_PIANO"})
        EXPECT_TRUE(Shows(texts, label, true)) << label;
}

// What a session was about, in words a PNG of its picture shows: its options and effects on their
// lane, each of its inputs by what it was.
TEST(Svg, EachSessionsPictureTellsItsOptionsEffectsAndInputsInWords) {
    const struct {
        const char* what;
        const char* session;
        std::vector<std::string> shown;
    } kCases[] = {
        {"a fight with the music option",
         "ini DISABLE_COMBAT_MUSIC=on\nframes 30\n5 combat 1\n20 combat 0\n",
         {"audio flag OpenWorldMusicDisabled on"}},
        {"a dirty horse with the horse option",
         "ini CLEANER_HORSES=on\nframes 10\n1 horse 900\n",
         {"horse cleaning: horse 30 attribute 16 set to 770"}},
        {"a lean",
         "frames 60\n1 core 1 20\n1 scenario WORLD_HUMAN_LEAN_RAILING\n40 timer 300000\n",
         {"lean: stamina core set to 21"}},
        {"a washing",
         "frames 340\n5 scenario WORLD_HUMAN_WASH_FACE_BUCKET_GROUND\n330 scenario none\n",
         {"washing"}},
        {"a gun cleaning",
         "frames 340\n1 weapon 40\n5 scenario PROP_CAMP_MICAH_SEAT_CHAIR_CLEAN_GUN\n330 scenario none\n",
         {"gun cleaning"}},
        {"the piano", "frames 40\n5 scenario PROP_HUMAN_PIANO\n", {"piano camera"}},
        {"a sleep",
         "frames 900\n1 hour 22\n5 scenario PROP_HUMAN_SLEEP_BED_PILLOW\n465 key 89 tap\n470 press "
         "INPUT_CONTEXT_Y\n",
         {"sleep: health core set to 100", "stamina core set to 100", "dead eye core set to 100"}},
        {"three inputs five frames apart",
         "frames 40\n5 scenario PROP_HUMAN_SEAT_CHAIR\n10 key Y tap\n15 press INPUT_CONTEXT_Y\n"
         "20 press INPUT_CONTEXT_B\n",
         {"key 89 (Y) tap", "press INPUT_CONTEXT_Y", "press INPUT_CONTEXT_B"}},
    };
    for (const auto& c : kCases) {
        orvtest::ScratchFolder folder("orv-svg-");
        const fs::path session = folder.dir / "s.session";
        std::ofstream(session, std::ios::binary) << c.session;
        const std::string svg = sim::TimelineSvg(Played(session), "s.session");
        ExpectNoTextCovered(svg, c.what);
        const std::vector<Drawn> texts = Texts(svg);
        for (const std::string& shown : c.shown)
            EXPECT_TRUE(Shows(texts, shown, true)) << c.what << ": " << shown;
    }
}

Timeline Frames(int n) {
    Timeline t;
    t.frames.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) t.frames[static_cast<size_t>(i)].frame = i + 1;
    return t;
}

// Crowds at both ends and in the middle, bars too short for their names side by side, the session's
// edits among the inputs and a read of them, options and effects at the same moments and lasting
// side by side: still no text over another, every input, reason, name and effect told.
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
        auto frame = [&](int f) -> sim::TimelineFrame& { return t.frames[static_cast<size_t>(f - 1)]; };
        int n = 0;
        for (int f : {1, 2, 3, frames / 2, frames / 2 + 1, frames - 1, frames})
            frame(f).inputs.push_back(
                {n % 2 ? "press INPUT_CONTEXT_Y" : "key 89 (Y) tap", true, whys[n % 6]}),
                ++n;
        for (int f = frames / 10; f < frames / 2; f += std::max(1, frames / 45))
            frame(f).inputs.push_back({"key 89 (Y) tap", n % 3 == 0, whys[n % 6]}), ++n;
        frame(frames / 3).events = {"session: ini PROMPTS_HOTKEY=H", "session: language fr-FR"};
        t.notices = {{sim::TimelineNotice::Kind::SettingsRead, frames / 3 + 2,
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
        using Kind = sim::TimelineEffect::Kind;
        auto effect = [&](int f, Kind kind, const std::string& line, bool told = true) {
            frame(f).effects.push_back({kind, line, told});
        };
        for (int f = 3; f <= 8; ++f)
            effect(f, Kind::StaminaRefill, "stamina core set to " + std::to_string(f + 50));
        for (int f : {frames / 2, frames / 2 + 1, frames})
            effect(f, Kind::HorseCleaning, "horse 30 attribute 16 set to 770");
        for (const char* core : {"health", "stamina", "dead eye"})
            effect(frames - 1, Kind::SleepCores, std::string(core) + " core set to 100");
        effect(frames - 1, Kind::SleepCores, "stamina restored by 0");
        for (int f = frames / 4 + 3; f <= frames / 4 + 5; ++f) {
            effect(f, Kind::Washing, "dirt wiped off entity 2", f == frames / 4 + 3);
            effect(f, Kind::PianoCamera, "camera orbit range 1 to 2.75", f == frames / 4 + 3);
        }
        for (int f = frames - 5; f <= frames - 4; ++f)
            effect(f, Kind::GunCleaning, "weapon 40 wear set to 0", f == frames - 5);
        for (int f = 1; f <= frames; ++f)
            if ((f >= frames / 5 && f <= frames / 5 + 1) || (f >= frames / 2 && f <= frames * 3 / 4))
                frame(f).musicFlag = "audio flag OpenWorldMusicDisabled on";
        const std::string what = std::to_string(frames) + " frames";
        const std::string svg = sim::TimelineSvg(t, "a session with a long name of its own.session");
        ExpectNoTextCovered(svg, what);
        ExpectTold(t, svg, what);
        ExpectEveryInputLabelled(t, svg, what);
        ExpectEffectsTold(t, svg, what);
        const std::vector<Drawn> texts = Texts(svg);
        for (const char* shown :
             {"ini PROMPTS_HOTKEY=H; language fr-FR", "file stamp orv.ini -3600",
              "the session edits Orv.ini or the language", "the plug-in reads Orv.ini again"})
            EXPECT_TRUE(Shows(texts, shown)) << what << ": " << shown;
    }
}

} // namespace
