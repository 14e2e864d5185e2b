// The typed native layer: one line per game native, each naming its row of the native table. The
// argument words and the result reads are built once, in Call: 32-bit values zero-extended, floats as
// their bit pattern, texts as addresses. A line whose types disagree with its row does not compile.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "host/host.h"
#include "host/native_table.h"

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

// The kind of word each argument type pushes, as the table writes it; '?' for a type that has none.
template <class T> inline constexpr char argKind = '?';
template <> inline constexpr char argKind<int32_t> = 'i';
template <> inline constexpr char argKind<bool> = 'b';
template <> inline constexpr char argKind<Hash> = 'h';
template <> inline constexpr char argKind<float> = 'f';
template <> inline constexpr char argKind<const char*> = 's';
template <> inline constexpr char argKind<GameText> = 't';
template <> inline constexpr char argKind<uint32_t*> = 'o';
template <> inline constexpr char argKind<int64_t> = 'q';

// The kind of answer each result type reads; void leaves the answer unread, whatever its kind.
template <class R> inline constexpr char resultKind = '?';
template <> inline constexpr char resultKind<int32_t> = 'i';
template <> inline constexpr char resultKind<bool> = 'b';
template <> inline constexpr char resultKind<Hash> = 'h';
template <> inline constexpr char resultKind<float> = 'f';
template <> inline constexpr char resultKind<Vector3> = 'V';
template <> inline constexpr char resultKind<GameText> = 't';

template <N n, class... A> constexpr bool TakesArgs() {
    constexpr char kinds[] = {argKind<A>..., '\0'};
    return std::string_view(RowOf(n).args) == std::string_view(kinds, sizeof...(A));
}

template <N n, class R> constexpr bool Answers() {
    return std::is_void_v<R> || resultKind<R> == RowOf(n).result;
}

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

// nativeInit with the row's hash, one push per argument in order, nativeCall, and the result read at
// once.
template <N n, class R = void, class... A> R Call(A... args) {
    static_assert(TakesArgs<n, A...>(), "the arguments disagree with the native's row in native_table.h");
    static_assert(Answers<n, R>(), "the result disagrees with the native's row in native_table.h");
    constexpr uint64_t hash = NativeHash(n); // a constant: the table itself stays out of the binary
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

using native::Call;
using native::N;

// One line per native, kept as a table; each names its row, whose kinds its types must match.
// clang-format off

// Prompts
inline Prompt PromptRegisterBegin() { return Call<N::PromptRegisterBegin, Prompt>(); }
inline void PromptSetControl(Prompt p, Hash control) { Call<N::PromptSetControl>(p, control); }
inline GameText LiteralString(const char* text) { return Call<N::LiteralString, GameText>(10, "LITERAL_STRING", text); }
inline void PromptSetText(Prompt p, GameText text) { Call<N::PromptSetText>(p, text); }
inline void PromptSetStandardMode(Prompt p) { Call<N::PromptSetStandardMode>(p, true); }
inline void PromptRegisterEnd(Prompt p) { Call<N::PromptRegisterEnd>(p); }
inline void PromptSetPriority(Prompt p) { Call<N::PromptSetPriority>(p, 3); }
inline void PromptSetEnabled(Prompt p, bool on) { Call<N::PromptSetEnabled>(p, on); }
inline void PromptSetVisible(Prompt p, bool on) { Call<N::PromptSetVisible>(p, on); }
inline bool PromptCompleted(Prompt p) { return Call<N::PromptCompleted, bool>(p, 0); }

// Names, character, scenarios
inline Hash HashOf(const char* name) { return Call<N::HashOf, Hash>(name); }
inline Ped PlayerPed() { return Call<N::PlayerPed, Ped>(); }
inline int32_t PlayerId() { return Call<N::PlayerId, int32_t>(); } // the player, not the character
inline bool PedUsesScenario(Ped ped, Hash scenario) { return Call<N::PedUsesScenario, bool>(ped, scenario); }
inline bool PedUsesAnyScenario(Ped ped) { return Call<N::PedUsesAnyScenario, bool>(ped); }
inline bool PedLeavingScenario(Ped ped) { return Call<N::PedLeavingScenario, bool>(ped, true); }

// Controls (always control pad 0)
inline bool ControlJustReleased(Hash control) { return Call<N::ControlJustReleased, bool>(0, control); }
inline bool ControlJustPressed(Hash control) { return Call<N::ControlJustPressed, bool>(0, control); }
inline void DisableControl(Hash control) { Call<N::DisableControl>(0, control, true); }
inline bool UsingKeyboardMouse() { return Call<N::UsingKeyboardMouse, bool>(0); }

// Time and chance
inline int32_t GameTimer() { return Call<N::GameTimer, int32_t>(); }
inline int32_t ClockHours() { return Call<N::ClockHours, int32_t>(); }
inline void AddClockTime() { Call<N::AddClockTime>(0, 0, 30); }
inline int32_t RandomInt() { return Call<N::RandomInt, int32_t>(0, 3); }

// Screen and tasks
inline void ScreenFadeOut(int32_t ms) { Call<N::ScreenFadeOut>(ms); }
inline void ScreenFadeIn(int32_t ms) { Call<N::ScreenFadeIn>(ms); }
inline void ClearTasksNow(Ped ped) { Call<N::ClearTasksNow>(ped, true, true); }
inline void ClearTasks(Ped ped) { Call<N::ClearTasks>(ped, true, true); }

// Place
inline Vector3 EntityCoords(Entity e) { return Call<N::EntityCoords, Vector3>(e, true, false); }
inline float EntityHeading(Entity e) { return Call<N::EntityHeading, float>(e); }
inline float Distance3(Vector3 a, Vector3 b) { return Call<N::Distance3, float>(a.x, a.y, a.z, b.x, b.y, b.z); }

// Cores
inline int32_t CoreValue(Ped ped) { return Call<N::CoreValue, int32_t>(ped, 1); }
inline void SetCoreValue(Ped ped, int32_t core, int32_t value) { Call<N::SetCoreValue>(ped, core, value); }
inline void CoreOverpower(Ped ped, int32_t core, float amount) { Call<N::CoreOverpower>(ped, core, amount, true); }
inline void RestoreStamina(Ped ped) { Call<N::RestoreStamina>(ped, 100.0f); }

// Screen effect of the sleeps
inline void PostFxPlay() { Call<N::PostFxPlay>("PhotoMode_FilterGame10"); }
inline void PostFxStop() { Call<N::PostFxStop>("PhotoMode_FilterGame10"); }

// Scenario points
inline int32_t CreateScenarioPoint(Hash scenario, Vector3 at, float heading) {
    return Call<N::CreateScenarioPoint, int32_t>(scenario, at.x, at.y, at.z, heading, 0, int64_t{-1}, 1);
}
inline void UseScenarioPoint(Ped ped, int32_t point, bool flag) {
    Call<N::UseScenarioPoint>(ped, point, 0, -1, flag, 0, 0, flag, -1082130432.0f, flag);
}

// Camera
inline void CamOrbitRange(float nearest, float farthest) { Call<N::CamOrbitRange>(nearest, farthest); }
// The game's own; the piano camera calls it with 1 in every frame of piano mode.
inline void PianoCameraHint() { Call<N::PianoCameraHint>(1); }

// The game's own; a non-zero answer is read as a second sign of leaning.
inline bool PedLeanSign(Ped ped) { return Call<N::PedLeanSign, bool>(ped); }
// The game's own; above 0 while the script of that name hash runs.
inline int32_t ScriptRunCount(Hash script) { return Call<N::ScriptRunCount, int32_t>(script); }

// Weapon
inline Entity HeldWeaponEntity(Ped ped) { return Call<N::HeldWeaponEntity, Entity>(ped, 0); }
inline Entity EntityAsObject(Entity e) { return Call<N::EntityAsObject, Entity>(e); }
inline void SetWeaponWear(Entity weapon) { Call<N::SetWeaponWear>(weapon, 0.0f); }
inline void CurrentWeaponHash(Ped ped, uint32_t* held) { Call<N::CurrentWeaponHash>(ped, held, true, 0, true); }
inline void HolsterWeapon(Ped ped) { Call<N::HolsterWeapon>(ped, 0, true); }

// Cleaning the character
inline void WipeDamageDecals(Ped ped) { Call<N::WipeDamageDecals>(ped, 10, "ALL"); }
inline void WipeDecorations(Ped ped) { Call<N::WipeDecorations>(ped); }
inline void WipeDirt(Ped ped) { Call<N::WipeDirt>(ped); }

inline bool WearsClothingCategory(Ped ped, Hash category) { return Call<N::WearsClothingCategory, bool>(ped, category); }

// Combat and audio
inline int32_t CombatSignal(int32_t player) { return Call<N::CombatSignal, int32_t>(player); }
inline bool PedInCombat(Ped ped) { return Call<N::PedInCombat, bool>(ped, 0); }
inline void SetAudioFlag(bool on) { Call<N::SetAudioFlag>("OpenWorldMusicDisabled", on); }

// Horses
inline Entity PlayerHorse(int32_t player) { return Call<N::PlayerHorse, Entity>(player); }
inline Entity PedMount(Ped ped) { return Call<N::PedMount, Entity>(ped); }
inline int32_t AttributePoints(Entity e) { return Call<N::AttributePoints, int32_t>(e, 16); }
inline void SetAttributePoints(Entity e) { Call<N::SetAttributePoints>(e, 16, 770); }

// The game's own settings: its language, 0 (en-US) to 12 (zh-CN) as the rows of kLanguageCodes
inline int32_t GetCurrentLanguage() { return Call<N::GetCurrentLanguage, int32_t>(); }

// clang-format on

} // namespace orv
