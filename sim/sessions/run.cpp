// A whole session run: a fresh world, the plug-in loaded, each frame after its events, the plug-in
// unloaded; from files, in the game folder (or a scratch copy of it), with the record written out.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "driver/host.h"
#include "driver/machine.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "model/model.h"
#include "sessions/paths.h"
#include "sessions/scratch.h"
#include "sessions/session.h"

namespace sim {

bool RunSession(World& world, const Session& s, const char* pluginPath, std::string& error,
                FrameObserver observer, void* self) {
    const WorldScope in(world);
    if (s.seed) world.model.rng = s.seed;
    const bool loaded = LoadPlugin(world, pluginPath);
    if (!world.stopped.empty()) { // the plug-in's clock is the machine's: nothing it does would hold
        error = world.stopped;
        if (loaded) UnloadPlugin();
        return false;
    }
    if (!loaded) {
        error = std::string(pluginPath) + ": cannot load the plug-in";
        return false;
    }
    size_t next = 0;
    bool ok = true;
    for (int frame = 1; frame <= s.frames; ++frame) {
        for (; ok && next < s.events.size() && s.events[next].frame == frame; ++next)
            ok = ApplyEvent(world, s.events[next], error);
        if (!ok) break;
        if (world.host.frameSleepMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(world.host.frameSleepMs));
        StepFrame(world);
        if (observer) observer(frame, self);
        if (!world.stopped.empty()) {
            error = "frame " + std::to_string(frame) + ": " + world.stopped;
            ok = false;
            break;
        }
    }
    // Unloaded while its world is current, also after a bad event: the plug-in's detach calls the
    // host, which has no world outside the run.
    UnloadPlugin();
    LetGoOfHeldFiles(world);
    return ok;
}

int RunSessionFiles(World& world, const char* pluginPath, const char* sessionPath, const char* gameFolder,
                    const char* recordPath, std::string& error, FrameObserver observer, void* self) {
    namespace fs = std::filesystem;
    Session s;
    if (!ReadSessionFile(sessionPath, s, error)) return 2;
    if (!CheckSession(s, error)) {
        error = std::string(sessionPath) + ":" + error;
        return 2;
    }
    if (const char* sleep = std::getenv("ORV_SIM_FRAME_SLEEP_MS"))
        world.host.frameSleepMs = static_cast<uint32_t>(std::strtoul(sleep, nullptr, 10));
    std::error_code ec;
    fs::path plugin = pluginPath ? fs::absolute(PathOfUtf8(pluginPath), ec) : fs::path();
    fs::path record = recordPath ? fs::absolute(PathOfUtf8(recordPath), ec) : fs::path();
    fs::path before = fs::current_path(ec);
    fs::path game = gameFolder ? PathOfUtf8(gameFolder) : before;
    fs::path scratch;
    const bool edits = std::any_of(s.events.begin(), s.events.end(),
                                   [](const SessionEvent& e) { return e.words[0] == "ini"; });
    if (!s.ini.empty() || edits) { // the session's own settings never touch the folder's Orv.ini
        if (!fs::is_directory(game, ec)) {
            error = "orv-sim: " + Utf8OfPath(game) +
                    ": cannot enter the game folder: " + (ec ? ec.message() : SystemReason(ENOTDIR));
            return 2;
        }
        // Edits alone start from the folder's own file.
        const std::vector<std::string> settings = StartSettingsLines(s.ini, game);
        if (world.files.runCopy) { // its Orv.ini is the session's, as the run starts
            game = fs::absolute(game, ec);
            if (!WriteSettingsFile(game / "Orv.ini", settings, error)) {
                error = "orv-sim: " + error;
                return 2;
            }
        } else if (!MakeScratchGame(game, settings, scratch, error)) {
            error = "orv-sim: " + error;
            return 2;
        } else {
            game = scratch;
        }
        world.sessionSettings = {game / "Orv.ini", settings};
    }
    fs::current_path(game, ec);
    if (ec) {
        error = "orv-sim: " + Utf8OfPath(game) + ": cannot enter the game folder: " + ec.message();
        if (!scratch.empty()) fs::remove_all(scratch, ec);
        return 2;
    }
    // The run's own folder for temporary files, where Orv.log goes when the game folder cannot take
    // it, unless the caller gave one.
    fs::path temp;
    std::string noTemp;
    if (world.files.tempFolder.empty() && MakeScratchFolder(temp, noTemp, "temp"))
        world.files.tempFolder = Utf8OfPath(temp);
    bool ok = RunSession(world, s, Utf8OfPath(plugin).c_str(), error, observer, self);
    world.sessionSettings = {}; // the scratch folders go now
    if (!temp.empty()) world.files.tempFolder.clear();
    fs::current_path(before, ec);
    if (!scratch.empty()) fs::remove_all(scratch, ec);
    if (!temp.empty()) fs::remove_all(temp, ec);
    if (!ok) {
        // A session line's error gets its file; a plug-in that did not load names itself.
        if (!error.empty() && error[0] >= '0' && error[0] <= '9')
            error = std::string(sessionPath) + ":" + error;
        else
            error = "orv-sim: " + error;
        return 2;
    }
    if (recordPath) {
        errno = 0;
        std::ofstream out(record, std::ios::binary);
        out << world.record.text;
        out.close();
        if (!out) {
            error =
                "orv-sim: " + std::string(recordPath) + ": cannot write the record: " + SystemReason(errno);
            return 2;
        }
    }
    return 0;
}

} // namespace sim
