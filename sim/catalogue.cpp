/*
 * Holds a fixed table of natives and two ways to read it: look up one row by its 64-bit hash, or
 * walk the whole table by pointer and count. Both hand out pointers into the same static constant
 * array, so nothing is copied, a caller frees nothing, and a row found one way has the same
 * address as when reached the other way. Nothing here changes the table, and no call has to come
 * before another.
 */
#include "catalogue.h"

namespace sim {

// The rows are not sorted by hash, so a lookup can't bisect them. A hash must stay unique: a
// second row with the same one would still be counted and listed, but never found by hash.
static const NativeInfo natives[] = {
    {0x04F97DE45A519419, "PromptRegisterBegin", "", 'i'},
    {0xB5352B7494A08258, "PromptSetControl", "ih", 'v'},
    {0xFA925AC00EB830B9, "LiteralString", "iss", 't'},
    {0x5DD02A8318420DD7, "PromptSetText", "it", 'v'},
    {0xCC6656799977741B, "PromptSetStandardMode", "ib", 'v'},
    {0xF7AA2696A22AD8B9, "PromptRegisterEnd", "i", 'v'},
    {0xCA24F528D0D16289, "PromptSetPriority", "ii", 'v'},
    {0x8A0FB4D03A630D21, "PromptSetEnabled", "ib", 'v'},
    {0x71215ACCFDE075EE, "PromptSetVisible", "ib", 'v'},
    {0xC92AC953F0A982AE, "PromptCompleted", "ii", 'b'},
    {0xFD340785ADF8CFB7, "HashOf", "s", 'h'},
    {0x096275889B8E0EE0, "PlayerPed", "", 'i'},
    {0x217E9DC48139933D, "PlayerId", "", 'i'},
    {0x34D6AC1157C8226C, "PedUsesScenario", "ih", 'b'},
    {0x57AB4A3080F85143, "PedUsesAnyScenario", "i", 'b'},
    {0x0C3CB2E600C8977D, "PedLeavingScenario", "ib", 'b'},
    {0x50F940259D3841E6, "ControlJustReleased", "ih", 'b'},
    {0x580417101DDB492F, "ControlJustPressed", "ih", 'b'},
    {0xFE99B66D079CF6BC, "DisableControl", "ihb", 'v'},
    {0xA571D46727E2B718, "UsingKeyboardMouse", "i", 'b'},
    {0x4F67E8ECA7D3F667, "GameTimer", "", 'i'},
    {0xC82CF208C2B19199, "ClockHours", "", 'i'},
    {0xAB7C251C7701D336, "AddClockTime", "iii", 'v'},
    {0xD53343AA4FB7DD28, "RandomInt", "ii", 'i'},
    {0x40C719A5E410B9E4, "ScreenFadeOut", "i", 'v'},
    {0x6A053CF596F67DF7, "ScreenFadeIn", "i", 'v'},
    {0xAAA34F8A7CB32098, "ClearTasksNow", "ibb", 'v'},
    {0xE1EF3C1216AFF2CD, "ClearTasks", "ibb", 'v'},
    {0xA86D5F069399F44D, "EntityCoords", "ibb", 'V'},
    {0xC230DD956E2F5507, "EntityHeading", "i", 'f'},
    {0x2A488C176D52CCA5, "Distance3", "ffffff", 'f'},
    {0x36731AC041289BB1, "CoreValue", "ii", 'i'},
    {0xC6258F41D86676E0, "SetCoreValue", "iii", 'v'},
    {0x4AF5A4C7B9157D14, "CoreOverpower", "iifb", 'v'},
    {0x4102732DF6B4005F, "PostFxPlay", "s", 'v'},
    {0xB4FD7446BAB2F394, "PostFxStop", "s", 'v'},
    {0x94B745CE41DB58A1, "CreateScenarioPoint", "hffffiqi", 'i'},
    {0xCCDAE6324B6A821C, "UseScenarioPoint", "iiiibiibfb", 'v'},
    {0x2126C740A4AC370B, "CamOrbitRange", "ff", 'v'},
    {0x71D71E08A7ED5BD7, "PianoCameraHint", "i", 'v'},
    {0x84D0BF2B21862059, "PedLeanSign", "i", 'b'},
    {0x8E34C953364A76DD, "ScriptRunCount", "h", 'i'},
    {0x3B390A939AF0B5FC, "HeldWeaponEntity", "ii", 'i'},
    {0x280BBE5601EAA983, "EntityAsObject", "i", 'i'},
    {0xA7A57E89E965D839, "SetWeaponWear", "if", 'v'},
    {0x523C79AEEFCC4A2A, "WipeDamageDecals", "iis", 'v'},
    {0x0E5173C163976E38, "WipeDecorations", "i", 'v'},
    {0x6585D955A68452A5, "WipeDirt", "i", 'v'},
    {0x3A87E44BB9A01D54, "CurrentWeaponHash", "iobib", 'b'},
    {0xFCCC886EDE3C63EC, "HolsterWeapon", "iib", 'v'},
    {0xFB4891BD7578CDC1, "WearsClothingCategory", "ih", 'b'},
    {0x675680D089BFA21F, "RestoreStamina", "if", 'v'},
    {0xABC532F9098BFD9D, "CombatSignal", "i", 'i'},
    {0x4859F1FC66A6278E, "PedInCombat", "ii", 'b'},
    {0xB9EFD5C25018725A, "SetAudioFlag", "sb", 'v'},
    {0xB48050D326E9A2F3, "PlayerHorse", "i", 'i'},
    {0xE7E11B8DCBED1058, "PedMount", "i", 'i'},
    {0x219DA04BAA9CB065, "AttributePoints", "ii", 'i'},
    {0x09A59688C26D88DF, "SetAttributePoints", "iii", 'v'},
};

// Scans from the top and stops at the first match: 0xFD340785ADF8CFB7 gives the "HashOf" row.
const NativeInfo* FindNative(uint64_t hash) {
    // Bound by reference because the address of n is returned; a copy would be gone once the loop
    // ends.
    for (const NativeInfo& n : natives)
        if (n.hash == hash) return &n;
    // A hash without a row ends here, so callers must check for null before reading the result.
    return nullptr;
}

// The count comes from the array's own size, so it follows when rows are added or removed. It is
// written unconditionally: count must point to a real int.
const NativeInfo* NativeCatalogue(int* count) {
    *count = static_cast<int>(sizeof natives / sizeof natives[0]);
    // Valid indexes run from 0 to *count - 1; no end marker follows the last row.
    return natives;
}

} // namespace sim
