/*
 * Finds paths regardless of ASCII letter case by walking them part by part from the root or the
 * current directory. Both public functions split the path with Parts, list a folder with Matches
 * and grow the folder with Join. FindInAnyCase goes on through the name it found on the disk,
 * while LetterCaseTwins goes on through the path as written and only collects the other names.
 * Nothing is kept between calls, so each answer reflects the disk at that moment.
 */
#include "driver/letter_case.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "text/letters.h"

namespace sim {

namespace {

// lstat does not follow links, so a link whose target is gone still counts as standing.
bool Stands(const std::string& path) {
    struct stat s;
    return lstat(path.c_str(), &s) == 0;
}

// An empty folder means the current directory, and the root keeps its single slash.
std::string Join(const std::string& folder, const std::string& part) {
    if (folder.empty()) return part;
    return folder.back() == '/' ? folder + part : folder + "/" + part;
}

// The names in `folder` equal to `part` but for the case of ASCII letters, as Windows compares
// them, `part` itself among them where it stands; in name order.
std::vector<std::string> Matches(const std::string& folder, const std::string& part) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw: a folder that is missing or cannot be read
    // gives no names.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == part.size() && orv::SameLetters(name.c_str(), part.c_str())) names.push_back(name);
    }
    // Directory order is arbitrary; sorting makes the choice of the first name repeatable.
    // Capitals sort before small letters, so `LML` comes before `lml`.
    std::sort(names.begin(), names.end());
    return names;
}

// Empty parts are kept: `/a//b/` gives "", "a", "", "b", "". LetterCaseTwins relies on this to
// work out where each part begins.
std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t end = std::min(path.find('/', at), path.size());
        parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

} // namespace

std::string FindInAnyCase(const std::string& path) {
    if (path.empty() || Stands(path)) return path; // the one look a file that stands costs
    const std::vector<std::string> parts = Parts(path);
    std::string found = path[0] == '/' ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        std::string next = Join(found, part);
        // The directory listing leaves out `.` and `..`, so a search for them would find nothing.
        if (part != "." && part != ".." && !Stands(next)) {
            const std::vector<std::string> names = Matches(found, part);
            if (names.empty()) { // missing in every case: the rest as written
                // A trailing slash survives here, as the last, empty part adds just "/".
                for (std::size_t k = i + 1; k < parts.size(); ++k) next += "/" + parts[k];
                return next;
            }
            next = Join(found, names.front());
        }
        found = next;
    }
    // The loop skipped empty parts, so the trailing slash is put back.
    return path.back() == '/' ? found + "/" : found;
}

// Parts before `from` are walked but not checked: for `mods/Orv.ini` and 5, `mods` begins at 0 and
// is passed over, `Orv.ini` begins at 5 and is searched for twins.
std::vector<std::string> LetterCaseTwins(const std::string& path, std::size_t from) {
    std::vector<std::string> twins;
    const std::vector<std::string> parts = Parts(path);
    std::string folder = path[0] == '/' ? "/" : "";
    std::size_t at = 0; // where the part begins in `path`
    for (const std::string& part : parts) {
        const std::size_t begins = at;
        at += part.size() + 1;
        if (part.empty() || part == "." || part == "..") continue;
        if (begins >= from)
            for (const std::string& name : Matches(folder, part))
                if (name != part) twins.push_back(Join(folder, name));
        folder = Join(folder, part);
    }
    return twins;
}

} // namespace sim
