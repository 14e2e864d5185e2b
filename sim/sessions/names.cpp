/*
 * Turns the names a session writes for scenarios, controls, keys, clothing and held items into the
 * numbers ApplyEvent works with, and explains a name it cannot turn. The names come largely from
 * the plug-in's own tables, gathered into groups on first use and shared by the searches after
 * that. A word is read as a number or looked up by name within its kind; when both fail, the
 * message offers a run of numbered keys or the nearest name. ApplyEvent then tries the word as
 * another kind, and extends or replaces that message.
 */
#include "sessions/names.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <span>

#include "actions/scenario_launch.h"
#include "context/ambient_effects.h"
#include "context/frame_context.h"
#include "context/scenario_catalogue.h"
#include "model/model.h"
#include "prompts/prompt_menu.h"
#include "prompts/prompt_set.h"
#include "prompts/prompt_table.h"
#include "sessions/words.h"
#include "text/edit_distance.h"
#include "text/key_names.h"
#include "text/letters.h"

namespace sim {

namespace {

// The words for one kind of name. Lookups go by a row's position, so `kind` serves InKindOrder
// alone.
struct NameKindWords {
    NameKind kind;
    const char* noun;
    const char* heading;
};

// In the order of NameKind.
constexpr NameKindWords kNameKindWords[] = {
    {NameKind::Scenario, "scenario", "scenarios (scenario NAME|0xHASH|none)"},
    {NameKind::Control, "control", "controls (press|release CONTROL|0xHASH)"},
    {NameKind::Key, "key", "keys (key NAME|CODE down|up|tap)"},
    {NameKind::Clothing, "clothing category", "clothing categories (wear|unwear CATEGORY|0xHASH)"},
    {NameKind::Held, "held item", "held items (held NAME|0xHASH|none)"},
};

// Evaluated while compiling, because NameKindNoun and NameKindHeading index the table by the
// kind's value with no check of their own.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(kNameKindWords); ++i)
        if (static_cast<std::size_t>(kNameKindWords[i].kind) != i) return false;
    // The loop above cannot see a row missing at the end, so the count is tested too. It is
    // measured from Held, which must therefore stay the last kind.
    return std::size(kNameKindWords) == static_cast<std::size_t>(NameKind::Held) + 1;
}
static_assert(InKindOrder(), "a row for every kind of name, in the order of NameKind");

// Gives every name the same note, empty unless the caller passes one.
std::vector<KnownName> Names(std::span<const char* const> names, const std::string& note = "") {
    std::vector<KnownName> out;
    for (const char* n : names) out.push_back({n, note});
    return out;
}

// Finds the prompt by comparing member pointers; the slots and the short names share one index. A
// slot outside the table gives an empty string.
std::string PromptName(orv::PromptSlot slot) {
    for (std::size_t i = 0; i < orv::kPromptCount; ++i)
        if (orv::kPromptSlots[i] == slot) return std::string(orv::ShortPromptName(i));
    return "";
}

// What the leaf prompts start: a fixed scenario, or one of three drawn from a variant list.
std::vector<KnownName> LaunchedNames() {
    // A row of the leaf table refers to its variants by a pointer to a member of the catalogue, so
    // the lists are set in a catalogue here for the loop to read through that pointer.
    orv::ScenarioCatalogue lists;
    lists.BanjoScenarios = orv::kBanjoVariants;
    lists.HarmonicaScenarios = orv::kHarmonicaVariants;
    lists.ConcertinaScenarios = orv::kConcertinaVariants;
    lists.GroundGuitarScenarios = orv::kGroundGuitarVariants;
    std::vector<KnownName> out;
    for (const orv::LeafAction& row : orv::LeafActionTable) {
        const std::string prompt(orv::ShortPromptName(static_cast<std::size_t>(row.prompt)));
        // The two tests are independent: a row may add its fixed scenario, its variants, both or
        // nothing.
        if (row.scenario) out.push_back({row.scenario, prompt});
        if (row.variants)
            for (const char* variant : lists.*row.variants) out.push_back({variant, prompt + ", drawn"});
    }
    return out;
}

// Each control of the prompt table once, with the prompts it answers.
std::vector<KnownName> PromptControls() {
    std::vector<KnownName> out;
    for (std::size_t i = 0; i < orv::kPromptCount; ++i) {
        const std::string prompt(orv::ShortPromptName(i));
        // A linear search keeps the controls in the order the table first mentions them. A control
        // that answers two prompts gets one entry whose note holds both names, with a space
        // between.
        auto same = std::find_if(out.begin(), out.end(),
                                 [&](const KnownName& k) { return k.name == orv::kPromptControls[i]; });
        if (same == out.end())
            out.push_back({orv::kPromptControls[i], prompt});
        else
            same->note += " " + prompt;
    }
    return out;
}

std::vector<KnownName> KeyNames() {
    std::vector<KnownName> out;
    // Starts at 1 because 0 is no key here: ReadName takes a code from KeyCodeOfName only when it
    // is above 0. Codes without a name are passed over.
    for (int32_t code = 1; code < 256; ++code) {
        char name[orv::kKeyNameBytes];
        if (orv::KeyNameOfCode(code, name)) out.push_back({name, std::to_string(code)});
    }
    return out;
}

// A kind may have several groups, so a search has to walk them all. Their order counts as well:
// between names equally near a mistyped word, NearestName keeps the earlier one.
std::vector<NameGroup> BuildGroups() {
    using K = NameKind;
    const char* const washing[] = {orv::kWashingScenario};
    const char* const cleaning[] = {orv::kCleanGunScenario};
    const char* const padGate[] = {orv::kMenuPadControl};
    const char* const choreDrop[] = {orv::kChoreDropControl};
    char holster[16];
    // This item has no name to list, so its entry is its hash, in the 0x form that ReadName
    // accepts. That takes 10 characters and the closing zero, 11 of the 16 bytes.
    std::snprintf(holster, sizeof holster, "0x%08X", static_cast<unsigned>(orv::HolsterItemHash));
    return {
        {K::Scenario, "the hotkey opens the seat menu (music, smokes, pastimes)",
         Names(orv::kSeatScenariosNames)},
        {K::Scenario, "the hotkey opens the ground menu (guitar)", Names(orv::kGroundSitScenariosNames)},
        {K::Scenario, "the hotkey opens the wall menu (whittling)", Names(orv::kWallLeanScenariosNames)},
        {K::Scenario, "the hotkey opens the railing menu (smoke, drink)",
         Names(orv::kRailingLeanScenariosNames)},
        {K::Scenario, "a 15000 ms wait, then the hotkey opens the bed menu (sleeps)",
         Names(orv::kSleepScenariosNames)},
        {K::Scenario, "no menu: the closer piano camera", Names(orv::kPianoScenariosNames)},
        {K::Scenario, "no menu: stamina refilled while leaning", Names(orv::kLeanScenariosNames)},
        {K::Scenario, "no menu: a chore picked up, carried until put down (no holster prompt meanwhile)",
         Names(orv::kChorePickUpScenariosNames)},
        {K::Scenario, "no menu: a chore put down", Names(orv::kChorePutDownScenariosNames)},
        {K::Scenario, "no menu: a 10000 ms wait, then the character washed", Names(washing)},
        {K::Scenario, "no menu: a 10000 ms wait, then the gun cleaned", Names(cleaning)},
        {K::Scenario, "started by the menus' leaf prompts (beside each, the prompt)", LaunchedNames()},
        {K::Control, "answer the prompts (beside each, the prompts)", PromptControls()},
        {K::Control, "released off keyboard and mouse: opens the menu of the scenario in use",
         Names(padGate)},
        {K::Control, "released while a chore is carried: the chore is dropped", Names(choreDrop)},
        {K::Control, "navigation: leaves the scenario and the piano camera; locked in the bed menu",
         Names(orv::kNavControlsNames)},
        {K::Key, "the hotkey's names, as PROMPTS_HOTKEY takes them (beside each, its code)", KeyNames()},
        {K::Clothing,
         "asked as the pastime menu opens",
         {{orv::kHatsCategory, PromptName(&orv::PromptSet::PromptBrushHat)},
          {orv::kBootsCategory, PromptName(&orv::PromptSet::PromptCleanBoots)}}},
        {K::Held,
         "tested by the holster prompt",
         {{holster, "the item it puts away, known by its hash alone"},
          {kEmptyHands, "empty hands, what the game holds once it is put away"}}},
    };
}

bool SameName(const std::string& a, const std::string& b) {
    return orv::SameLetters(a.data(), a.size(), b.c_str());
}

// Looks for a listed name only; a hash in 0x form is accepted by ReadName before it asks here.
bool Known(NameKind kind, const std::string& word) {
    for (const NameGroup& g : SessionNameGroups())
        if (g.kind == kind)
            for (const KnownName& k : g.names)
                if (SameName(k.name, word)) return true;
    return false;
}

} // namespace

const std::vector<NameGroup>& SessionNameGroups() {
    // Built at the first call and kept until the program ends, so references to it stay good.
    // Nothing BuildGroups calls may come back here, since entering a static's initialisation again
    // from within is undefined.
    static const std::vector<NameGroup> groups = BuildGroups();
    return groups;
}

const char* NameKindNoun(NameKind kind) { return kNameKindWords[static_cast<std::size_t>(kind)].noun; }

const char* NameKindHeading(NameKind kind) { return kNameKindWords[static_cast<std::size_t>(kind)].heading; }

// The listed name of this kind with the fewest edits from `word`, however many those are; the
// caller judges whether it is near enough. Empty when the kind lists no names.
std::string NearestName(NameKind kind, const std::string& word) {
    std::string best;
    std::size_t bestDistance = 0;
    for (const NameGroup& g : SessionNameGroups()) {
        if (g.kind != kind) continue;
        for (const KnownName& k : g.names) {
            const std::size_t d = orv::EditDistance(word.c_str(), k.name.c_str());
            // An empty `best` means no name has been weighed yet. Without that test the starting
            // distance of 0 could never be beaten.
            if (best.empty() || d < bestDistance) {
                best = k.name;
                bestDistance = d;
            }
        }
    }
    return best;
}

namespace {

// The letters and the number of a numbered key's name (F12: F and 12); false for any other word.
bool SplitNumbered(const std::string& name, std::string& prefix, int& number) {
    // For F12 this is 1, leaving the prefix F and the number 12. A word that starts with a digit,
    // has none, has more than three characters from its first digit on (F1234), or has anything
    // but digits there is refused, which also keeps std::stoi within range.
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits == 0 || digits == std::string::npos || digits + 3 < name.size() ||
        name.find_first_not_of("0123456789", digits) != std::string::npos)
        return false;
    prefix = name.substr(0, digits);
    number = std::stoi(name.substr(digits));
    return true;
}

// A name of a run of numbered keys with a number past the run (F25): the run's first and last
// names, which teach more than the nearest name (F15) does.
bool KeyRunOf(const std::string& word, std::string& prefix, std::string& first, std::string& last) {
    // The typed number is not compared with the run, as ReadName asks only once the word has
    // failed as a key. `prefix` gets the listed spelling, not the typed one.
    std::string typed, name;
    int number = 0, low = 0, high = 0;
    if (!SplitNumbered(word, typed, number)) return false;
    bool found = false;
    for (const NameGroup& g : SessionNameGroups()) {
        if (g.kind != NameKind::Key) continue;
        for (const KnownName& k : g.names) {
            if (!SplitNumbered(k.name, name, number) || !SameName(name, typed)) continue;
            // The first match sets both ends, whatever low and high hold, so `found` may be set
            // only after these two lines. Numbers are compared, not text, in which F10 would come
            // before F2.
            if (!found || number < low) low = number, first = k.name;
            if (!found || number > high) high = number, last = k.name;
            prefix = name;
            found = true;
        }
    }
    return found;
}

} // namespace

// The first kind that knows the word wins, in the order of this list. Keys are asked through
// KeyCodeOfName, as in ReadName. `other` is left alone when the answer is false.
bool OtherKindOf(NameKind kind, const std::string& word, NameKind& other) {
    for (NameKind k :
         {NameKind::Scenario, NameKind::Control, NameKind::Key, NameKind::Clothing, NameKind::Held}) {
        if (k == kind) continue;
        if (k == NameKind::Key ? orv::KeyCodeOfName(word.c_str()) > 0 : Known(k, word)) {
            other = k;
            return true;
        }
    }
    return false;
}

// Gives a key's code for NameKind::Key and a hash for the other kinds. On failure `out` is
// untouched and the message carries no line number, which ApplyEvent puts in front.
bool ReadName(NameKind kind, const std::string& word, uint32_t& out, std::string& error) {
    long long v = 0;
    if (kind == NameKind::Key) {
        // Numbers come first: a word that reads as an integer is a code, even if a key had that
        // name.
        if (words::Integer(word, v)) {
            out = static_cast<uint32_t>(v);
            return true;
        }
        if (const int32_t code = orv::KeyCodeOfName(word.c_str()); code > 0) {
            out = static_cast<uint32_t>(code);
            return true;
        }
    } else if ((word.rfind("0x", 0) == 0 && words::Integer(word, v)) || Known(kind, word)) {
        // Only a number written with 0x passes as a hash; a plain decimal is refused unless it is
        // a listed name.
        out = words::HashOrName(word);
        return true;
    }
    error = std::string("unknown ") + NameKindNoun(kind) + " '" + word + "'";
    std::string prefix, first, last;
    if (kind == NameKind::Key && KeyRunOf(word, prefix, first, last)) {
        error += "; the " + prefix + " keys go from " + first + " to " + last;
        return false;
    }
    // A key is one of those listed, so the nearest is the best guess. A name goes by its hash as well,
    // so a guess far from what was typed (more edits than half its letters) would lead astray: the
    // game has names the simulator does not list (WORLD_HUMAN_SMOKE_CIGAR).
    const std::string nearest = NearestName(kind, word);
    // With 8 letters typed, 4 edits still bring a guess (2 * 4 <= 8) and 5 do not. Keep the
    // question mark last: ApplyEvent looks for it to choose between a space and a full stop before
    // its advice on hashes.
    if (kind == NameKind::Key || 2 * orv::EditDistance(word.c_str(), nearest.c_str()) <= word.size())
        error += "; did you mean " + nearest + "?";
    else
        error += std::string("; orv-sim names lists no ") + NameKindNoun(kind) + " near it";
    return false;
}

} // namespace sim
