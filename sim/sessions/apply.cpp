// A session event applied to the world: the game model, the clock, the keyboard, the host.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "config/languages.h"
#include "driver/host.h"
#include "driver/machine.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "model/model.h"
#include "sessions/names.h"
#include "sessions/scratch.h"
#include "sessions/session.h"
#include "sessions/words.h"
#include "text/edit_distance.h"

namespace sim {

using words::Integer;
using words::Number;

namespace {

void Remove(std::vector<uint32_t>& v, uint32_t x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

// What each verb takes, for the error that names what was expected.
struct VerbUsage {
    const char* verb;
    const char* usage;
};

constexpr VerbUsage verbUsages[] = {
    {"scenario", "scenario NAME|0xHASH|none"},
    {"press", "press CONTROL|0xHASH"},
    {"release", "release CONTROL|0xHASH"},
    {"key", "key CODE|NAME down|up|tap"},
    {"keyboard", "keyboard 0|1, 0 a gamepad, 1 keyboard and mouse"},
    {"position", "position X Y Z"},
    {"heading", "heading DEGREES"},
    {"held", "held NAME|0xHASH|none"},
    {"weapon", "weapon ENTITY"},
    {"wear", "wear CATEGORY|0xHASH"},
    {"unwear", "unwear CATEGORY|0xHASH"},
    {"hour", "hour H, H from 0 to 23"},
    {"clock", "clock hold|run"},
    {"timer", "timer MS"},
    {"tick", "tick MS"},
    {"leaving", "leaving 0|1"},
    {"leansign", "leansign 0|1"},
    {"shop", "shop N"},
    {"combat", "combat N"},
    {"incombat", "incombat 0|1"},
    {"horse", "horse POINTS"},
    {"mount", "mount none|saddle|other [POINTS]"},
    {"core", "core INDEX VALUE, INDEX 0 health, 1 stamina or 2 dead eye"},
    {"restart", "restart, without arguments"},
    {"threadattach", "threadattach, without arguments"},
    {"ini", "ini KEY=VALUE"},
    {"file", "file hold|free PATH or file stamp PATH SECONDS"},
    {"language", "language CODE, CODE one of"}, // the plug-in's codes follow
};

// The verbs whose first argument is a name, of what, and whether `none` stands for no name at all.
struct NamedArgument {
    const char* verb;
    NameKind kind;
    bool none;
};

constexpr NamedArgument namedArguments[] = {
    {"scenario", NameKind::Scenario, true}, {"press", NameKind::Control, false},
    {"release", NameKind::Control, false},  {"key", NameKind::Key, false},
    {"held", NameKind::Held, true},         {"wear", NameKind::Clothing, false},
    {"unwear", NameKind::Clothing, false},
};

// The game's number for a language code as the session writes it, or -1.
long long LanguageNumber(const std::string& code) {
    for (std::size_t i = 0; i < orv::kLanguageCount; ++i)
        if (code == orv::kLanguageCodes[i]) return static_cast<long long>(i);
    return -1;
}

// The line of its key replaced, or added; the file written anew, and its time stamp moved on even
// where the file system's clock has not, so the plug-in sees the edit.
bool EditSettings(SessionSettings& settings, const std::string& line, std::string& error) {
    const std::filesystem::path& file = settings.file;
    if (file.empty()) return true;
    EditSettingsLines(settings.lines, line);
    std::error_code ec;
    const auto before = std::filesystem::last_write_time(file, ec);
    if (!WriteSettingsFile(file, settings.lines, error)) return false;
    if (!ec && std::filesystem::last_write_time(file, ec) <= before)
        std::filesystem::last_write_time(file, before + std::chrono::seconds(1), ec);
    return true;
}

std::string Expected(const std::string& verb) {
    for (const VerbUsage& v : verbUsages) {
        if (verb != v.verb) continue;
        std::string usage = std::string("expected ") + v.usage;
        if (verb == "language")
            for (const char* code : orv::kLanguageCodes) usage += std::string(" ") + code;
        return usage;
    }
    // Near is a slip of a letter or two: fewer edits than the word has letters (keys for key, presss
    // for press), 2 at most in a short word. Past that a guess misleads (fly is no file), and the list
    // teaches more.
    const char* nearest = nullptr;
    std::size_t best = std::max<std::size_t>(3, verb.size());
    for (const VerbUsage& v : verbUsages)
        if (const std::size_t d = orv::EditDistance(verb.c_str(), v.verb); d < best) {
            best = d;
            nearest = v.verb;
        }
    if (nearest) return "unknown verb '" + verb + "'; did you mean " + nearest + "?";
    std::string all;
    for (const VerbUsage& v : verbUsages) all += (all.empty() ? "" : ", ") + std::string(v.verb);
    return "unknown verb '" + verb + "'; expected one of " + all;
}

// The line that gives `word`, a name of kind `kind`, to the verb that takes it, at the event's
// frame: "5 press INPUT_CONTEXT_Y" for `5 key INPUT_CONTEXT_Y tap`.
std::string LineFor(NameKind kind, const SessionEvent& e) {
    const std::vector<std::string>& w = e.words;
    const bool up = w[0] == "release" || (w.size() > 2 && w[2] == "up");
    std::string verb;
    switch (kind) {
    case NameKind::Scenario:
        verb = "scenario " + w[1];
        break;
    case NameKind::Control:
        verb = (up ? "release " : "press ") + w[1];
        break;
    case NameKind::Key:
        verb = "key " + w[1] + (up ? " up" : " tap");
        break;
    case NameKind::Clothing:
        verb = (w[0] == "unwear" ? "unwear " : "wear ") + w[1];
        break;
    case NameKind::Held:
        verb = "held " + w[1];
        break;
    }
    return std::to_string(e.frame) + " " + verb;
}

// The way to give a name the simulator does not list, which the game may well have: its hash, in
// the line as it stands ("A scenario orv-sim names does not list goes by its name's hash: 5 scenario
// 0xA406C638" for WORLD_HUMAN_SMOKE_CIGAR), the plug-in then taking it as any other it does not
// know. The game hashes the name lower-cased, as HashOrName does.
std::string HashLine(NameKind kind, const SessionEvent& e) {
    char hash[16];
    std::snprintf(hash, sizeof hash, "0x%08X", static_cast<unsigned>(words::HashOrName(e.words[1])));
    return std::string("A ") + NameKindNoun(kind) +
           " orv-sim names does not list goes by its name's hash: " + std::to_string(e.frame) + " " +
           e.words[0] + " " + hash;
}

} // namespace

std::vector<std::string> SessionVerbs() {
    std::vector<std::string> verbs;
    for (const VerbUsage& v : verbUsages) verbs.push_back(v.verb);
    return verbs;
}

bool CheckSession(const Session& s, std::string& error) {
    // Every event applied once to a world of its own without the plug-in: a bad line is found before
    // frame 1.
    World world;
    world.checking = true;
    const WorldScope in(world);
    for (const SessionEvent& e : s.events)
        if (!ApplyEvent(world, e, error)) return false;
    return true;
}

bool ApplyEvent(World& world, const SessionEvent& e, std::string& error) {
    Model& m = world.model;
    const std::vector<std::string>& w = e.words;
    const std::string& verb = w[0];
    auto fail = [&](const char* what) {
        error = std::to_string(e.line) + ": " + what;
        return false;
    };
    auto arity = [&](size_t n) { return w.size() == n + 1; };
    long long a = 0, b = 0;
    double x = 0, y = 0, z = 0;
    // The verb's name is read first: one the plug-in does not know stops the session. A key given by
    // its name is noted by its code, as the same key given by its code is.
    uint32_t named = 0;
    std::vector<std::string> noted = w;
    for (const NamedArgument& n : namedArguments) {
        if (verb != n.verb || w.size() < 2 || (n.none && w[1] == "none")) continue;
        if (!ReadName(n.kind, w[1], named, error)) {
            // A name of another kind is no typo but the wrong verb: the line to write instead.
            if (NameKind other; OtherKindOf(n.kind, w[1], other))
                error = w[1] + " is a " + NameKindNoun(other) + ": " + LineFor(other, e);
            else if (n.kind != NameKind::Key)
                error += (error.back() == '?' ? " " : ". ") + HashLine(n.kind, e);
            return fail(error.c_str());
        }
        if (n.kind == NameKind::Key && !Integer(w[1], a)) noted[1] = std::to_string(named);
    }
    NoteEvent(world, noted);
    if (verb == "scenario" && arity(1)) {
        m.scenario = named;
        m.leaving = false;
    } else if ((verb == "press" || verb == "release") && arity(1)) {
        (verb == "press" ? m.pressed : m.released).push_back(named);
    } else if (verb == "key" && arity(2)) {
        const uint32_t key = named;
        if (w[2] == "down")
            DeliverKey(world, key, false, false);
        else if (w[2] == "up")
            DeliverKey(world, key, true, true);
        else if (w[2] == "tap") {
            DeliverKey(world, key, false, false);
            DeliverKey(world, key, true, true);
        } else
            return fail(Expected(verb).c_str());
    } else if (verb == "keyboard" && arity(1) && Integer(w[1], a)) {
        m.keyboardMouse = a != 0;
    } else if (verb == "position" && arity(3) && Number(w[1], x) && Number(w[2], y) && Number(w[3], z)) {
        m.x = static_cast<float>(x);
        m.y = static_cast<float>(y);
        m.z = static_cast<float>(z);
    } else if (verb == "heading" && arity(1) && Number(w[1], x)) {
        m.heading = static_cast<float>(x);
    } else if (verb == "held" && arity(1)) {
        m.heldItem = named;
    } else if (verb == "weapon" && arity(1) && Integer(w[1], a)) {
        m.weaponEntity = static_cast<int32_t>(a);
    } else if (verb == "wear" && arity(1)) {
        if (!Contains(m.worn, named)) m.worn.push_back(named);
    } else if (verb == "unwear" && arity(1)) {
        Remove(m.worn, named);
    } else if (verb == "hour" && arity(1) && Integer(w[1], a) && a >= 0 && a < 24) {
        m.clockSeconds = static_cast<int32_t>(a * 3600);
    } else if (verb == "clock" && arity(1) && (w[1] == "hold" || w[1] == "run")) {
        m.clockHeld = w[1] == "hold";
    } else if (verb == "timer" && arity(1) && Integer(w[1], a)) {
        m.gameTimer = static_cast<int32_t>(a);
    } else if (verb == "tick" && arity(1) && Integer(w[1], a)) {
        world.tickMs.store(static_cast<uint32_t>(a), std::memory_order_relaxed);
    } else if (verb == "leaving" && arity(1) && Integer(w[1], a)) {
        m.leaving = a != 0;
    } else if (verb == "leansign" && arity(1) && Integer(w[1], a)) {
        m.leanSign = a != 0;
    } else if (verb == "shop" && arity(1) && Integer(w[1], a)) {
        m.shopValue = static_cast<int32_t>(a);
    } else if (verb == "combat" && arity(1) && Integer(w[1], a)) {
        m.combatSignal = static_cast<int32_t>(a);
    } else if (verb == "incombat" && arity(1) && Integer(w[1], a)) {
        m.inCombat = a != 0;
    } else if (verb == "horse" && arity(1) && Integer(w[1], a)) {
        SetAttribute(m, m.saddleHorse, static_cast<int32_t>(a));
    } else if (verb == "mount" && w.size() >= 2 && w.size() <= 3) {
        if (w[1] == "none")
            m.mount = 0;
        else if (w[1] == "saddle")
            m.mount = m.saddleHorse;
        else if (w[1] == "other")
            m.mount = m.saddleHorse + 1;
        else
            return fail(Expected(verb).c_str());
        if (w.size() == 3) {
            if (!Integer(w[2], a)) return fail(Expected(verb).c_str());
            SetAttribute(m, m.mount, static_cast<int32_t>(a));
        }
    } else if (verb == "core" && arity(2) && Integer(w[1], a) && Integer(w[2], b) && a >= 0 && a < 3) {
        m.cores[a] = static_cast<int32_t>(b);
    } else if (verb == "language" && arity(1) && (a = LanguageNumber(w[1])) >= 0) {
        m.language = static_cast<int32_t>(a); // asked at the script's start
    } else if (verb == "file" && arity(2) && (w[1] == "hold" || w[1] == "free")) {
        if (!world.checking && !HoldFile(world, w[2], w[1] == "hold", error)) return fail(error.c_str());
    } else if (verb == "file" && arity(3) && w[1] == "stamp" && Integer(w[3], a)) {
        if (!world.checking && !MoveFileStamp(world, w[2], static_cast<int>(a), error))
            return fail(error.c_str());
    } else if (verb == "restart" && arity(0)) {
        RestartScript(world);
    } else if (verb == "threadattach" && arity(0)) {
        ThreadNotify(2);
        ThreadNotify(3);
    } else if (verb == "ini" && w.size() >= 2) {
        const std::string line = IniLineOf(w);
        if (line.find('=') == std::string::npos || SettingsKeyOf(line).empty())
            return fail(Expected(verb).c_str());
        if (!EditSettings(world.sessionSettings, line, error)) return fail(error.c_str());
    } else {
        return fail(Expected(verb).c_str());
    }
    return true;
}

} // namespace sim
