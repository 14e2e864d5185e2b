// The Linux twin of tests/win/profile_probe.cpp: prints what ReadProfileInt and ReadProfileText answer
// for each case of a case table, one line each as the probe prints it, fixtures taken relative to the
// current directory.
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
        char text[64];
        orv::ReadProfileText(c.section.c_str(), c.key.c_str(), text, sizeof text, path.c_str());
        std::printf("%s\n", orv::test::ProfileAnswer(c.name, value, text).c_str());
    }
    return 0;
}
