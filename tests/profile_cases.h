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

// One answer line as the Windows probe prints it: `<name> <value> "<text>"`, a byte of the text outside
// printable ASCII, a quote and a backslash written \xNN.
inline std::string ProfileAnswer(const std::string& name, int32_t value, const char* text) {
    std::string line = name + " " + std::to_string(value) + " \"";
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            line += static_cast<char>(c);
        } else {
            const char* hex = "0123456789ABCDEF";
            line += "\\x";
            line += hex[c >> 4];
            line += hex[c & 15];
        }
    }
    return line + "\"";
}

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
