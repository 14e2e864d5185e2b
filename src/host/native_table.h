// Every game native the plug-in calls, one row each: its name, its hash, the kinds of its argument
// words and the kind of its answer. The typed wrappers (natives.h) are checked against their row when
// they compile; the substitute host names, decodes and answers calls by it. The plug-in reads the
// table only in constant expressions, so its binary holds the hashes and none of the names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orv::native {

// Argument kinds: i 32-bit integer or handle, b bool, h name hash, f float, s text address,
// t game text, o address of a 32-bit out variable, q 64-bit integer.
// Result kinds: v none, i integer, b bool, h hash, f float, V Vector3, t game text.
// clang-format off
#define ORV_NATIVE_TABLE(X)                                                  \
    /* Prompts */                                                            \
    X(PromptRegisterBegin,   0x04F97DE45A519419, "",           'i')          \
    X(PromptSetControl,      0xB5352B7494A08258, "ih",         'v')          \
    X(LiteralString,         0xFA925AC00EB830B9, "iss",        't')          \
    X(PromptSetText,         0x5DD02A8318420DD7, "it",         'v')          \
    X(PromptSetStandardMode, 0xCC6656799977741B, "ib",         'v')          \
    X(PromptRegisterEnd,     0xF7AA2696A22AD8B9, "i",          'v')          \
    X(PromptSetPriority,     0xCA24F528D0D16289, "ii",         'v')          \
    X(PromptSetEnabled,      0x8A0FB4D03A630D21, "ib",         'v')          \
    X(PromptSetVisible,      0x71215ACCFDE075EE, "ib",         'v')          \
    X(PromptCompleted,       0xC92AC953F0A982AE, "ii",         'b')          \
    /* Names, character, scenarios */                                        \
    X(HashOf,                0xFD340785ADF8CFB7, "s",          'h')          \
    X(PlayerPed,             0x096275889B8E0EE0, "",           'i')          \
    X(PlayerId,              0x217E9DC48139933D, "",           'i')          \
    X(PedUsesScenario,       0x34D6AC1157C8226C, "ih",         'b')          \
    X(PedUsesAnyScenario,    0x57AB4A3080F85143, "i",          'b')          \
    X(PedLeavingScenario,    0x0C3CB2E600C8977D, "ib",         'b')          \
    /* Controls */                                                           \
    X(ControlJustReleased,   0x50F940259D3841E6, "ih",         'b')          \
    X(ControlJustPressed,    0x580417101DDB492F, "ih",         'b')          \
    X(DisableControl,        0xFE99B66D079CF6BC, "ihb",        'v')          \
    X(UsingKeyboardMouse,    0xA571D46727E2B718, "i",          'b')          \
    /* Time and chance */                                                    \
    X(GameTimer,             0x4F67E8ECA7D3F667, "",           'i')          \
    X(ClockHours,            0xC82CF208C2B19199, "",           'i')          \
    X(AddClockTime,          0xAB7C251C7701D336, "iii",        'v')          \
    X(RandomInt,             0xD53343AA4FB7DD28, "ii",         'i')          \
    /* Screen and tasks */                                                   \
    X(ScreenFadeOut,         0x40C719A5E410B9E4, "i",          'v')          \
    X(ScreenFadeIn,          0x6A053CF596F67DF7, "i",          'v')          \
    X(ClearTasksNow,         0xAAA34F8A7CB32098, "ibb",        'v')          \
    X(ClearTasks,            0xE1EF3C1216AFF2CD, "ibb",        'v')          \
    /* Place */                                                              \
    X(EntityCoords,          0xA86D5F069399F44D, "ibb",        'V')          \
    X(EntityHeading,         0xC230DD956E2F5507, "i",          'f')          \
    X(Distance3,             0x2A488C176D52CCA5, "ffffff",     'f')          \
    /* Cores */                                                              \
    X(CoreValue,             0x36731AC041289BB1, "ii",         'i')          \
    X(SetCoreValue,          0xC6258F41D86676E0, "iii",        'v')          \
    X(CoreOverpower,         0x4AF5A4C7B9157D14, "iifb",       'v')          \
    X(RestoreStamina,        0x675680D089BFA21F, "if",         'v')          \
    /* Screen effect of the sleeps */                                        \
    X(PostFxPlay,            0x4102732DF6B4005F, "s",          'v')          \
    X(PostFxStop,            0xB4FD7446BAB2F394, "s",          'v')          \
    /* Scenario points, camera, the game's own signs */                      \
    X(CreateScenarioPoint,   0x94B745CE41DB58A1, "hffffiqi",   'i')          \
    X(UseScenarioPoint,      0xCCDAE6324B6A821C, "iiiibiibfb", 'v')          \
    X(CamOrbitRange,         0x2126C740A4AC370B, "ff",         'v')          \
    X(PianoCameraHint,       0x71D71E08A7ED5BD7, "i",          'v')          \
    X(PedLeanSign,           0x84D0BF2B21862059, "i",          'b')          \
    X(ScriptRunCount,        0x8E34C953364A76DD, "h",          'i')          \
    /* Weapon */                                                             \
    X(HeldWeaponEntity,      0x3B390A939AF0B5FC, "ii",         'i')          \
    X(EntityAsObject,        0x280BBE5601EAA983, "i",          'i')          \
    X(SetWeaponWear,         0xA7A57E89E965D839, "if",         'v')          \
    X(CurrentWeaponHash,     0x3A87E44BB9A01D54, "iobib",      'b')          \
    X(HolsterWeapon,         0xFCCC886EDE3C63EC, "iib",        'v')          \
    /* Cleaning the character */                                             \
    X(WipeDamageDecals,      0x523C79AEEFCC4A2A, "iis",        'v')          \
    X(WipeDecorations,       0x0E5173C163976E38, "i",          'v')          \
    X(WipeDirt,              0x6585D955A68452A5, "i",          'v')          \
    X(WearsClothingCategory, 0xFB4891BD7578CDC1, "ih",         'b')          \
    /* Combat and audio */                                                   \
    X(CombatSignal,          0xABC532F9098BFD9D, "i",          'i')          \
    X(PedInCombat,           0x4859F1FC66A6278E, "ii",         'b')          \
    X(SetAudioFlag,          0xB9EFD5C25018725A, "sb",         'v')          \
    /* Horses */                                                             \
    X(PlayerHorse,           0xB48050D326E9A2F3, "i",          'i')          \
    X(PedMount,              0xE7E11B8DCBED1058, "i",          'i')          \
    X(AttributePoints,       0x219DA04BAA9CB065, "ii",         'i')          \
    X(SetAttributePoints,    0x09A59688C26D88DF, "iii",        'v')          \
    /* The game's own settings */                                            \
    X(GetCurrentLanguage,    0xDB917DA5C6835FCC, "",           'i')
// clang-format on

// A native by name: N::PromptSetControl.
enum class N : uint8_t {
#define ORV_NATIVE_ID(name, hash, args, result) name,
    ORV_NATIVE_TABLE(ORV_NATIVE_ID)
#undef ORV_NATIVE_ID
};

struct Row {
    const char* name;
    uint64_t hash;
    const char* args; // one kind per argument word
    char result;
};

// In the order of N.
inline constexpr Row table[] = {
#define ORV_NATIVE_ROW(name, hash, args, result) {#name, hash, args, result},
    ORV_NATIVE_TABLE(ORV_NATIVE_ROW)
#undef ORV_NATIVE_ROW
};
#undef ORV_NATIVE_TABLE

inline constexpr std::size_t count = sizeof table / sizeof table[0];

constexpr const Row& RowOf(N n) { return table[static_cast<std::size_t>(n)]; }
constexpr uint64_t NativeHash(N n) { return RowOf(n).hash; }

// The row of a hash, or null: how the substitute host reads a call.
constexpr const Row* FindNative(uint64_t hash) {
    for (const Row& r : table)
        if (r.hash == hash) return &r;
    return nullptr;
}

// The row of a name, or null.
constexpr const Row* FindNative(std::string_view name) {
    for (const Row& r : table)
        if (name == r.name) return &r;
    return nullptr;
}

namespace check {

constexpr bool KnownKinds(std::string_view kinds, std::string_view known) {
    for (char k : kinds)
        if (known.find(k) == std::string_view::npos) return false;
    return true;
}

// Names are unique as enumerators are; a hash known twice would answer for two natives.
constexpr bool UniqueHashes() {
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            if (table[i].hash == table[j].hash) return false;
    return true;
}

constexpr bool KnownKinds() {
    for (const Row& r : table)
        if (!KnownKinds(r.args, "ibhfstoq") || !KnownKinds({&r.result, 1}, "vibhfVt")) return false;
    return true;
}

} // namespace check

static_assert(check::UniqueHashes(), "two rows of the native table share a hash");
static_assert(check::KnownKinds(), "a row of the native table has a kind no word is read as");

} // namespace orv::native
