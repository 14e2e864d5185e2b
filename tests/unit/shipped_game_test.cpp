// The game folder orv-sim plays without --game: what the package gives the player, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cli/shipped_game.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every file under `root`, by its path below it, with its bytes.
std::map<std::string, std::string> Files(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = Bytes(e.path());
    return files;
}

TEST(ShippedGame, HoldsTheShippedSettingsAndEveryLabelFileAsTheyAre) {
    const fs::path dist = ORV_SOURCE_DIR "/dist";
    std::map<std::string, std::string> expected = {{"Orv.ini", Bytes(dist / "Orv.ini")}};
    for (const fs::directory_entry& e : fs::directory_iterator(dist / "lml" / "Orv"))
        expected["lml/Orv/" + e.path().filename().string()] = Bytes(e.path());
    ASSERT_TRUE(expected.count("lml/Orv/prompts.gxt2"));

    fs::path game;
    std::string error;
    ASSERT_TRUE(sim::cli::MakeShippedGame(game, error)) << error;
    EXPECT_EQ(Files(game), expected);
    fs::remove_all(game);
}

} // namespace
