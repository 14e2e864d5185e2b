// The case table shared by the profile reader's unit test and its differential test under Wine.
// One case a line: name|fixture|section|key|fallback, fixture relative to the table's folder;
// blank lines and lines starting with '#' are skipped.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace orv::test {

struct ProfileCase {
    std::string name, fixture, section, key;
    int32_t fallback = 0;
};

// The cases of `path`, or an empty list and a message in `error`.
inline std::vector<ProfileCase> ReadProfileCases(const std::string& path, std::string& error) {
    std::vector<ProfileCase> cases;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return {};
    }
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields(1);
        for (char c : line) {
            if (c == '|')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        if (fields.size() != 5) {
            error = path + ":" + std::to_string(lineNo) + ": expected name|fixture|section|key|fallback";
            return {};
        }
        cases.push_back({fields[0], fields[1], fields[2], fields[3],
                         static_cast<int32_t>(std::strtol(fields[4].c_str(), nullptr, 10))});
    }
    return cases;
}

} // namespace orv::test
