// The names a session may give, taken from the plug-in's own tables: the scenarios, controls,
// clothing categories and held items it hashes or tests, and the key names Orv.ini takes for the
// hotkey. A name outside them is a typo, or something the plug-in cannot tell from any other: the
// session stops with the nearest known name, and 0xHASH gives any hash as it is.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

enum class NameKind { Scenario, Control, Key, Clothing, Held };

struct KnownName {
    std::string name;
    std::string note; // printed beside it by `orv-sim names`
};

struct NameGroup {
    NameKind kind;
    std::string what; // what the plug-in does with the names of the group
    std::vector<KnownName> names;
};

// Every group, in the order `orv-sim names` lists them; a name may stand in more than one.
const std::vector<NameGroup>& SessionNameGroups();

// "scenario", "control", "key", "clothing category", "held item".
const char* NameKindNoun(NameKind kind);

// The heading `orv-sim names` gives the names of a kind, with the verbs that take them:
// "scenarios (scenario NAME|0xHASH|none)".
const char* NameKindHeading(NameKind kind);

// What a word of a session stands for. A scenario, control, clothing category or held item is its
// name's hash: a name of its groups, in any letter case (the game hashes the name lower-cased), or
// 0xHASH as written. A key is its code: a number as written, or a key name as Orv.ini takes it.
// Anything else is false, with "unknown scenario 'X'; did you mean Y?" in `error` (for a name far
// from every one listed, "unknown scenario 'X'; orv-sim names lists no scenario near it"; for a
// numbered key past its run, "unknown key 'F25'; the F keys go from F1 to F24").
bool ReadName(NameKind kind, const std::string& word, uint32_t& out, std::string& error);

// The kind, other than `kind`, of which `word` is a known name (a control given where a key goes);
// false when it is a name of no other kind.
bool OtherKindOf(NameKind kind, const std::string& word, NameKind& other);

// The known name of `kind` nearest to `word` by orv::EditDistance; the first listed of those as near.
std::string NearestName(NameKind kind, const std::string& word);

} // namespace sim
