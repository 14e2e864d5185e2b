// Every test starts with the plug-in's machine door open on the real files, as orv-sim does; the
// scenario tests' fixture opens it again after each test.
#include <gtest/gtest.h>

#include "driver/machine.h"

namespace {

struct RealFiles : ::testing::Environment {
    void SetUp() override { orv::platform::OpenDoor(sim::RealFilesDoor()); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new RealFiles);

} // namespace
