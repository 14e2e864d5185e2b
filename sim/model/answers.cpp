// The game model's answer to each native of the table: what the world says, and what a call changes
// in it. Rules are fixed and simple (see model.h); a native without a case answers zeros, which
// model/usual_answers.h marks as the game's usual answer.
#include <bit>
#include <cmath>
#include <cstring>

#include "host/native_table.h"
#include "model/model.h"

namespace sim {

namespace {

// The upper half of the word is ignored, so whatever a caller leaves there does not change the
// argument.
int32_t I(const Call& c, int i) { return static_cast<int32_t>(static_cast<uint32_t>(c.words[i])); }
uint32_t U(const Call& c, int i) { return static_cast<uint32_t>(c.words[i]); }
// A float argument travels as its bit pattern in the low half, so a numeric cast here would give a
// wrong value.
float F(const Call& c, int i) { return std::bit_cast<float>(static_cast<uint32_t>(c.words[i])); }
// May return null; the cases that read text test for it before use.
const char* S(const Call& c, int i) {
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(c.words[i]));
}

// The game leaves junk above the 32 bits it answers, so a reader that takes more than it should shows.
constexpr uint64_t junk = 0xA5A5A5A500000000ull;

// Yes-or-no answers come through here too, as 1 or 0 below the junk, so a reader that tests all 64
// bits sees true for both.
void PutInt(uint64_t* r, int32_t v) { r[0] = junk | static_cast<uint32_t>(v); }
void PutFloat(uint64_t* r, float v) { r[0] = junk | std::bit_cast<uint32_t>(v); }
// Uses the first three words of the result area, 24 of its 32 bytes.
void PutVector(uint64_t* r, float x, float y, float z) {
    r[0] = junk | std::bit_cast<uint32_t>(x);
    r[1] = junk | std::bit_cast<uint32_t>(y);
    r[2] = junk | std::bit_cast<uint32_t>(z);
}

// Disabling wins over pressing, whichever was recorded first, until the frame ends and both lists
// are emptied.
bool Pressed(const Model& m, uint32_t control) {
    return Contains(m.pressed, control) && !Contains(m.disabled, control);
}
// A press lands on what the player saw: a prompt brought on screen in this frame cannot have been
// pressed yet, so one press never runs down a chain of menus.
void SetShown(const Model& m, PromptState& p, bool enabled, bool visible) {
    // Compares the old flags with the new ones, so it has to come before the two assignments.
    // Hiding a prompt and showing it again within one frame stamps it anew, and it then has to
    // wait for the next frame.
    if (enabled && visible && !(p.enabled && p.visible)) p.shownInFrame = m.frame;
    p.enabled = enabled;
    p.visible = visible;
}

bool Released(const Model& m, uint32_t control) {
    return Contains(m.released, control) && !Contains(m.disabled, control);
}

// Advances the generator kept in the model, so two models with equal state draw equal numbers. A
// state of 0 would stay 0; the model starts from a non-zero one.
uint32_t NextRandom(Model& m) {
    uint32_t x = m.rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m.rng = x;
    return x;
}

} // namespace

// The return value says whether the native has a case, not whether r was written: setters return
// true and leave r untouched. The case labels are constants, so two natives with the same hash
// would not compile.
bool ModelAnswer(Model& m, const Call& c, uint64_t* r) {
    using orv::native::N;
    // The count is tested first because unpushed words are 0 and must not pass for a handle.
    bool me = c.count > 0 && I(c, 0) == m.player;
    switch (c.hash) {
    case NativeHash(N::PromptRegisterBegin): {
        m.prompts.push_back(PromptState{});
        m.prompts.back().registering = true;
        // Handles follow the order of registration: the first prompt is 101, the second 102. No
        // case removes a prompt, so a handle keeps its meaning for the life of the model.
        PutInt(r, firstPrompt + static_cast<int32_t>(m.prompts.size()) - 1);
        break;
    }
    case NativeHash(N::PromptSetControl):
        if (PromptState* p = FindPrompt(m, I(c, 0))) p->control = U(c, 1);
        break;
    case NativeHash(N::LiteralString):
        m.texts.emplace_back(S(c, 2) ? S(c, 2) : "");
        // The deque does not move its strings when it grows at the end, so addresses handed out
        // earlier stay good. PromptSetText relies on that when it looks a text up by address.
        r[0] = reinterpret_cast<uintptr_t>(m.texts.back().c_str());
        break;
    case NativeHash(N::PromptSetText): // takes only a game text the model made
        if (PromptState* p = FindPrompt(m, I(c, 0)))
            for (const std::string& t : m.texts)
                if (reinterpret_cast<uintptr_t>(t.c_str()) == c.words[1]) p->label = t;
        break;
    case NativeHash(N::PromptSetStandardMode):
        if (PromptState* p = FindPrompt(m, I(c, 0))) p->standardMode = I(c, 1) != 0;
        break;
    case NativeHash(N::PromptRegisterEnd):
        if (PromptState* p = FindPrompt(m, I(c, 0))) {
            // Until this call PromptCompleted answers 0 for the prompt, even if it is enabled and
            // visible.
            p->registering = false;
            p->registered = true;
        }
        break;
    case NativeHash(N::PromptSetPriority):
        if (PromptState* p = FindPrompt(m, I(c, 0))) p->priority = I(c, 1);
        break;
    case NativeHash(N::PromptSetEnabled):
        if (PromptState* p = FindPrompt(m, I(c, 0))) SetShown(m, *p, I(c, 1) != 0, p->visible);
        break;
    case NativeHash(N::PromptSetVisible):
        if (PromptState* p = FindPrompt(m, I(c, 0))) SetShown(m, *p, p->enabled, I(c, 1) != 0);
        break;
    case NativeHash(N::PromptCompleted): { // on screen before this frame, still so, and pressed
        PromptState* p = FindPrompt(m, I(c, 0));
        // A prompt shown in frame 7 can first complete in frame 8. The press is only read, so it
        // stays available to other questions in the same frame.
        PutInt(r, p && p->registered && p->enabled && p->visible && p->shownInFrame != m.frame &&
                      Pressed(m, p->control));
        break;
    }
    case NativeHash(N::HashOf):
        // The hash keeps its bits through the signed cast, so it may read as negative. Null counts
        // as the empty text.
        PutInt(r, static_cast<int32_t>(Joaat(S(c, 0) ? S(c, 0) : "")));
        break;
    case NativeHash(N::PlayerPed):
        PutInt(r, m.player);
        break;
    case NativeHash(N::PlayerId):
        PutInt(r, m.playerId);
        break;
    case NativeHash(N::PedUsesScenario):
        PutInt(r, me && m.scenario != 0 && m.scenario == U(c, 1));
        break;
    case NativeHash(N::PedUsesAnyScenario):
        PutInt(r, me && m.scenario != 0);
        break;
    case NativeHash(N::PedLeavingScenario):
        PutInt(r, me && m.leaving);
        break;
    case NativeHash(N::ControlJustReleased):
        PutInt(r, Released(m, U(c, 1)));
        break;
    case NativeHash(N::ControlJustPressed):
        PutInt(r, Pressed(m, U(c, 1)));
        break;
    case NativeHash(N::DisableControl):
        // The check keeps one entry per control when a caller disables it again within the frame.
        if (!Contains(m.disabled, U(c, 1))) m.disabled.push_back(U(c, 1));
        break;
    case NativeHash(N::UsingKeyboardMouse):
        PutInt(r, m.keyboardMouse);
        break;
    case NativeHash(N::GameTimer):
        PutInt(r, m.gameTimer);
        break;
    case NativeHash(N::ClockHours):
        PutInt(r, m.clockSeconds / 3600);
        break;
    case NativeHash(N::AddClockTime): {
        // While the clock is held the added time is lost, not saved up for later.
        if (m.clockHeld) break;
        // Widened to 64 bits before multiplying, so large hour or minute counts do not overflow.
        int64_t s = int64_t{m.clockSeconds} + int64_t{I(c, 0)} * 3600 + int64_t{I(c, 1)} * 60 + I(c, 2);
        m.clockSeconds = static_cast<int32_t>(((s % 86400) + 86400) % 86400);
        break;
    }
    case NativeHash(N::RandomInt): {
        int32_t lo = I(c, 0), hi = I(c, 1);
        uint32_t span = hi > lo ? static_cast<uint32_t>(hi - lo) : 1u;
        // The generator steps even when the range allows a single value, so each call moves the
        // sequence on by one.
        PutInt(r, lo + static_cast<int32_t>(NextRandom(m) % span));
        break;
    }
    case NativeHash(N::ScreenFadeOut):
        m.fadedOut = true;
        break;
    case NativeHash(N::ScreenFadeIn):
        m.fadedOut = false;
        break;
    case NativeHash(N::ClearTasksNow):
    case NativeHash(N::ClearTasks):
        // Both natives act at once and alike. The character keeps its place and heading; only the
        // scenario state goes.
        if (me) {
            m.scenario = 0;
            m.leaving = false;
            ++m.taskClears;
        }
        break;
    case NativeHash(N::EntityCoords):
        if (me)
            PutVector(r, m.x, m.y, m.z);
        else
            PutVector(r, 0, 0, 0);
        break;
    case NativeHash(N::EntityHeading):
        PutFloat(r, me ? m.heading : 0.0f);
        break;
    case NativeHash(N::Distance3): {
        float dx = F(c, 0) - F(c, 3), dy = F(c, 1) - F(c, 4), dz = F(c, 2) - F(c, 5);
        PutFloat(r, std::sqrt(dx * dx + dy * dy + dz * dz));
        break;
    }
    case NativeHash(N::CoreValue): {
        int32_t core = I(c, 1);
        PutInt(r, me && core >= 0 && core < 3 ? m.cores[core] : 0);
        break;
    }
    case NativeHash(N::SetCoreValue): {
        int32_t core = I(c, 1);
        // The value is stored without clamping and read back as given; only the core index is
        // limited, to 0, 1 or 2.
        if (me && core >= 0 && core < 3) m.cores[core] = I(c, 2);
        break;
    }
    case NativeHash(N::CoreOverpower): {
        int32_t core = I(c, 1);
        // Adds to what earlier calls gave, whereas SetCoreValue replaces.
        if (me && core >= 0 && core < 3) m.overpower[core] += F(c, 2);
        break;
    }
    case NativeHash(N::RestoreStamina):
        if (me) ++m.staminaRestores;
        break;
    case NativeHash(N::PostFxPlay):
        m.postFx = true;
        break;
    case NativeHash(N::PostFxStop):
        m.postFx = false;
        break;
    case NativeHash(N::CreateScenarioPoint):
        m.points.push_back({U(c, 0), F(c, 1), F(c, 2), F(c, 3), F(c, 4)});
        // The first point gets handle 501, and points are not removed, so later calls can use it
        // again.
        PutInt(r, firstPoint + static_cast<int32_t>(m.points.size()) - 1);
        break;
    case NativeHash(N::UseScenarioPoint): { // seats the character at the point
        // Computed in 64 bits so that an extreme handle cannot overflow before the range test.
        int64_t i = int64_t{I(c, 1)} - firstPoint;
        if (me && i >= 0 && i < static_cast<int64_t>(m.points.size())) {
            UsePoint(m, m.points[static_cast<size_t>(i)]);
        }
        break;
    }
    case NativeHash(N::CamOrbitRange):
        m.orbitNear = F(c, 0);
        m.orbitFar = F(c, 1);
        break;
    case NativeHash(N::PedLeanSign):
        PutInt(r, me && m.leanSign);
        break;
    case NativeHash(N::ScriptRunCount):
        PutInt(r, U(c, 0) == Joaat("shop_pearson") ? m.shopValue : 0);
        break;
    case NativeHash(N::HeldWeaponEntity):
        PutInt(r, me ? m.weaponEntity : 0);
        break;
    case NativeHash(N::EntityAsObject):
        // An object handle is the entity plus 1000, so entity 40 becomes 1040. 0 stays 0, so that
        // no weapon gives no object.
        PutInt(r, I(c, 0) != 0 ? I(c, 0) + 1000 : 0);
        break;
    case NativeHash(N::SetWeaponWear):
        // Wear reaches the weapon only through the handle EntityAsObject gives for it; the bare
        // entity number does not match.
        if (m.weaponEntity != 0 && I(c, 0) == m.weaponEntity + 1000) m.weaponWear = F(c, 1);
        break;
    case NativeHash(N::WipeDamageDecals):
        if (me) ++m.decalWipes;
        break;
    case NativeHash(N::WipeDecorations):
        if (me) ++m.decorationWipes;
        break;
    case NativeHash(N::WipeDirt):
        if (me) ++m.dirtWipes;
        break;
    case NativeHash(N::CurrentWeaponHash): { // writes the held item through its out variable
        auto* out = reinterpret_cast<unsigned char*>(static_cast<uintptr_t>(c.words[1]));
        // For another character 0 is written, so the caller's variable does not keep an old item.
        uint32_t held = me ? m.heldItem : 0;
        if (out) std::memcpy(out, &held, 4);
        PutInt(r, me);
        break;
    }
    case NativeHash(N::HolsterWeapon):
        // Changes the held item only; the weapon entity stays as it was.
        if (me) m.heldItem = Joaat(kEmptyHands);
        break;
    case NativeHash(N::WearsClothingCategory):
        PutInt(r, me && Contains(m.worn, U(c, 1)));
        break;
    case NativeHash(N::CombatSignal): // asks of the player, not the character
        // The player's number starts at 0, the value of an unpushed word, so without the count
        // test a call with no arguments would match.
        PutInt(r, c.count > 0 && I(c, 0) == m.playerId ? m.combatSignal : 0);
        break;
    case NativeHash(N::PedInCombat):
        PutInt(r, me && m.inCombat);
        break;
    case NativeHash(N::SetAudioFlag):
        // The flag name is compared exactly, case included, and other flags are ignored.
        if (S(c, 0) && std::strcmp(S(c, 0), "OpenWorldMusicDisabled") == 0) m.musicDisabled = I(c, 1) != 0;
        break;
    case NativeHash(N::PlayerHorse): // likewise
        PutInt(r, c.count > 0 && I(c, 0) == m.playerId ? m.saddleHorse : 0);
        break;
    case NativeHash(N::PedMount):
        PutInt(r, me ? m.mount : 0);
        break;
    case NativeHash(N::AttributePoints):
        PutInt(r, I(c, 1) == 16 ? AttributeOf(m, I(c, 0)) : 0);
        break;
    case NativeHash(N::SetAttributePoints):
        if (I(c, 1) == 16) SetAttribute(m, I(c, 0), I(c, 2));
        break;
    case NativeHash(N::GetCurrentLanguage):
        PutInt(r, m.language);
        break;
    default:
        // Tells the caller that r holds nothing from the model.
        return false;
    }
    return true;
}

// The host passes self back untyped; it must point to a live Model, since the cast checks nothing.
// The result of ModelAnswer is dropped, so an unknown native leaves r as the caller set it.
void AnswerFromModel(void* self, const Call& c, uint64_t* r) {
    ModelAnswer(*static_cast<Model*>(self), c, r);
}

} // namespace sim
