// Shared by the scenario tests: a fresh world per test and small readers of its record.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/host.h"
#include "driver/machine.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "host/host.h"
#include "host/native_table.h"
#include "model/model.h"

namespace orvtest {

// The hash of a native, by its name in the native table.
inline uint64_t Native(const char* name) {
    if (const orv::native::Row* row = orv::native::FindNative(std::string_view(name))) return row->hash;
    ADD_FAILURE() << "no native named " << name;
    return 0;
}

// A fresh game folder (with its empty lml/Orv) as the current directory while the object lives,
// the way the game runs the plug-in.
struct ScratchFolder {
    std::filesystem::path dir, home;
    explicit ScratchFolder(const char* prefix)
        : dir(std::filesystem::temp_directory_path() / (prefix + std::to_string(std::random_device{}()))),
          home(std::filesystem::current_path()) {
        std::filesystem::create_directories(dir / "lml/Orv");
        std::filesystem::current_path(dir);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(home);
        std::filesystem::remove_all(dir);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

struct SimTest : ::testing::Test {
    // The test's world, current while the test runs; Fresh() puts a new one in its place.
    sim::World world;
    sim::WorldScope current{world};

    // The door is open without a load, so a test can call natives and host operations directly.
    void SetUp() override { orv::host::OpenDoor(sim::SubstituteDoor()); }
    // What reads the game folder after the test reads the real files again, whatever door it set.
    void TearDown() override { orv::platform::OpenDoor(sim::RealFilesDoor()); }

    // A fresh world in the place of the old one, as a new run starts with.
    void Fresh() {
        std::destroy_at(&world);
        std::construct_at(&world);
    }

    // The record's lines, optionally only those of one frame.
    std::vector<std::string> Lines(int frame = -1) const {
        std::vector<std::string> out;
        std::istringstream in(world.record.text);
        std::string prefix = std::to_string(frame) + " ";
        for (std::string line; std::getline(in, line);)
            if (frame < 0 || line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    // The native calls of one frame, by name.
    std::vector<sim::CallRecord> CallsOf(int frame) const {
        std::vector<sim::CallRecord> out;
        for (const sim::CallRecord& c : world.host.calls)
            if (c.frame == frame) out.push_back(c);
        return out;
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) sim::StepFrame(world);
    }
};

} // namespace orvtest
