#include "sessions/game_copy.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "sessions/paths.h"
#include "text/letters.h"

namespace sim {

namespace {

namespace fs = std::filesystem;

std::string Upper(const fs::path& name) {
    std::string s = Utf8OfPath(name);
    for (char& c : s) c = orv::UpperAscii(c);
    return s;
}

// The names the plug-in looks for in the game folder and beside itself, in any letter case.
bool ReadByThePlugin(const std::string& upper, bool settings) {
    if (upper == "ORV.INI") return settings;
    if (upper == "ORV.LOG") return true; // it writes its log there
    const std::string head = "PROMPTS.", tail = ".GXT2";
    return upper.size() >= head.size() + tail.size() && upper.compare(0, head.size(), head) == 0 &&
           upper.compare(upper.size() - tail.size(), tail.size(), tail) == 0;
}

struct Copier {
    std::vector<fs::path>& unreadable;
    std::string& error;

    bool Fail(const fs::path& from, const fs::path& to, const std::string& why) {
        error = Utf8OfPath(to) + ": cannot make the run's copy of " + Utf8OfPath(from) + ": " + why;
        return false;
    }
};

// A file as its bytes, with its time stamp; a folder with everything in it. What cannot be read is
// still there in the copy, for the caller to bar the plug-in from.
bool CopyEntry(const fs::path& from, const fs::path& to, Copier& c) {
    std::error_code ec;
    if (fs::is_directory(from, ec)) {
        if (!fs::create_directory(to, ec) && ec) return c.Fail(from, to, ec.message());
        fs::directory_iterator it(from, ec), end;
        if (ec) c.unreadable.push_back(to);
        for (; !ec && it != end; it.increment(ec))
            if (!CopyEntry(it->path(), to / it->path().filename(), c)) return false;
        return true;
    }
    std::ifstream in;
    if (fs::is_regular_file(from, ec)) in.open(from, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const bool read = in.is_open() && !in.bad();
    errno = 0;
    std::ofstream out(to, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return c.Fail(from, to, SystemReason(errno));
    if (!read) {
        c.unreadable.push_back(to);
        return true;
    }
    const fs::file_time_type stamp = fs::last_write_time(from, ec);
    if (!ec) fs::last_write_time(to, stamp, ec); // the copy as new as the file, for the looks that compare
    return true;
}

} // namespace

bool CopyGameFiles(const fs::path& from, const fs::path& to, bool settings, std::vector<fs::path>& unreadable,
                   std::string& error) {
    Copier c{unreadable, error};
    std::error_code ec;
    fs::directory_iterator it(from, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        const std::string upper = Upper(name);
        if (ReadByThePlugin(upper, settings)) {
            // The plug-in writes its log anew: a copy of the old one would pass for its. What keeps it
            // from writing one there (a folder in its place, a file it may not open) comes along.
            std::error_code e;
            const bool oldLog = upper == "ORV.LOG" && fs::is_regular_file(it->path(), e) &&
                                std::ifstream(it->path(), std::ios::binary).is_open();
            if (!oldLog && !CopyEntry(it->path(), to / name, c)) return false;
            continue;
        }
        // Of the mod loader's tree only the plug-in's own folder: the other mods' may be large.
        std::error_code e;
        if (upper != "LML" || !fs::is_directory(it->path(), e)) continue;
        fs::directory_iterator mod(it->path(), e), none;
        for (; !e && mod != none; mod.increment(e)) {
            if (Upper(mod->path().filename()) != "ORV") continue;
            if (!fs::create_directory(to / name, e) && e) return c.Fail(it->path(), to / name, e.message());
            if (!CopyEntry(mod->path(), to / name / mod->path().filename(), c)) return false;
        }
    }
    if (ec) error = Utf8OfPath(from) + ": cannot read the game folder: " + ec.message();
    return !ec;
}

} // namespace sim
