// The timeline a session gives, played in a fresh game folder without Orv.ini: what the why-line and
// reload tests read.
#pragma once
#include <fstream>
#include <string>

#include "cli/run_settings.h"
#include "model/model.h"
#include "sessions/session.h"
#include "sim_fixture.h"
#include "timeline/timeline.h"

namespace orvtest {

inline std::string SessionTimeline(const std::string& text, const char* scratchPrefix) {
    ScratchFolder game(scratchPrefix);
    const std::string path = (game.dir / "s.session").string();
    std::ofstream(path, std::ios::binary) << text;
    sim::World world;
    std::string error;
    EXPECT_EQ(sim::RunSessionFiles(world, nullptr, path.c_str(), game.dir.string().c_str(), nullptr, error),
              0)
        << error;
    sim::Session session;
    sim::TimelineSettings settings;
    EXPECT_TRUE(sim::ReadSessionFile(path, session, error)) << error;
    EXPECT_TRUE(sim::cli::RunSettings(session, game.dir, {}, settings, error)) << error;
    return sim::FormatTimeline(
        sim::BuildTimeline(world.record.text, world.host.frame, sim::Model{}.clockSeconds / 3600, settings));
}

} // namespace orvtest
