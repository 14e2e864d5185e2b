// Windows finds a file in any letter case itself, so a path stands as written; twins are still seen
// where a folder tells case apart (one made case-sensitive, or a Linux folder under Wine).
#include <algorithm>
#include <filesystem>

#include "driver/letter_case.h"
#include "text/letters.h"

namespace sim {

namespace {

// Paths are UTF-8 here; a std::string on Windows would mean the ANSI code page.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace

std::string FindInAnyCase(const std::string& path) { return path; }

std::vector<std::string> LetterCaseTwins(const std::string& path, std::size_t from) {
    std::vector<std::string> twins;
    std::string folder;
    std::size_t at = 0; // where the part begins in `path`
    while (at <= path.size()) {
        std::size_t end = at;
        while (end < path.size() && path[end] != '\\' && path[end] != '/') ++end;
        const std::string part = path.substr(at, end - at);
        const std::size_t begins = at;
        at = end + 1;
        if (part.empty() || part == "." || part == "..") continue;
        if (begins >= from) {
            std::vector<std::string> names;
            std::error_code ec;
            for (std::filesystem::directory_iterator it(PathOf(folder.empty() ? "." : folder), ec), stop;
                 !ec && it != stop; it.increment(ec)) {
                const std::string name = Utf8Of(it->path().filename());
                if (name.size() == part.size() && orv::SameLetters(name.c_str(), part.c_str()))
                    names.push_back(name);
            }
            // A name written in another case than on the disk is no twin: only where two names stand,
            // and then the one Windows opens is the exact name if it stands, else the first in name order.
            std::sort(names.begin(), names.end());
            const bool exact = std::find(names.begin(), names.end(), part) != names.end();
            if (names.size() >= 2)
                for (const std::string& name : names)
                    if (name != (exact ? part : names.front())) twins.push_back(folder + "\\" + name);
        }
        folder = folder.empty() ? part : folder + "\\" + part;
    }
    return twins;
}

} // namespace sim
