/*
 * Plays a session, a text file of settings lines and timed events, against a simulated host with
 * the plug-in loaded into it. RunSessionFiles drives the whole run: it reads and parses the file,
 * tries the events once without the plug-in, enters the game folder or a scratch copy of it, runs
 * the frames and writes the record. Events act through ApplyEvent on the one Model that TheModel
 * returns, in the trial and in the run alike, so ResetHost has to come before each. Errors tied to
 * a session line start with its number, and the callers put the file's path before it.
 */
#include "sessions/session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "driver/clock.h"
#include "driver/host.h"
#include "driver/plugin.h"
#include "model/model.h"

namespace sim {

namespace {

// The whole word has to be a number: strtod leaves `end` at the first character it cannot use, so
// "12x" fails. An empty string also leaves `end` on the terminator, hence the separate test for
// it.
bool Number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

// Base 0 lets the prefix choose the base: "89" and "0x59" both give 89, while a leading zero means
// octal, so "010" gives 8. This holds for frame numbers as well as arguments.
bool Integer(const std::string& s, long long& out) {
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 0);
    return !s.empty() && end && *end == '\0';
}

// Only a lower-case "0x" followed by valid hex digits is taken as a hash. Any other word is hashed
// as a name, a plain decimal such as "89" or a malformed "0xZZ" included, so this never reports an
// error.
uint32_t HashOrName(const std::string& s) {
    long long v;
    if (s.rfind("0x", 0) == 0 && Integer(s, v)) return static_cast<uint32_t>(v);
    return Joaat(s.c_str());
}

// Drops every copy of `x`; a value that is not in the list leaves it as it was.
void Remove(std::vector<uint32_t>& v, uint32_t x) { v.erase(std::remove(v.begin(), v.end(), x), v.end()); }

// What each verb takes, for the error that names what was expected.
struct VerbUsage {
    const char* verb;
    const char* usage;
};

// Serves the error texts only; the checks themselves are the conditions in ApplyEvent. A verb
// handled there but absent here would be called unknown as soon as its arguments were wrong, so
// the two change together.
constexpr VerbUsage verbUsages[] = {
    {"scenario", "scenario NAME|none"},
    {"press", "press CONTROL"},
    {"release", "release CONTROL"},
    {"key", "key CODE down|up|tap"},
    {"keyboard", "keyboard 0|1"},
    {"position", "position X Y Z"},
    {"heading", "heading DEGREES"},
    {"held", "held NAME|0xHASH|none"},
    {"weapon", "weapon ENTITY"},
    {"wear", "wear CATEGORY"},
    {"unwear", "unwear CATEGORY"},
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
    {"core", "core INDEX VALUE, INDEX from 0 to 2"},
    {"restart", "restart, without arguments"},
    {"threadattach", "threadattach, without arguments"},
};

std::string Expected(const std::string& verb) {
    for (const VerbUsage& v : verbUsages)
        if (verb == v.verb) return std::string("expected ") + v.usage;
    std::string all;
    for (const VerbUsage& v : verbUsages) all += (all.empty() ? "" : ", ") + std::string(v.verb);
    return "unknown verb '" + verb + "'; expected one of " + all;
}

} // namespace

// Goes line by line and stops at the first bad one, with `error` as "LINE: reason". Verbs and
// their arguments are not looked at here; that is left to ApplyEvent.
bool ParseSession(const std::string& text, Session& out, std::string& error) {
    out = Session{};
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The comment is cut before the line is split, so a `#` ends an `ini` value too.
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        if (w[0] == "ini") {
            // The setting is cut from the line itself, not rebuilt from the words, so its inner
            // spacing survives. In "ini  A = b  ", `from` is 5 and `end` is 9, which gives the
            // five characters "A = b". A bare "ini" adds an empty line.
            size_t from = line.find_first_not_of(" \t", line.find("ini") + 3);
            size_t end = line.find_last_not_of(" \t");
            out.ini.push_back(from == std::string::npos ? "" : line.substr(from, end + 1 - from));
            continue;
        }
        long long v = 0;
        if (w[0] == "frames" || w[0] == "seed") {
            // The upper bounds keep the casts below lossless: 0xFFFFFFFF is the largest seed a
            // uint32_t holds.
            const long long most = w[0] == "frames" ? 1000000 : 0xFFFFFFFFll;
            if (w.size() != 2 || !Integer(w[1], v) || v < 0 || v > most) {
                error = std::to_string(number) + ": expected " + w[0] + " N, N a whole number from 0 to " +
                        std::to_string(most);
                return false;
            }
            if (w[0] == "frames")
                out.frames = static_cast<int>(v);
            else
                out.seed = static_cast<uint32_t>(v);
            continue;
        }
        // A frame number without a verb is refused here, which is what lets ApplyEvent read
        // words[0] unchecked.
        if (!Integer(w[0], v) || v < 1 || v > 1000000 || w.size() < 2) {
            error = std::to_string(number) +
                    ": expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N";
            return false;
        }
        SessionEvent e;
        e.frame = static_cast<int>(v);
        e.line = number;
        e.words.assign(w.begin() + 1, w.end());
        out.events.push_back(e);
    }
    // RunSession walks the events once, so they have to be in frame order. The sort is stable
    // because events of the same frame must still apply in the order they were written.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const SessionEvent& a, const SessionEvent& b) { return a.frame < b.frame; });
    // A `frames` line can lengthen the run but not cut events off: "frames 10" with an event at
    // frame 20 plays 20 frames.
    for (const SessionEvent& e : out.events) out.frames = std::max(out.frames, e.frame);
    return true;
}

bool ReadSessionFile(const std::string& path, Session& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    // On some systems a folder opens as a stream and merely reads as empty, so it is ruled out by
    // name.
    if (!f || std::filesystem::is_directory(path)) {
        error = path + ": cannot read the session file";
        return false;
    }
    std::stringstream buffer;
    buffer << f.rdbuf();
    if (ParseSession(buffer.str(), out, error)) return true;
    error = path + ":" + error;
    return false;
}

bool CheckSession(const Session& s, std::string& error) {
    // Every event applied once to a world without the plug-in: a bad line is found before frame 1.
    ResetHost();
    bool ok = true;
    // No frame is stepped between events here. The loop breaks rather than returns, so the second
    // ResetHost is reached after a bad event too.
    for (const SessionEvent& e : s.events)
        if (!ApplyEvent(e, error)) {
            ok = false;
            break;
        }
    ResetHost();
    return ok;
}

// Each branch tests the verb together with its argument count and values, so a known verb with bad
// arguments falls through to the last `else`, which reports its usage. The conditions also fill
// `a`, `b`, `x`, `y` and `z` for the branch they guard.
bool ApplyEvent(const SessionEvent& e, std::string& error) {
    Model& m = TheModel();
    const std::vector<std::string>& w = e.words;
    const std::string& verb = w[0];
    auto fail = [&](const char* what) {
        error = std::to_string(e.line) + ": " + what;
        return false;
    };
    // `w` holds the verb as well, so n arguments make n + 1 words.
    auto arity = [&](size_t n) { return w.size() == n + 1; };
    std::string note = "event";
    for (const std::string& x : w) note += " " + x;
    Note(note);
    long long a = 0, b = 0;
    double x = 0, y = 0, z = 0;
    if (verb == "scenario" && arity(1)) {
        m.scenario = w[1] == "none" ? 0 : HashOrName(w[1]);
        // A new scenario clears `leaving`, so a `leaving 1` meant for the same frame has to stand
        // after the `scenario` line.
        m.leaving = false;
    } else if ((verb == "press" || verb == "release") && arity(1)) {
        (verb == "press" ? m.pressed : m.released).push_back(HashOrName(w[1]));
    } else if (verb == "key" && arity(2) && Integer(w[1], a)) {
        uint32_t key = static_cast<uint32_t>(a);
        if (w[2] == "down")
            DeliverKey(key, false, false);
        else if (w[2] == "up")
            DeliverKey(key, true, true);
        else if (w[2] == "tap") {
            // Both halves of a tap are delivered within one event, before the frame is stepped.
            DeliverKey(key, false, false);
            DeliverKey(key, true, true);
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
        m.heldItem = w[1] == "none" ? 0 : HashOrName(w[1]);
    } else if (verb == "weapon" && arity(1) && Integer(w[1], a)) {
        m.weaponEntity = static_cast<int32_t>(a);
    } else if (verb == "wear" && arity(1)) {
        // A category is held at most once, so wearing it twice still takes a single `unwear`.
        if (!Contains(m.worn, HashOrName(w[1]))) m.worn.push_back(HashOrName(w[1]));
    } else if (verb == "unwear" && arity(1)) {
        Remove(m.worn, HashOrName(w[1]));
    } else if (verb == "hour" && arity(1) && Integer(w[1], a) && a >= 0 && a < 24) {
        // The hour sets the clock to its first second: 23 gives 82800. The range test keeps the
        // value within one day.
        m.clockSeconds = static_cast<int32_t>(a * 3600);
    } else if (verb == "clock" && arity(1) && (w[1] == "hold" || w[1] == "run")) {
        m.clockHeld = w[1] == "hold";
    } else if (verb == "timer" && arity(1) && Integer(w[1], a)) {
        m.gameTimer = static_cast<int32_t>(a);
    } else if (verb == "tick" && arity(1) && Integer(w[1], a)) {
        SetTickMs(static_cast<uint32_t>(a));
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
        // The points go to the saddle horse whether or not it is the current mount; `mount` with
        // points sets them on the mount it has just chosen.
        SetAttribute(m.saddleHorse, static_cast<int32_t>(a));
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
            SetAttribute(m.mount, static_cast<int32_t>(a));
        }
    } else if (verb == "core" && arity(2) && Integer(w[1], a) && Integer(w[2], b) && a >= 0 && a < 3) {
        // The condition has already limited `a` to 0 to 2, so the index stays within the three
        // cores.
        m.cores[a] = static_cast<int32_t>(b);
    } else if (verb == "restart" && arity(0)) {
        RestartScript();
    } else if (verb == "threadattach" && arity(0)) {
        ThreadNotify(2);
        ThreadNotify(3);
    } else {
        return fail(Expected(verb).c_str());
    }
    return true;
}

bool RunSession(const Session& s, const char* pluginPath, std::string& error, FrameObserver observer,
                void* self) {
    ResetHost();
    // Seeded after the reset and before the plug-in loads, so that loading already runs with it.
    // Seed 0 counts as no seed and leaves `rng` as the reset left it.
    if (s.seed) TheModel().rng = s.seed;
    if (!LoadPlugin(pluginPath)) {
        error = std::string(pluginPath) + ": cannot load the plug-in";
        return false;
    }
    size_t next = 0;
    for (int frame = 1; frame <= s.frames; ++frame) {
        // `next` only moves forward. With events at frames 2, 2 and 5, frame 2 applies two, frames
        // 3 and 4 none, and frame 5 the last. An event whose frame had already gone by would block
        // all those after it, hence the sort in ParseSession. Events come before StepFrame, so
        // they count for their own frame.
        for (; next < s.events.size() && s.events[next].frame == frame; ++next)
            if (!ApplyEvent(s.events[next], error)) return false;
        StepFrame();
        if (observer) observer(frame, self);
    }
    UnloadPlugin();
    return true;
}

namespace {

// A fresh folder under the temporary directory, for one run's own copy of the game folder.
bool MakeScratchFolder(std::filesystem::path& out, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = fs::current_path(ec);
    std::random_device seed;
    for (int attempt = 0; attempt < 100; ++attempt) {
        out = base / ("orv-game-" + std::to_string(seed()));
        // create_directory gives true only for a folder it made itself, so a name already taken
        // leads to another try and the folder returned is new.
        if (fs::create_directory(out, ec)) return true;
    }
    error = "cannot make a scratch game folder in " + base.string();
    return false;
}

// What the plug-in reads of a game folder: the files beside it and the mod loader's lml tree.
bool CopyGameFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // If the folder cannot be listed, the loop has no entries and `ec` carries the reason to the
    // check below. Folders other than `lml` are left out.
    for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
        if (e.is_regular_file(ec))
            fs::copy_file(e.path(), to / e.path().filename(), ec);
        else if (e.is_directory(ec) && e.path().filename() == "lml")
            fs::copy(e.path(), to / "lml", fs::copy_options::recursive, ec);
        // Stops at the first failure, before the next entry's calls overwrite `ec`.
        if (ec) break;
    }
    if (ec) error = "cannot copy game folder " + from.string() + ": " + ec.message();
    return !ec;
}

bool WriteSettingsFile(const std::filesystem::path& path, const std::vector<std::string>& lines,
                       std::string& error) {
    // Binary mode keeps the "\r\n" as written; text mode on Windows would turn it into "\r\r\n".
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) error = "cannot write " + path.string();
    return static_cast<bool>(out);
}

} // namespace

// Gives 0 for a completed run and 2 for any failure, with the reason in `error`. The session is
// read and checked before any folder is made or entered.
int RunSessionFiles(const char* pluginPath, const char* sessionPath, const char* gameFolder,
                    const char* recordPath, std::string& error, FrameObserver observer, void* self) {
    namespace fs = std::filesystem;
    Session s;
    if (!ReadSessionFile(sessionPath, s, error)) return 2;
    if (!CheckSession(s, error)) {
        error = std::string(sessionPath) + ":" + error;
        return 2;
    }
    std::error_code ec;
    // Relative paths are fixed now, since the current folder changes before they are used. An
    // absolute path also does not begin with a digit, so a load error is not mistaken for one that
    // starts with a session line number.
    fs::path plugin = pluginPath ? fs::absolute(pluginPath, ec) : fs::path();
    fs::path record = recordPath ? fs::absolute(recordPath, ec) : fs::path();
    fs::path before = fs::current_path(ec);
    fs::path game = gameFolder ? fs::path(gameFolder) : before;
    fs::path scratch;
    if (!s.ini.empty()) { // the session's own settings never touch the folder's Orv.ini
        if (!fs::is_directory(game, ec)) {
            error = game.string() + ": cannot enter the game folder";
            return 2;
        }
        // Nothing is removed on this return: the name left in `scratch` is not a folder this run
        // made.
        if (!MakeScratchFolder(scratch, error)) return 2;
        // The settings are written after the copy because the copy may bring the folder's own
        // Orv.ini, which they must replace.
        if (!CopyGameFolder(game, scratch, error) || !WriteSettingsFile(scratch / "Orv.ini", s.ini, error)) {
            fs::remove_all(scratch, ec);
            return 2;
        }
        game = scratch;
    }
    fs::current_path(game, ec);
    if (ec) {
        error = game.string() + ": cannot enter the game folder";
        if (!scratch.empty()) fs::remove_all(scratch, ec);
        return 2;
    }
    bool ok = RunSession(s, plugin.string().c_str(), error, observer, self);
    // Left before the scratch folder is removed, as Windows does not delete a process's current
    // folder.
    fs::current_path(before, ec);
    if (!scratch.empty()) fs::remove_all(scratch, ec);
    if (!ok) {
        // A session line's error gets its file; a plug-in that did not load names itself.
        if (!error.empty() && error[0] >= '0' && error[0] <= '9')
            error = std::string(sessionPath) + ":" + error;
        return 2;
    }
    if (recordPath) {
        std::ofstream out(record, std::ios::binary);
        out << RecordText();
        if (!out) {
            error = record.string() + ": cannot write the record";
            return 2;
        }
    }
    return 0;
}

} // namespace sim
