// Bad session files: each malformed line gets its file, its line and what was expected, and no run
// starts, so nothing half-done is reported as a success.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "driver/host.h"
#include "sessions/session.h"

namespace {

namespace fs = std::filesystem;

TEST(SessionErrors, EachMalformedLineNamesFileLineAndWhatWasExpected) {
    struct Case {
        std::string line;
        std::string expected; // after "PATH:3: "
    };
    std::vector<Case> cases = {
        {"frames", "expected frames N, N a whole number from 0 to 1000000"},
        {"frames ten", "expected frames N, N a whole number from 0 to 1000000"},
        {"frames 99999999999", "expected frames N, N a whole number from 0 to 1000000"},
        {"seed -1", "expected seed N, N a whole number from 0 to 4294967295"},
        {"scenario PROP_HUMAN_SEAT_CHAIR",
         "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"0 scenario none",
         "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"12", "expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N"},
        {"4 key 89 sideways", "expected key CODE down|up|tap"},
        {"4 key Y tap", "expected key CODE down|up|tap"},
        {"4 scenario", "expected scenario NAME|none"},
        {"4 position 1 2", "expected position X Y Z"},
        {"4 hour 24", "expected hour H, H from 0 to 23"},
        {"4 clock stop", "expected clock hold|run"},
        {"4 core 3 100", "expected core INDEX VALUE, INDEX from 0 to 2"},
        {"4 mount horse", "expected mount none|saddle|other [POINTS]"},
        {"4 mount saddle many", "expected mount none|saddle|other [POINTS]"},
        {"4 restart now", "expected restart, without arguments"},
    };
    const std::string language =
        "expected language CODE, CODE one of en-US fr-FR de-DE it-IT es-ES pt-BR pl-PL ru-RU ko-KR zh-TW "
        "ja-JP es-MX zh-CN";
    for (const char* line :
         {"4 language", "4 language fr", "4 language en-GB", "4 language 1", "4 language fr-FR de-DE"})
        cases.push_back({line, language});
    const fs::path dir =
        fs::temp_directory_path() / ("orv-session-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    const std::string path = (dir / "bad.session").string();
    const std::string record = (dir / "record.txt").string();
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << "# a session\nframes 10\n"
                                              << c.line << "\n2 scenario none\n";
        std::string error;
        EXPECT_EQ(sim::RunSessionFiles(nullptr, path.c_str(), nullptr, record.c_str(), error), 2) << c.line;
        EXPECT_EQ(error, path + ":3: " + c.expected) << c.line;
        EXPECT_FALSE(fs::exists(record)) << c.line;
        EXPECT_EQ(sim::Frame(), 0) << c.line; // not one frame ran
    }

    std::ofstream(path, std::ios::binary) << "frames 3\n2 fly away\n";
    std::string error;
    EXPECT_EQ(sim::RunSessionFiles(nullptr, path.c_str(), nullptr, nullptr, error), 2);
    EXPECT_EQ(error.rfind(path + ":2: unknown verb 'fly'; expected one of scenario, press, release, key,", 0),
              0u)
        << error;

    error.clear();
    EXPECT_EQ(
        sim::RunSessionFiles(nullptr, (dir / "missing.session").string().c_str(), nullptr, nullptr, error),
        2);
    EXPECT_EQ(error, (dir / "missing.session").string() + ": cannot read the session file");
    fs::remove_all(dir);
}

} // namespace
