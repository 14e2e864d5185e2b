/*
 * Answers native calls from one game model held in this file as static state. A call reaches
 * AnswerFromModel as a hash and raw 64-bit words; the switch picks the case, small readers decode
 * the words, and the case may change the model, write an answer to r, or both. Prompts and
 * scenario points sit in lists and are known to callers by handle, a list index plus a fixed base.
 * Pressed, released and disabled controls count for one frame: they must be in the model before
 * the calls that ask about them, and EndModelFrame drops them.
 */
#include "model.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace sim {

static Model model;

Model& TheModel() { return model; }
// Assigns into the same object, so a reference from TheModel stays good, but pointers to prompts
// or texts inside the old contents must not be kept across it.
void ResetModel() { model = Model{}; }

// The name must not be null; callers here put "" in its place, which hashes to 0. Worked through,
// "a" and "A" both give 0xCA2E9442.
uint32_t Joaat(const char* name) {
    uint32_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        unsigned c = *p;
        // Only ASCII capitals are folded. Bytes from 0x80 up enter the hash as they are, and being
        // read as unsigned they are not sign-extended.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
        h += c;
        h += h << 10;
        h ^= h >> 6;
    }
    h += h << 3;
    h ^= h >> 11;
    h += h << 15;
    return h;
}

bool Contains(const std::vector<uint32_t>& v, uint32_t x) {
    for (uint32_t e : v)
        if (e == x) return true;
    return false;
}

// The subtraction is done in 64 bits so that a very low handle cannot overflow; an unknown handle
// gives null, which the callers test.
PromptState* FindPrompt(int32_t handle) {
    int64_t i = int64_t{handle} - firstPrompt;
    if (i < 0 || i >= static_cast<int64_t>(model.prompts.size())) return nullptr;
    return &model.prompts[static_cast<size_t>(i)];
}

// An entity without an entry reads 0, the same as one set to 0.
int32_t AttributeOf(int32_t entity) {
    for (const Attribute& a : model.attributes)
        if (a.entity == entity) return a.points;
    return 0;
}

// Overwriting in place keeps one entry per entity, which lets AttributeOf stop at its first match.
void SetAttribute(int32_t entity, int32_t points) {
    for (Attribute& a : model.attributes)
        if (a.entity == entity) {
            a.points = points;
            return;
        }
    model.attributes.push_back({entity, points});
}

// Stepping the frame number is what lets a prompt shown in this frame complete in the next. The
// timer is added as unsigned, so it wraps past the largest int32 instead of overflowing a signed
// value.
void EndModelFrame(int32_t frameMs) {
    model.pressed.clear();
    model.released.clear();
    model.disabled.clear();
    ++model.frame;
    model.gameTimer =
        static_cast<int32_t>(static_cast<uint32_t>(model.gameTimer) + static_cast<uint32_t>(frameMs));
}

namespace {

// Takes the low 32 bits only and keeps their sign: 0xFFFFFFFF reads as -1 whatever the upper half
// holds.
int32_t I(const Call& c, int i) { return static_cast<int32_t>(static_cast<uint32_t>(c.words[i])); }
uint32_t U(const Call& c, int i) { return static_cast<uint32_t>(c.words[i]); }
// The bits are reinterpreted, not converted: 0x3F800000 reads as 1.0.
float F(const Call& c, int i) { return std::bit_cast<float>(static_cast<uint32_t>(c.words[i])); }
// The word is used as an address in this process, so the caller's string must still be alive
// during the call.
const char* S(const Call& c, int i) {
    return reinterpret_cast<const char*>(static_cast<uintptr_t>(c.words[i]));
}

// The game leaves junk above the 32 bits it answers, so a reader that takes more than it should shows.
constexpr uint64_t junk = 0xA5A5A5A500000000ull;

// The cast to unsigned comes before the widening; without it a negative answer would sign-extend
// over the junk half. -1 is written as 0xA5A5A5A5FFFFFFFF.
void PutInt(uint64_t* r, int32_t v) { r[0] = junk | static_cast<uint32_t>(v); }
void PutFloat(uint64_t* r, float v) { r[0] = junk | std::bit_cast<uint32_t>(v); }
// Each component fills a 64-bit word of its own, so r needs room for three.
void PutVector(uint64_t* r, float x, float y, float z) {
    r[0] = junk | std::bit_cast<uint32_t>(x);
    r[1] = junk | std::bit_cast<uint32_t>(y);
    r[2] = junk | std::bit_cast<uint32_t>(z);
}

// Order within a frame matters: a control disabled after this was asked has already answered as
// pressed.
bool Pressed(uint32_t control) {
    return Contains(model.pressed, control) && !Contains(model.disabled, control);
}
// A press lands on what the player saw: a prompt brought on screen in this frame cannot have been
// pressed yet, so one press never runs down a chain of menus.
void SetShown(PromptState& p, bool enabled, bool visible) {
    // Stamps only the change from hidden to shown, and so must run before the flags are
    // overwritten. Showing a visible prompt again leaves the stamp alone; if it did not, a prompt
    // refreshed each frame could never complete.
    if (enabled && visible && !(p.enabled && p.visible)) p.shownInFrame = model.frame;
    p.enabled = enabled;
    p.visible = visible;
}

bool Released(uint32_t control) {
    return Contains(model.released, control) && !Contains(model.disabled, control);
}

// The same starting state gives the same sequence, which keeps runs repeatable. The state must not
// be 0, since the shifts and xors would then yield 0 for ever.
uint32_t NextRandom() {
    uint32_t x = model.rng;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    model.rng = x;
    return x;
}

} // namespace

void AnswerFromModel(void*, const Call& c, uint64_t* r) {
    Model& m = model;
    // True when the first word is the character's handle. Cases that test it answer zero for other
    // handles or leave the model alone.
    bool me = c.count > 0 && I(c, 0) == m.player;
    switch (c.hash) {
    case 0x04F97DE45A519419: { // PromptRegisterBegin
        m.prompts.push_back(PromptState{});
        m.prompts.back().registering = true;
        // The size is read after the push, so the first prompt gets firstPrompt itself.
        PutInt(r, firstPrompt + static_cast<int32_t>(m.prompts.size()) - 1);
        break;
    }
    case 0xB5352B7494A08258:
        if (PromptState* p = FindPrompt(I(c, 0))) p->control = U(c, 1);
        break;
    case 0xFA925AC00EB830B9: // LiteralString
        m.texts.emplace_back(S(c, 2) ? S(c, 2) : "");
        // Written whole, without junk, because a pointer needs all 64 bits.
        r[0] = reinterpret_cast<uintptr_t>(m.texts.back().c_str());
        break;
    case 0x5DD02A8318420DD7: // PromptSetText takes only a game text the model made
        // The match is by address: equal characters stored elsewhere leave the label unchanged.
        if (PromptState* p = FindPrompt(I(c, 0)))
            for (const std::string& t : m.texts)
                if (reinterpret_cast<uintptr_t>(t.c_str()) == c.words[1]) p->label = t;
        break;
    case 0xCC6656799977741B:
        if (PromptState* p = FindPrompt(I(c, 0))) p->standardMode = I(c, 1) != 0;
        break;
    case 0xF7AA2696A22AD8B9:
        if (PromptState* p = FindPrompt(I(c, 0))) {
            p->registering = false;
            p->registered = true;
        }
        break;
    case 0xCA24F528D0D16289:
        if (PromptState* p = FindPrompt(I(c, 0))) p->priority = I(c, 1);
        break;
    case 0x8A0FB4D03A630D21:
        // Passes the other flag as it stands, so whichever of the enable and visible calls comes
        // second sets the stamp.
        if (PromptState* p = FindPrompt(I(c, 0))) SetShown(*p, I(c, 1) != 0, p->visible);
        break;
    case 0x71215ACCFDE075EE:
        if (PromptState* p = FindPrompt(I(c, 0))) SetShown(*p, p->enabled, I(c, 1) != 0);
        break;
    case 0xC92AC953F0A982AE: { // PromptCompleted: on screen before this frame, still so, and pressed
        PromptState* p = FindPrompt(I(c, 0));
        // Asking uses nothing up: a second question in the same frame, or another shown prompt on
        // the same control, answers yes to the same press.
        PutInt(r, p && p->registered && p->enabled && p->visible && p->shownInFrame != m.frame &&
                      Pressed(p->control));
        break;
    }
    case 0xFD340785ADF8CFB7:
        PutInt(r, static_cast<int32_t>(Joaat(S(c, 0) ? S(c, 0) : "")));
        break;
    case 0x096275889B8E0EE0:
        PutInt(r, m.player);
        break;
    case 0x217E9DC48139933D: // PlayerId
        PutInt(r, m.playerId);
        break;
    case 0x34D6AC1157C8226C:
        // The test for 0 keeps a question about scenario 0 from matching a character that uses
        // none.
        PutInt(r, me && m.scenario != 0 && m.scenario == U(c, 1));
        break;
    case 0x57AB4A3080F85143:
        PutInt(r, me && m.scenario != 0);
        break;
    case 0x0C3CB2E600C8977D:
        PutInt(r, me && m.leaving);
        break;
    case 0x50F940259D3841E6:
        PutInt(r, Released(U(c, 1)));
        break;
    case 0x580417101DDB492F:
        PutInt(r, Pressed(U(c, 1)));
        break;
    case 0xFE99B66D079CF6BC:
        if (!Contains(m.disabled, U(c, 1))) m.disabled.push_back(U(c, 1));
        break;
    case 0xA571D46727E2B718:
        PutInt(r, m.keyboardMouse);
        break;
    case 0x4F67E8ECA7D3F667:
        PutInt(r, m.gameTimer);
        break;
    case 0xC82CF208C2B19199:
        PutInt(r, m.clockSeconds / 3600);
        break;
    case 0xAB7C251C7701D336: {
        if (m.clockHeld) break;
        int64_t s = int64_t{m.clockSeconds} + int64_t{I(c, 0)} * 3600 + int64_t{I(c, 1)} * 60 + I(c, 2);
        // The second modulo brings negative times back into the day: 00:30 less one hour is -1800,
        // which becomes 84600, or 23:30. Going forward, 23:00 plus two hours is 90000, which
        // becomes 3600.
        m.clockSeconds = static_cast<int32_t>(((s % 86400) + 86400) % 86400);
        break;
    }
    case 0xD53343AA4FB7DD28: {
        int32_t lo = I(c, 0), hi = I(c, 1);
        // The upper bound is left out: 3 and 6 give 3, 4 or 5. An empty or reversed range gets
        // span 1, which answers lo and avoids a modulo by zero.
        uint32_t span = hi > lo ? static_cast<uint32_t>(hi - lo) : 1u;
        PutInt(r, lo + static_cast<int32_t>(NextRandom() % span));
        break;
    }
    case 0x40C719A5E410B9E4:
        m.fadedOut = true;
        break;
    case 0x6A053CF596F67DF7:
        m.fadedOut = false;
        break;
    case 0xAAA34F8A7CB32098: // ClearTasksNow
    case 0xE1EF3C1216AFF2CD: // ClearTasks
        if (me) {
            m.scenario = 0;
            m.leaving = false;
            ++m.taskClears;
        }
        break;
    case 0xA86D5F069399F44D:
        if (me)
            PutVector(r, m.x, m.y, m.z);
        else
            PutVector(r, 0, 0, 0);
        break;
    case 0xC230DD956E2F5507:
        PutFloat(r, me ? m.heading : 0.0f);
        break;
    case 0x2A488C176D52CCA5: {
        float dx = F(c, 0) - F(c, 3), dy = F(c, 1) - F(c, 4), dz = F(c, 2) - F(c, 5);
        PutFloat(r, std::sqrt(dx * dx + dy * dy + dz * dz));
        break;
    }
    case 0x36731AC041289BB1: {
        int32_t core = I(c, 1);
        PutInt(r, me && core >= 0 && core < 3 ? m.cores[core] : 0);
        break;
    }
    case 0xC6258F41D86676E0: {
        int32_t core = I(c, 1);
        if (me && core >= 0 && core < 3) m.cores[core] = I(c, 2);
        break;
    }
    case 0x4AF5A4C7B9157D14: {
        int32_t core = I(c, 1);
        if (me && core >= 0 && core < 3) m.overpower[core] += F(c, 2);
        break;
    }
    case 0x675680D089BFA21F:
        if (me) ++m.staminaRestores;
        break;
    case 0x4102732DF6B4005F:
        m.postFx = true;
        break;
    case 0xB4FD7446BAB2F394:
        m.postFx = false;
        break;
    case 0x94B745CE41DB58A1:
        m.points.push_back({U(c, 0), F(c, 1), F(c, 2), F(c, 3), F(c, 4)});
        PutInt(r, firstPoint + static_cast<int32_t>(m.points.size()) - 1);
        break;
    case 0xCCDAE6324B6A821C: { // UseScenarioPoint seats the character at the point
        int64_t i = int64_t{I(c, 1)} - firstPoint;
        // A handle outside the list changes nothing.
        if (me && i >= 0 && i < static_cast<int64_t>(m.points.size())) {
            const ScenarioPoint& p = m.points[static_cast<size_t>(i)];
            m.scenario = p.scenario;
            m.x = p.x;
            m.y = p.y;
            m.z = p.z;
            m.heading = p.heading;
        }
        break;
    }
    case 0x2126C740A4AC370B:
        m.orbitNear = F(c, 0);
        m.orbitFar = F(c, 1);
        break;
    case 0x71D71E08A7ED5BD7:
        break;
    case 0x84D0BF2B21862059:
        PutInt(r, me && m.leanSign);
        break;
    case 0x8E34C953364A76DD:
        PutInt(r, U(c, 0) == Joaat("shop_pearson") ? m.shopValue : 0);
        break;
    case 0x3B390A939AF0B5FC:
        PutInt(r, me ? m.weaponEntity : 0);
        break;
    case 0x280BBE5601EAA983:
        PutInt(r, I(c, 0) != 0 ? I(c, 0) + 1000 : 0);
        break;
    case 0xA7A57E89E965D839:
        // Undoes the offset of 1000 that the case above adds. Without the test for 0, handle 1000
        // would match while no weapon is in hand.
        if (m.weaponEntity != 0 && I(c, 0) == m.weaponEntity + 1000) m.weaponWear = F(c, 1);
        break;
    case 0x523C79AEEFCC4A2A:
        if (me) ++m.decalWipes;
        break;
    case 0x0E5173C163976E38:
        if (me) ++m.decorationWipes;
        break;
    case 0x6585D955A68452A5:
        if (me) ++m.dirtWipes;
        break;
    case 0x3A87E44BB9A01D54: { // CurrentWeaponHash writes the held item through its out variable
        auto* out = reinterpret_cast<unsigned char*>(static_cast<uintptr_t>(c.words[1]));
        uint32_t held = me ? m.heldItem : 0;
        // Writes exactly four bytes, and memcpy asks no alignment of the caller's variable.
        if (out) std::memcpy(out, &held, 4);
        PutInt(r, me);
        break;
    }
    case 0xFCCC886EDE3C63EC:
        if (me) m.heldItem = Joaat("WEAPON_UNARMED");
        break;
    case 0xFB4891BD7578CDC1:
        PutInt(r, me && Contains(m.worn, U(c, 1)));
        break;
    case 0xABC532F9098BFD9D: // CombatSignal asks of the player, not the character
        PutInt(r, c.count > 0 && I(c, 0) == m.playerId ? m.combatSignal : 0);
        break;
    case 0x4859F1FC66A6278E:
        PutInt(r, me && m.inCombat);
        break;
    case 0xB9EFD5C25018725A:
        if (S(c, 0) && std::strcmp(S(c, 0), "OpenWorldMusicDisabled") == 0) m.musicDisabled = I(c, 1) != 0;
        break;
    case 0xB48050D326E9A2F3: // PlayerHorse, likewise
        PutInt(r, c.count > 0 && I(c, 0) == m.playerId ? m.saddleHorse : 0);
        break;
    case 0xE7E11B8DCBED1058:
        PutInt(r, me ? m.mount : 0);
        break;
    case 0x219DA04BAA9CB065:
        // Only index 16 is kept; other indices read 0 here and are dropped by the setter below.
        PutInt(r, I(c, 1) == 16 ? AttributeOf(I(c, 0)) : 0);
        break;
    case 0x09A59688C26D88DF:
        if (I(c, 1) == 16) SetAttribute(I(c, 0), I(c, 2));
        break;
    default:
        break;
    }
}

} // namespace sim
