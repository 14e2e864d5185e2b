// The typed native layer: one line per game native. The argument words and the result reads are
// built once, in Invoke: 32-bit values zero-extended, floats as their bit pattern, texts as addresses.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

#include "host/host.h"

namespace orv {

using Hash = uint32_t;  // the game's name hash
using Ped = int32_t;    // character handle
using Entity = int32_t; // any entity handle
using Prompt = int32_t; // prompt handle

struct Vector3 {
    float x, y, z;
};

// A game text: the pointer LiteralString answers, passed on unchanged.
struct GameText {
    uint64_t pointer;
};

namespace native {

inline uint64_t Word(int32_t v) { return static_cast<uint32_t>(v); }
inline uint64_t Word(uint32_t v) { return v; }
inline uint64_t Word(bool v) { return v ? 1u : 0u; }
inline uint64_t Word(float v) { return std::bit_cast<uint32_t>(v); }
inline uint64_t Word(int64_t v) { return static_cast<uint64_t>(v); }
inline uint64_t Word(const char* text) { return reinterpret_cast<uintptr_t>(text); }
inline uint64_t Word(uint32_t* out) { return reinterpret_cast<uintptr_t>(out); }
inline uint64_t Word(GameText text) { return text.pointer; }

template <class R> R Read(const uint64_t* area) {
    if constexpr (std::is_same_v<R, bool>) {
        uint32_t v;
        std::memcpy(&v, area, 4);
        return v != 0;
    } else if constexpr (std::is_same_v<R, Vector3>) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(area);
        Vector3 v;
        std::memcpy(&v.x, bytes + 0, 4);
        std::memcpy(&v.y, bytes + 8, 4);
        std::memcpy(&v.z, bytes + 16, 4);
        return v;
    } else if constexpr (std::is_same_v<R, GameText>) {
        return GameText{area[0]};
    } else {
        static_assert(sizeof(R) == 4);
        R v;
        std::memcpy(&v, area, 4);
        return v;
    }
}

// nativeInit, one push per argument in order, nativeCall, and the result read at once.
template <class R = void, class... A> R Invoke(uint64_t hash, A... args) {
    host::NativeInit(hash);
    (host::NativePush64(Word(args)), ...);
    uint64_t* area = host::NativeCall();
    if constexpr (std::is_void_v<R>) {
        (void)area;
    } else {
        return Read<R>(area);
    }
}

} // namespace native

using native::Invoke;

// One line per native, kept as a table.
// clang-format off

// Prompts
inline Prompt PromptRegisterBegin() { return Invoke<Prompt>(0x04F97DE45A519419); }
inline void PromptSetControl(Prompt p, Hash control) { Invoke(0xB5352B7494A08258, p, control); }
inline GameText LiteralString(const char* text) { return Invoke<GameText>(0xFA925AC00EB830B9, 10, "LITERAL_STRING", text); }
inline void PromptSetText(Prompt p, GameText text) { Invoke(0x5DD02A8318420DD7, p, text); }
inline void PromptSetStandardMode(Prompt p) { Invoke(0xCC6656799977741B, p, 1); }
inline void PromptRegisterEnd(Prompt p) { Invoke(0xF7AA2696A22AD8B9, p); }
inline void PromptSetPriority(Prompt p) { Invoke(0xCA24F528D0D16289, p, 3); }
inline void PromptSetEnabled(Prompt p, bool on) { Invoke(0x8A0FB4D03A630D21, p, on); }
inline void PromptSetVisible(Prompt p, bool on) { Invoke(0x71215ACCFDE075EE, p, on); }
inline bool PromptCompleted(Prompt p) { return Invoke<bool>(0xC92AC953F0A982AE, p, 0); }

// Names, character, scenarios
inline Hash HashOf(const char* name) { return Invoke<Hash>(0xFD340785ADF8CFB7, name); }
inline Ped PlayerPed() { return Invoke<Ped>(0x096275889B8E0EE0); }
inline int32_t PlayerId() { return Invoke<int32_t>(0x217E9DC48139933D); } // the player, not the character
inline bool PedUsesScenario(Ped ped, Hash scenario) { return Invoke<bool>(0x34D6AC1157C8226C, ped, scenario); }
inline bool PedUsesAnyScenario(Ped ped) { return Invoke<bool>(0x57AB4A3080F85143, ped); }
inline bool PedLeavingScenario(Ped ped) { return Invoke<bool>(0x0C3CB2E600C8977D, ped, 1); }

// Controls (always control pad 0)
inline bool ControlJustReleased(Hash control) { return Invoke<bool>(0x50F940259D3841E6, 0, control); }
inline bool ControlJustPressed(Hash control) { return Invoke<bool>(0x580417101DDB492F, 0, control); }
inline void DisableControl(Hash control) { Invoke(0xFE99B66D079CF6BC, 0, control, 1); }
inline bool UsingKeyboardMouse() { return Invoke<bool>(0xA571D46727E2B718, 0); }

// Time and chance
inline int32_t GameTimer() { return Invoke<int32_t>(0x4F67E8ECA7D3F667); }
inline int32_t ClockHours() { return Invoke<int32_t>(0xC82CF208C2B19199); }
inline void AddClockTime() { Invoke(0xAB7C251C7701D336, 0, 0, 30); }
inline int32_t RandomInt() { return Invoke<int32_t>(0xD53343AA4FB7DD28, 0, 3); }

// Screen and tasks
inline void ScreenFadeOut(int32_t ms) { Invoke(0x40C719A5E410B9E4, ms); }
inline void ScreenFadeIn(int32_t ms) { Invoke(0x6A053CF596F67DF7, ms); }
inline void ClearTasksNow(Ped ped) { Invoke(0xAAA34F8A7CB32098, ped, 1, 1); }
inline void ClearTasks(Ped ped) { Invoke(0xE1EF3C1216AFF2CD, ped, 1, 1); }

// Place
inline Vector3 EntityCoords(Entity e) { return Invoke<Vector3>(0xA86D5F069399F44D, e, 1, 0); }
inline float EntityHeading(Entity e) { return Invoke<float>(0xC230DD956E2F5507, e); }
inline float Distance3(Vector3 a, Vector3 b) { return Invoke<float>(0x2A488C176D52CCA5, a.x, a.y, a.z, b.x, b.y, b.z); }

// Cores
inline int32_t CoreValue(Ped ped) { return Invoke<int32_t>(0x36731AC041289BB1, ped, 1); }
inline void SetCoreValue(Ped ped, int32_t core, int32_t value) { Invoke(0xC6258F41D86676E0, ped, core, value); }
inline void CoreOverpower(Ped ped, int32_t core, float amount) { Invoke(0x4AF5A4C7B9157D14, ped, core, amount, 1); }
inline void RestoreStamina(Ped ped) { Invoke(0x675680D089BFA21F, ped, 100.0f); }

// Screen effect of the sleeps
inline void PostFxPlay() { Invoke(0x4102732DF6B4005F, "PhotoMode_FilterGame10"); }
inline void PostFxStop() { Invoke(0xB4FD7446BAB2F394, "PhotoMode_FilterGame10"); }

// Scenario points
inline int32_t CreateScenarioPoint(Hash scenario, Vector3 at, float heading) {
    return Invoke<int32_t>(0x94B745CE41DB58A1, scenario, at.x, at.y, at.z, heading, 0, int64_t{-1}, 1);
}
inline void UseScenarioPoint(Ped ped, int32_t point, bool flag) {
    Invoke(0xCCDAE6324B6A821C, ped, point, 0, -1, flag, 0, 0, flag, -1082130432.0f, flag);
}

// Camera
inline void CamOrbitRange(float nearest, float farthest) { Invoke(0x2126C740A4AC370B, nearest, farthest); }
// The game's own; the piano camera calls it with 1 in every frame of piano mode.
inline void PianoCameraHint() { Invoke(0x71D71E08A7ED5BD7, 1); }

// The game's own; a non-zero answer is read as a second sign of leaning.
inline bool PedLeanSign(Ped ped) { return Invoke<bool>(0x84D0BF2B21862059, ped); }
// The game's own; above 0 while the script of that name hash runs.
inline int32_t ScriptRunCount(Hash script) { return Invoke<int32_t>(0x8E34C953364A76DD, script); }

// Weapon
inline Entity HeldWeaponEntity(Ped ped) { return Invoke<Entity>(0x3B390A939AF0B5FC, ped, 0); }
inline Entity EntityAsObject(Entity e) { return Invoke<Entity>(0x280BBE5601EAA983, e); }
inline void SetWeaponWear(Entity weapon) { Invoke(0xA7A57E89E965D839, weapon, 0.0f); }
inline void CurrentWeaponHash(Ped ped, uint32_t* held) { Invoke(0x3A87E44BB9A01D54, ped, held, 1, 0, 1); }
inline void HolsterWeapon(Ped ped) { Invoke(0xFCCC886EDE3C63EC, ped, 0, 1); }

// Cleaning the character
inline void WipeDamageDecals(Ped ped) { Invoke(0x523C79AEEFCC4A2A, ped, 10, "ALL"); }
inline void WipeDecorations(Ped ped) { Invoke(0x0E5173C163976E38, ped); }
inline void WipeDirt(Ped ped) { Invoke(0x6585D955A68452A5, ped); }

inline bool WearsClothingCategory(Ped ped, Hash category) { return Invoke<bool>(0xFB4891BD7578CDC1, ped, category); }

// Combat and audio
inline int32_t CombatSignal(int32_t player) { return Invoke<int32_t>(0xABC532F9098BFD9D, player); }
inline bool PedInCombat(Ped ped) { return Invoke<bool>(0x4859F1FC66A6278E, ped, 0); }
inline void SetAudioFlag(bool on) { Invoke(0xB9EFD5C25018725A, "OpenWorldMusicDisabled", on); }

// Horses
inline Entity PlayerHorse(int32_t player) { return Invoke<Entity>(0xB48050D326E9A2F3, player); }
inline Entity PedMount(Ped ped) { return Invoke<Entity>(0xE7E11B8DCBED1058, ped); }
inline int32_t AttributePoints(Entity e) { return Invoke<int32_t>(0x219DA04BAA9CB065, e, 16); }
inline void SetAttributePoints(Entity e) { Invoke(0x09A59688C26D88DF, e, 16, 770); }

// clang-format on

} // namespace orv
