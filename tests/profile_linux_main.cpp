// The Linux twin of tests/win/profile_probe.cpp: prints what ReadProfileInt answers for each case of
// a case table, one "<name> <value>" line each, fixtures taken relative to the current directory.
#include <cstdio>
#include <string>

#include "config/profile_reader.h"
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
        std::printf("%s %d\n", c.name.c_str(), static_cast<int>(value));
    }
    return 0;
}
