// Every test starts with the plug-in's machine door open on the real files, as orv-sim does; a test
// that hands it another door sets it back before it ends.
#include <gtest/gtest.h>

#include "driver/machine.h"

namespace {

struct RealFiles : ::testing::Environment {
    void SetUp() override { sim::SetMachine(sim::RealFilesDoor()); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new RealFiles);

} // namespace
