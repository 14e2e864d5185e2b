// Reading session files into their settings lines and timed events; nothing is applied here.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sessions/paths.h"
#include "sessions/session.h"
#include "sessions/words.h"

namespace sim {

using words::Integer;

bool ParseSession(const std::string& text, Session& out, std::string& error) {
    out = Session{};
    // A byte order mark, which some editors put at the head of a UTF-8 file, is no part of line 1.
    const bool mark = text.rfind("\xEF\xBB\xBF", 0) == 0;
    std::istringstream in(mark ? text.substr(3) : text);
    std::string line;
    int number = 0;
    int framesLine = 0; // the line of `frames N`, when one is given
    int seedLine = 0;
    bool any = false; // a line other than comments and blanks
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        any = true;
        if (w[0] == "ini") {
            size_t from = line.find_first_not_of(" \t", line.find("ini") + 3);
            size_t end = line.find_last_not_of(" \t");
            out.ini.push_back(from == std::string::npos ? "" : line.substr(from, end + 1 - from));
            continue;
        }
        long long v = 0;
        if (w[0] == "frames" || w[0] == "seed") {
            const long long most = w[0] == "frames" ? 1000000 : 0xFFFFFFFFll;
            if (w.size() != 2 || !Integer(w[1], v) || v < 0 || v > most) {
                error = std::to_string(number) + ": expected " + w[0] + " N, N a whole number from 0 to " +
                        std::to_string(most);
                return false;
            }
            // Of two, one would silently win; which one the writer meant is theirs to say.
            int& first = w[0] == "frames" ? framesLine : seedLine;
            if (first) {
                error = std::to_string(number) + ": a second " + w[0] + " line; the first, on line " +
                        std::to_string(first) + ", gives " +
                        std::to_string(w[0] == "frames" ? out.frames : static_cast<long long>(out.seed));
                return false;
            }
            first = number;
            if (w[0] == "frames")
                out.frames = static_cast<int>(v);
            else
                out.seed = static_cast<uint32_t>(v);
            continue;
        }
        if (!Integer(w[0], v) || v < 1 || v > 1000000 || w.size() < 2) {
            error = std::to_string(number) +
                    ": expected FRAME VERB [ARGUMENTS], FRAME a frame number from 1, or frames N, or seed N";
            return false;
        }
        SessionEvent e;
        e.frame = static_cast<int>(v);
        e.line = number;
        e.words.assign(w.begin() + 1, w.end());
        // A session reads as it plays: an event out of order is a slip, and sorting it in silently
        // would play something other than what the file seems to say.
        if (!out.events.empty() && e.frame < out.events.back().frame) {
            const SessionEvent& before = out.events.back();
            error = std::to_string(number) + ": frame " + std::to_string(e.frame) + " comes after frame " +
                    std::to_string(before.frame) + " (line " + std::to_string(before.line) +
                    "); events stand in frame order";
            return false;
        }
        out.events.push_back(e);
    }
    if (!any) {
        error = "1: the session holds only comments and blank lines; give it events (5 key Y tap), or "
                "frames N to play N frames without any";
        return false;
    }
    if (!framesLine) {
        out.frames = out.events.empty() ? 0 : out.events.back().frame; // it ends with its last event
        return true;
    }
    for (const SessionEvent& e : out.events) {
        if (e.frame <= out.frames) continue;
        error = std::to_string(e.line) + ": frame " + std::to_string(e.frame) +
                " is past the end of the session, frames " + std::to_string(out.frames) + " (line " +
                std::to_string(framesLine) + ")";
        return false;
    }
    return true;
}

bool ReadSessionFile(const std::string& path, Session& out, std::string& error) {
    const std::filesystem::path file = PathOfUtf8(path);
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "orv-sim: " + path + ": a folder, not a session file";
        return false;
    }
    errno = 0;
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        error = "orv-sim: " + path + ": cannot read the session file: " + SystemReason(errno);
        return false;
    }
    std::stringstream buffer;
    buffer << f.rdbuf();
    if (ParseSession(buffer.str(), out, error)) return true;
    error = path + ":" + error;
    return false;
}

} // namespace sim
