// The simulator's world in one record: the host, the game model, the record, the tick, the script's
// coroutine, the files and the session's settings file. A fresh run is a fresh World; nothing of a
// run lives anywhere else, so one test, seed or fuzz input can never see another's.
#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "driver/calendar.h"
#include "driver/coroutine.h"
#include "driver/host_state.h"
#include "driver/memory_files.h"
#include "host/platform.h"
#include "model/model.h"
#include "record/recorder.h"

namespace sim {

// The files the plug-in meets: the machine door its load hands it and the folder it counts as its own.
struct Files {
    const orv::platform::Door* machine = nullptr; // null: the real files (RealFilesDoor, in-process)
    std::string pluginFolder; // in-process, where Orv.log goes; empty: the current directory, the game's
    // The real files' folder for temporary files, where Orv.log goes when it cannot be written beside
    // the plug-in: a run's scratch folder. Empty: there is none, and such a log is gone without.
    std::string tempFolder;
    // The game folder is the run's own copy of one (orv-sim run makes it): a session with settings of
    // its own plays there, its Orv.ini written over, rather than in a further copy.
    bool runCopy = false;
    MemoryFiles memory; // the files of MemoryFilesDoor, when a test or run picks it
    // Real files another program holds open without sharing (a session's `file hold`): their full
    // paths, lower-cased, '/' between the parts; under Windows each with the handle that holds it.
    std::vector<std::pair<std::string, void*>> held;
};

// The run's own Orv.ini, rewritten by each `ini` event; an empty path (a session being checked) writes
// nowhere.
struct SessionSettings {
    std::filesystem::path file;
    std::vector<std::string> lines;
};

struct World {
    HostState host;
    Model model;
    record::Recorder record;
    Coroutine script;
    Files files;
    SessionSettings sessionSettings;
    // The substitute host's millisecond counter, what the machine door's tick answers; atomic because
    // the keyboard handler may read it from other threads in the concurrency tests.
    std::atomic<uint32_t> tickMs{1000000};
    std::atomic<uint32_t> tickWraps{0}; // how often tickMs went past 2^32 - 1, for GetTickCount64
    RunClock clock = PinnedClock();     // when the run began; its calendar moves with the frames
    // Why the run cannot go on, when something the plug-in did leaves the run's world (a clock of the
    // machine's it reached under Windows): the driver stops the run after the call, naming it.
    std::string stopped;
    std::atomic<uint64_t> pluginAllocations{0}; // made while the plug-in's code ran (Linux build)

    bool checking = false; // a session being checked: its events change the model, never a file

    World() { host.answerSelf = &model; }
    World(const World&) = delete;
    World& operator=(const World&) = delete;
};

// The world the global hooks act on: the door functions the plug-in calls and the allocation counter.
// Null outside a run, where the machine door answers for the current directory.
inline std::atomic<World*> currentWorld{nullptr};
inline World* CurrentWorld() { return currentWorld.load(std::memory_order_relaxed); }

// Makes `world` the current one while it lives; the one current before is current again after.
struct WorldScope {
    World* before;
    explicit WorldScope(World& world) : before(CurrentWorld()) { currentWorld.store(&world); }
    ~WorldScope() { currentWorld.store(before); }
    WorldScope(const WorldScope&) = delete;
    WorldScope& operator=(const WorldScope&) = delete;
};

} // namespace sim
