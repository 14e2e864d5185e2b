// Shared by the scenario tests: a fresh substitute host per test and small readers of its record.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "model.h"
#include "plugin.h"

namespace orvtest {

struct SimTest : ::testing::Test {
    void SetUp() override { sim::ResetHost(); }
    void TearDown() override { sim::ResetHost(); }

    // The record's lines, optionally only those of one frame.
    static std::vector<std::string> Lines(int frame = -1) {
        std::vector<std::string> out;
        std::istringstream in(sim::RecordText());
        std::string prefix = std::to_string(frame) + " ";
        for (std::string line; std::getline(in, line);)
            if (frame < 0 || line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    // The native calls of one frame, by name.
    static std::vector<sim::CallRecord> CallsOf(int frame) {
        std::vector<sim::CallRecord> out;
        for (const sim::CallRecord& c : sim::Calls())
            if (c.frame == frame) out.push_back(c);
        return out;
    }

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) sim::StepFrame();
    }
};

} // namespace orvtest
