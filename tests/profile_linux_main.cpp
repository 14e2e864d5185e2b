// The Linux twin of tests/win/profile_probe.cpp: prints what ReadProfileInt and ReadProfileText answer
// for each case of a case table, one line each as the probe prints it, fixtures taken relative to the
// current directory. The reads of the fixture's bytes in memory must answer the same; where they do
// not, a second line says what they gave, and the diff against Wine's answers fails.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "driver/profile_reader.h"
#include "profile_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile-linux <case-table>\n");
        return 2;
    }
    std::string error;
    const auto cases = orv::test::ReadProfileCases(argv[1], error);
    if (!error.empty()) {
        std::fprintf(stderr, "profile-linux: %s\n", error.c_str());
        return 2;
    }
    for (const auto& c : cases) {
        const std::string path = "./" + c.fixture;
        const int32_t value = orv::ReadProfileInt(c.section.c_str(), c.key.c_str(), c.fallback, path.c_str());
        char text[64];
        orv::ReadProfileText(c.section.c_str(), c.key.c_str(), text, sizeof text, path.c_str());
        const std::string answer = orv::test::ProfileAnswer(c.name, value, text);
        std::printf("%s\n", answer.c_str());
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        char memoryText[64];
        orv::ReadProfileTextIn(c.section.c_str(), c.key.c_str(), memoryText, sizeof memoryText, bytes);
        const std::string memory = orv::test::ProfileAnswer(
            c.name, orv::ReadProfileIntIn(c.section.c_str(), c.key.c_str(), c.fallback, bytes), memoryText);
        if (memory != answer) std::printf("in memory: %s\n", memory.c_str());
    }
    return 0;
}
