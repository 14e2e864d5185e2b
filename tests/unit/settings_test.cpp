#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../profile_cases.h"
#include "config/load_report.h"
#include "config/settings.h"
#include "driver/profile_reader.h"
#include "plugin/library.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = ORV_TEST_DATA "/profile/";

class TempDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("orv-settings-" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
        home = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(home);
        fs::remove_all(dir);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir, home;
};

// The plug-in reads .\Orv.ini of the game folder, the current directory.
using SettingsTest = TempDirTest;

TEST_F(SettingsTest, LoadsTheKeysFromOrvIniInTheCurrentDirectory) {
    struct Case {
        const char* name;
        std::string source; // copied to Orv.ini; empty: no file
        orv::Settings expected;
    };
    const std::vector<Case> cases = {
        {"no file: the defaults", "", {89, 0, 0}},
        {"only horse cleaning set", kData + "settings_cleaner_only.ini", {89, 1, 0}},
        {"hotkey 300", kData + "settings_hotkey_300.ini", {300, 0, 0}},
        {"hotkey -1", kData + "settings_hotkey_minus1.ini", {-1, 0, 0}},
        {"combat music 2 is kept as 2", kData + "settings_music_2.ini", {89, 0, 2}},
        {"all three, other letter case and order", kData + "settings_all_set.ini", {0x71, 1, 1}},
        {"the shipped file gives the defaults", ORV_SOURCE_DIR "/dist/Orv.ini", {89, 0, 0}},
    };
    fs::current_path(dir);
    for (const Case& c : cases) {
        fs::remove(dir / "Orv.ini");
        if (!c.source.empty()) fs::copy_file(c.source, dir / "Orv.ini");
        orv::library.settings = {-100, -100, -100, -100}; // every field must be written, defaults included
        orv::library.settings = orv::ReadSettings(".\\Orv.ini");
        EXPECT_EQ(orv::library.settings.promptsHotkey, c.expected.promptsHotkey) << c.name;
        EXPECT_EQ(orv::library.settings.cleanerHorses, c.expected.cleanerHorses) << c.name;
        EXPECT_EQ(orv::library.settings.disableCombatMusic, c.expected.disableCombatMusic) << c.name;
        EXPECT_EQ(orv::library.settings.language, orv::kAutoLanguage) << c.name;
    }
}

// Each row of the settings table, whatever it holds: read from Orv.ini while the others keep their
// defaults, listed with its value in the report's lines, and explained to the player in the shipped
// Orv.ini.
TEST_F(SettingsTest, EverySettingOfTheTableIsReadListedAndShipped) {
    std::ifstream shippedFile(ORV_SOURCE_DIR "/dist/Orv.ini", std::ios::binary);
    const std::string shipped((std::istreambuf_iterator<char>(shippedFile)),
                              std::istreambuf_iterator<char>());
    std::ifstream readmeFile(ORV_SOURCE_DIR "/dist/Orv-README.txt", std::ios::binary);
    const std::string readme((std::istreambuf_iterator<char>(readmeFile)), std::istreambuf_iterator<char>());
    fs::current_path(dir);
    for (const orv::SettingRow& row : orv::kSettingRows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(orv::Settings{}.*row.field, row.fallback);
        EXPECT_NE(shipped.find(std::string("\n") + row.key + "="), std::string::npos)
            << "dist/Orv.ini has no line " << row.key << "=: add it with its default, under a ; note that "
            << "explains it to the player";
        // The player's readme lists each setting at the head of its line, two blanks in.
        EXPECT_NE(readme.find(std::string("\n  ") + row.key + " "), std::string::npos)
            << "dist/Orv-README.txt's list of settings has no line for " << row.key
            << ": add it, with its values and its default";
        // A value other than the default, in the form of its kind.
        const char* text = row.kind == orv::SettingKind::Hotkey   ? "71"
                           : row.kind == orv::SettingKind::Option ? (row.fallback != 0 ? "0" : "1")
                                                                  : "fr-FR";
        const int32_t value = row.kind == orv::SettingKind::Hotkey   ? 71
                              : row.kind == orv::SettingKind::Option ? (row.fallback != 0 ? 0 : 1)
                                                                     : 1;
        Write("Orv.ini", std::string("[SETTINGS]\r\n") + row.key + "=" + text + "\r\n");
        const orv::Settings read = orv::ReadSettings(".\\Orv.ini");
        for (const orv::SettingRow& other : orv::kSettingRows)
            EXPECT_EQ(read.*other.field, &other == &row ? value : other.fallback) << other.key;
        auto report = std::make_unique<orv::LoadReport>();
        orv::BuildLoadReport(read, *report);
        char lines[2048];
        orv::TextOut out{lines, sizeof lines};
        orv::FormatSettings(*report, out);
        EXPECT_NE(std::string(lines).find(std::string("  ") + row.key + " = "), std::string::npos) << lines;
    }
}

// cases.txt is also run through the real GetPrivateProfileIntA and GetPrivateProfileStringA under Wine
// by the differential test; wine.expected is what Wine answered, so this holds without Wine too.
TEST(ProfileReaderTest, AnswersAsWineDoesForEveryRecordedCase) {
    std::string error;
    const auto cases = orv::test::ReadProfileCases(kData + "cases.txt", error);
    ASSERT_EQ(error, "");
    std::map<std::string, std::string> wine;
    std::ifstream answers(kData + "wine.expected", std::ios::binary);
    for (std::string line; std::getline(answers, line);) wine[line.substr(0, line.find(' '))] = line;
    ASSERT_EQ(wine.size(), cases.size()) << "wine.expected is out of step with cases.txt";

    for (const auto& c : cases) {
        ASSERT_EQ(wine.count(c.name), 1u) << c.name << " has no recorded answer";
        const std::string path = kData + c.fixture;
        const int32_t value = orv::ReadProfileInt(c.section.c_str(), c.key.c_str(), c.fallback, path.c_str());
        char text[64];
        orv::ReadProfileText(c.section.c_str(), c.key.c_str(), text, sizeof text, path.c_str());
        EXPECT_EQ(orv::test::ProfileAnswer(c.name, value, text), wine[c.name])
            << c.name << ": [" << c.section << "] " << c.key << " in " << c.fixture;
        // The file's bytes in memory, as the simulator's own file system holds them, read the same.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        orv::ReadProfileTextIn(c.section.c_str(), c.key.c_str(), text, sizeof text, bytes);
        EXPECT_EQ(
            orv::test::ProfileAnswer(
                c.name, orv::ReadProfileIntIn(c.section.c_str(), c.key.c_str(), c.fallback, bytes), text),
            wine[c.name])
            << c.name << " in memory";
    }
}

using ProfileReaderFileTest = TempDirTest;

// The reader streams through a small chunk: nothing about a line may depend on it fitting.
TEST_F(ProfileReaderFileTest, LinesFarLongerThanAnyBuffer) {
    const std::string far(300000, ' ');
    const std::string longName(100000, 'K');
    struct Case {
        const char* name;
        std::string bytes;
        std::string key;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"key after a megabyte of lines", "[S]\r\n" + std::string(1 << 20, 'x') + "\r\nA=12\r\n", "A", 12},
        {"blanks before the value do not count", "[S]\r\nA=" + far + "7\r\n", "A", 7},
        {"closing quote far away", "[S]\r\nA=\"5" + far + "x\"\r\n", "A", 5},
        {"no closing quote far away", "[S]\r\nA=\"5" + far + "x\r\n", "A", 0},
        {"digits far past the cut", "[S]\r\nA=" + std::string(100000, '0') + "7\r\n", "A", 0},
        {"a very long name", "[S]\r\n" + longName + "=3\r\n", longName, 3},
        {"a very long name, one letter short", "[S]\r\n" + longName + "=3\r\n", longName.substr(1), -7},
    };
    for (const Case& c : cases) {
        const std::string path = Write("long.ini", c.bytes);
        EXPECT_EQ(orv::ReadProfileInt("S", c.key.c_str(), -7, path.c_str()), c.expected) << c.name;
        EXPECT_EQ(orv::ReadProfileIntIn("S", c.key.c_str(), -7, c.bytes), c.expected)
            << c.name << " in memory";
    }
    EXPECT_EQ(orv::ReadProfileInt("S", "A", -7, dir.string().c_str()), -7) << "a folder is no file";
}

// Random bytes from the alphabet that matters to the format, some behind byte order marks. Without an
// '=' byte no key can have a value, so the fallback must come back; the sanitizer build checks the rest.
TEST_F(ProfileReaderFileTest, AnyBytesAreRead) {
    const char raw[] = "[]= \t\v\r\n\"';#0x-+1AaSs\x01\xff\xfe\xef\xbb\xbf";
    const std::string alphabet(raw, sizeof raw); // with the NUL at its end
    const char* const queries[][2] = {{"S", "A"}, {"", ""}, {"s", "a "}, {"[S", "S]"}};
    std::mt19937 rng(20240611);
    for (int round = 0; round < 1000; ++round) {
        std::string bytes(std::uniform_int_distribution<int>(0, 400)(rng), ' ');
        for (char& b : bytes)
            b = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        if (round % 10 == 0) bytes = "\xff\xfe" + bytes;
        if (round % 10 == 1) bytes = "\xef\xbb\xbf" + bytes;
        const bool hasEquals = bytes.find('=') != std::string::npos;
        const std::string path = Write("random.ini", bytes);
        for (const auto& q : queries) {
            const int32_t got = orv::ReadProfileInt(q[0], q[1], -7, path.c_str());
            if (!hasEquals) {
                ASSERT_EQ(got, -7) << "round " << round;
            }
        }
    }
}

} // namespace
