// The names sessions give are the plug-in's own: whatever it hashes in play is a name a session may
// give, and a key named plays as the same key given by its code.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "driver/host.h"
#include "driver/world.h"
#include "record/line.h"
#include "sessions/names.h"
#include "sessions/scratch.h"
#include "sessions/session.h"

namespace {

namespace fs = std::filesystem;

// The names the plug-in asked the game to hash in a run, from its record.
std::set<std::string> HashedNames(const std::string& record) {
    std::set<std::string> names;
    size_t from = 0;
    for (size_t end; (end = record.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string_view text = std::string_view(record).substr(from, end - from);
        if (text.find(" HashOf ") == std::string_view::npos) continue; // reading every line is slow
        sim::record::Line line;
        if (!sim::record::ReadLine(text, line)) continue;
        if (line.what == sim::record::What::Call && line.row && std::string_view(line.row->name) == "HashOf")
            names.insert(line.args[0].text);
    }
    return names;
}

TEST(SessionNames, EveryNameThePluginHashesInPlayIsOneASessionMayGive) {
    // A name the plug-in starts to hash without the session names knowing it would be refused in a
    // session, or would have to be given as a bare hash.
    std::vector<fs::path> sessions = {ORV_SOURCE_DIR "/sim/sessions/default.session"};
    for (const char* dir : {ORV_SOURCE_DIR "/examples", ORV_SOURCE_DIR "/tests/e2e/sessions"})
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".session") sessions.push_back(e.path());
    fs::path game;
    std::string error;
    ASSERT_TRUE(sim::MakeScratchFolder(game, error)) << error;
    fs::copy(ORV_SOURCE_DIR "/dist/Orv.ini", game);
    fs::copy(ORV_SOURCE_DIR "/dist/lml", game / "lml", fs::copy_options::recursive);
    std::set<std::string> hashed;
    for (const fs::path& session : sessions) {
        sim::World world;
        ASSERT_EQ(sim::RunSessionFiles(world, nullptr, session.string().c_str(), game.string().c_str(),
                                       nullptr, error),
                  0)
            << error;
        const std::set<std::string> run = HashedNames(world.record.text);
        hashed.insert(run.begin(), run.end());
    }
    fs::remove_all(game);

    const std::string shopScript = "shop_pearson"; // a script's name, which no session verb takes
    EXPECT_TRUE(hashed.count(shopScript));
    EXPECT_TRUE(hashed.count("HATS") && hashed.count("INPUT_FRONTEND_NAV_DOWN") &&
                hashed.count("PROP_HUMAN_SEAT_CHAIR_BANJO_UPBEAT"))
        << "the sessions no longer reach the pastime menu, the bed menu or a launch";
    for (const std::string& name : hashed) {
        if (name == shopScript) continue;
        bool known = false;
        for (sim::NameKind kind :
             {sim::NameKind::Scenario, sim::NameKind::Control, sim::NameKind::Clothing}) {
            uint32_t hash = 0;
            known = known || sim::ReadName(kind, name, hash, error);
        }
        EXPECT_TRUE(known) << name << " is hashed by the plug-in but no session may name it";
    }
}

TEST(SessionNames, AKeyNamedPlaysAndIsRecordedAsTheSameKeyByItsCode) {
    auto record = [](const std::string& key) {
        sim::Session s;
        std::string error;
        EXPECT_TRUE(sim::ParseSession("frames 12\n5 scenario PROP_HUMAN_SEAT_CHAIR\n6 key " + key +
                                          " tap\n8 press INPUT_CONTEXT_Y\n",
                                      s, error))
            << error;
        EXPECT_TRUE(sim::CheckSession(s, error)) << error;
        sim::World world;
        EXPECT_TRUE(sim::RunSession(world, s, "", error)) << error;
        return world.record.text;
    };
    const std::string byCode = record("89");
    EXPECT_NE(byCode.find("6 event key 89 tap\n"), std::string::npos);
    EXPECT_EQ(record("Y"), byCode);
    EXPECT_EQ(record("y"), byCode);
    const std::string f5 = record("F5");
    EXPECT_NE(f5.find("6 event key 116 tap\n6 key 116 down\n6 key 116 up\n"), std::string::npos) << f5;
}

} // namespace
