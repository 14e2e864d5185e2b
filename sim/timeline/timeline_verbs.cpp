/*
 * Judges each session line against a mirrored world, words the note for a line that would change
 * nothing, and then applies the line to that mirror. NoteOfVerb compares first and writes second,
 * because after the write the old value is gone. MirrorCall feeds the plug-in's own calls into the
 * same state, and MirrorFrameEnd moves its timers on, so a later line is measured against what
 * stands at its frame. All three work on one WorldMirror, so lines, calls and frame ends have to
 * reach it in the order they happened.
 */
#include "timeline/timeline_verbs.h"

#include <algorithm>
#include <bit>

#include "config/languages.h"
#include "host/native_table.h"
#include "sessions/words.h"
#include "text/letters.h"

namespace sim {

namespace {

using record::Int;

std::string Upper(std::string s) {
    for (char& c : s) c = orv::UpperAscii(c);
    return s;
}

// The word "none" maps to 0, the value MirrorCall leaves in the scenario field when tasks are
// cleared, so "scenario none" after such a call counts as no change.
uint32_t HashOf(const std::string& w) { return w == "none" ? 0 : words::HashOrName(w); }

// A word that is no integer reads as false, and any integer but 0 as true.
bool Flag(const std::string& w) {
    long long v = 0;
    return words::Integer(w, v) && v != 0;
}

// The parsed double is narrowed to float before comparing: 0.1 as a double differs from 0.1f, so
// without the cast a repeated "0.1" would look like a change. Text that doesn't parse matches
// nothing.
bool SameFloat(const std::string& w, float now) {
    double v = 0;
    return words::Number(w, v) && static_cast<float>(v) == now;
}

// Compared at full width, without narrowing, so 4294967296 does not pass for 0.
bool SameInt(const std::string& w, int64_t now) {
    long long v = 0;
    return words::Integer(w, v) && v == now;
}

std::string Already(const std::string& what) { return what + " already"; }

} // namespace

// `w` must hold at least the verb, since w[0] is read unchecked. An unknown verb or a wrong number
// of words matches no branch, leaves the mirror alone and gives an empty note.
VerbNote NoteOfVerb(WorldMirror& mirror, const std::vector<std::string>& w) {
    Model& m = mirror.model;
    const std::string& verb = w[0];
    const std::string arg = w.size() > 1 ? w[1] : "";
    long long a = 0;
    std::string none; // the note when the line changes nothing
    if (verb == "scenario" && w.size() == 2) {
        // Naming the current scenario again still has an effect while the character is leaving it,
        // because the line also ends the leaving.
        if (HashOf(arg) == m.scenario && !m.leaving)
            none = arg == "none" ? "the character uses no scenario already"
                                 : Already("the character uses " + arg);
        m.scenario = HashOf(arg);
        m.leaving = false;
    } else if (verb == "keyboard" && w.size() == 2) {
        if (Flag(arg) == m.keyboardMouse)
            none = m.keyboardMouse ? "keyboard and mouse are in use already" : "a gamepad is in use already";
        m.keyboardMouse = Flag(arg);
    } else if (verb == "position" && w.size() == 4) {
        if (SameFloat(w[1], m.x) && SameFloat(w[2], m.y) && SameFloat(w[3], m.z))
            none = Already("the character stands at " + w[1] + " " + w[2] + " " + w[3]);
        double v = 0;
        // A coordinate that doesn't parse keeps its old value, while the others are still set.
        m.x = words::Number(w[1], v) ? static_cast<float>(v) : m.x;
        m.y = words::Number(w[2], v) ? static_cast<float>(v) : m.y;
        m.z = words::Number(w[3], v) ? static_cast<float>(v) : m.z;
    } else if (verb == "heading" && w.size() == 2) {
        if (SameFloat(arg, m.heading)) none = Already("the character faces " + arg);
        double v = 0;
        if (words::Number(arg, v)) m.heading = static_cast<float>(v);
    } else if (verb == "held" && w.size() == 2) {
        if (HashOf(arg) == m.heldItem)
            none =
                arg == "none" ? "the character holds nothing already" : Already("the character holds " + arg);
        m.heldItem = HashOf(arg);
    } else if (verb == "weapon" && w.size() == 2) {
        if (SameInt(arg, m.weaponEntity)) none = Already("the weapon in hand is entity " + arg);
        if (words::Integer(arg, a)) m.weaponEntity = static_cast<int32_t>(a);
    } else if ((verb == "wear" || verb == "unwear") && w.size() == 2) {
        const uint32_t category = HashOf(arg);
        // Looked up once before either change, so wearing adds a category only when it is missing
        // and the list gains no duplicates here.
        const bool worn = Contains(m.worn, category);
        if (verb == "wear" && worn) none = Already(arg + " is worn");
        if (verb == "unwear" && !worn) none = arg + " is not worn";
        if (verb == "wear" && !worn) m.worn.push_back(category);
        if (verb == "unwear") m.worn.erase(std::remove(m.worn.begin(), m.worn.end(), category), m.worn.end());
    } else if (verb == "hour" && w.size() == 2 && words::Integer(arg, a)) {
        // The whole clock is compared, not just its hour: "hour 7" means 25200 seconds, so at
        // 07:30 (27000) it still has an effect.
        if (a * 3600 == m.clockSeconds)
            none = Already(std::string("the clock stands at ") + (a < 10 ? "0" : "") + arg + ":00");
        m.clockSeconds = static_cast<int32_t>(a * 3600);
    } else if (verb == "clock" && w.size() == 2) {
        if ((arg == "hold") == m.clockHeld)
            none = m.clockHeld ? "the clock is held already" : "the clock runs already";
        m.clockHeld = arg == "hold";
    } else if (verb == "timer" && w.size() == 2) {
        if (SameInt(arg, m.gameTimer)) none = Already("the game timer is at " + arg);
        if (words::Integer(arg, a)) m.gameTimer = static_cast<int32_t>(a);
    } else if (verb == "tick" && w.size() == 2) {
        // Until a `tick` line has been read, the mirrored count is only a default moved on by
        // frames, so it is not compared.
        if (mirror.tickKnown && SameInt(arg, mirror.tick)) none = Already("the tick count is at " + arg);
        if (words::Integer(arg, a)) mirror.tick = static_cast<uint32_t>(a);
        mirror.tickKnown = true;
    } else if (verb == "leaving" && w.size() == 2) {
        if (Flag(arg) == m.leaving)
            none = m.leaving ? "the character is leaving its scenario already"
                             : "the character is not leaving a scenario";
        m.leaving = Flag(arg);
    } else if ((verb == "leansign" || verb == "incombat") && w.size() == 2) {
        // A reference to the chosen field lets both verbs share one test and one write.
        bool& flag = verb == "leansign" ? m.leanSign : m.inCombat;
        if (Flag(arg) == flag) none = Already(verb + " is " + (flag ? "1" : "0"));
        flag = Flag(arg);
    } else if ((verb == "shop" || verb == "combat") && w.size() == 2) {
        int32_t& value = verb == "shop" ? m.shopValue : m.combatSignal;
        if (SameInt(arg, value)) none = Already(verb + " is " + arg);
        if (words::Integer(arg, a)) value = static_cast<int32_t>(a);
    } else if (verb == "horse" && w.size() == 2) {
        if (SameInt(arg, AttributeOf(m, m.saddleHorse)))
            none = Already("the saddle horse has " + arg + " attribute points");
        if (words::Integer(arg, a)) SetAttribute(m, m.saddleHorse, static_cast<int32_t>(a));
    } else if (verb == "mount" && (w.size() == 2 || w.size() == 3)) {
        // The other horse gets the handle right after the saddle horse's, which keeps their
        // attribute points apart; any other word gives 0, no mount.
        const int32_t mount = arg == "saddle" ? m.saddleHorse : arg == "other" ? m.saddleHorse + 1 : 0;
        // Points left out of the line count as unchanged. With them, "mount saddle 5" on a saddle
        // horse that has 3 points is an effect even when it is already ridden.
        const bool samePoints = w.size() == 2 || SameInt(w[2], AttributeOf(m, mount));
        if (mount == m.mount && samePoints)
            none = Already(arg == "none"     ? "the character rides no horse"
                           : arg == "saddle" ? "the character rides the saddle horse"
                                             : "the character rides the other horse");
        m.mount = mount;
        if (w.size() == 3 && words::Integer(w[2], a)) SetAttribute(m, mount, static_cast<int32_t>(a));
    } else if (verb == "core" && w.size() == 3 && words::Integer(arg, a) && a >= 0 && a < 3) {
        // `a` indexes this table and the cores, so the branch condition admits only 0 to 2.
        const char* names[] = {"health", "stamina", "dead eye"};
        if (SameInt(w[2], m.cores[a])) none = Already(std::string("the ") + names[a] + " core is " + w[2]);
        long long v = 0;
        if (words::Integer(w[2], v)) m.cores[a] = static_cast<int32_t>(v);
    } else if (verb == "language" && w.size() == 2) {
        int32_t code = -1;
        for (size_t i = 0; i < orv::kLanguageCount; ++i)
            if (arg == orv::kLanguageCodes[i]) code = static_cast<int32_t>(i);
        if (code == m.language) return {"no effect: " + Already("the game's language is " + arg), false};
        m.language = code;
        // Returned directly, since the shared return at the end words only lines without effect
        // and leaves the language flag false.
        return {"game language " + arg +
                    " from now on; the plug-in reads it when the script starts again (restart)",
                true};
    } else if (verb == "file" && w.size() == 3 && (arg == "hold" || arg == "free")) {
        auto& held = mirror.held;
        // Paths are stored and searched in capitals, so spellings that differ only in case are one
        // file; the notes repeat the path as typed.
        const auto it = std::find(held.begin(), held.end(), Upper(w[2]));
        if (arg == "hold" && it != held.end()) none = Already("another program holds " + w[2]);
        if (arg == "free" && it == held.end()) none = "no other program holds " + w[2];
        if (arg == "hold" && it == held.end()) held.push_back(Upper(w[2]));
        if (arg == "free" && it != held.end()) held.erase(it);
    }
    // Always an effect: ini (the file written anew, its stamp moved), file stamp, restart, threadattach.
    // Judged by the why-lines: press, release, key.
    return {none.empty() ? "" : "no effect: " + none, false};
}

void MirrorCall(WorldMirror& mirror, const record::Line& call) {
    using orv::native::N;
    using orv::native::NativeHash;
    Model& m = mirror.model;
    // A missing or wide argument reads as 0, so the cases below can ask for any position without
    // checking the count.
    auto i = [&](size_t at) { return at < call.args.size() && !call.args[at].wide ? Int(call.args[at]) : 0; };
    // The low 32 bits are reinterpreted, not converted: 0x3F800000 becomes 1.0f.
    auto f = [&](size_t at) {
        return at < call.args.size() ? std::bit_cast<float>(static_cast<uint32_t>(call.args[at].word)) : 0.0f;
    };
    // The emptiness test matters because `i` would otherwise turn a missing argument into handle
    // 0.
    const bool me = !call.args.empty() && i(0) == m.player;
    switch (call.hash) {
    case NativeHash(N::ClearTasks):
    case NativeHash(N::ClearTasksNow):
        if (me) {
            m.scenario = 0;
            m.leaving = false;
        }
        break;
    case NativeHash(N::CreateScenarioPoint):
        // The handle comes from the call's answer, so without one there is no key to store the
        // point under.
        if (!call.answer.empty() && !call.args.empty())
            mirror.points[Int(call.answer[0])] = {static_cast<uint32_t>(call.args[0].word), f(1), f(2), f(3),
                                                  f(4)};
        break;
    case NativeHash(N::UseScenarioPoint):
        // Checked with count first, because operator[] would insert a blank point for an unknown
        // handle.
        if (me && mirror.points.count(i(1))) {
            UsePoint(m, mirror.points[i(1)]);
        }
        break;
    case NativeHash(N::SetCoreValue):
        if (me && i(1) >= 0 && i(1) < 3) m.cores[i(1)] = i(2);
        break;
    case NativeHash(N::SetAttributePoints):
        // Only index 16 is mirrored. `me` is not asked for, because the first argument is the
        // entity whose points are set, which may be a horse.
        if (i(1) == 16) SetAttribute(m, i(0), i(2));
        break;
    case NativeHash(N::AddClockTime):
        if (!m.clockHeld) {
            // Widened to 64 bits before multiplying, so large hour counts don't overflow.
            const int64_t s = int64_t{m.clockSeconds} + int64_t{i(0)} * 3600 + int64_t{i(1)} * 60 + i(2);
            // The remainder is taken twice because % keeps the sign: one hour back from 1800 gives
            // -1800, then 84600, which is 23:30. Forward, 90000 becomes 3600.
            m.clockSeconds = static_cast<int32_t>(((s % 86400) + 86400) % 86400);
        }
        break;
    default:
        break;
    }
}

void MirrorFrameEnd(WorldMirror& mirror, int32_t frameMs) {
    // Added as unsigned because signed overflow is undefined; 2147483647 plus 16 wraps to
    // -2147483633.
    mirror.model.gameTimer =
        static_cast<int32_t>(static_cast<uint32_t>(mirror.model.gameTimer) + static_cast<uint32_t>(frameMs));
    mirror.tick += static_cast<uint32_t>(frameMs);
}

} // namespace sim
