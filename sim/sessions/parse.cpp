// Reading session files into their settings lines and timed events; nothing is applied here.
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
    std::istringstream in(text);
    std::string line;
    int number = 0;
    int framesLine = 0; // the line of `frames N`, when one is given
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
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
            if (w[0] == "frames") {
                out.frames = static_cast<int>(v);
                framesLine = number;
            } else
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
    std::ifstream f(file, std::ios::binary);
    if (!f || std::filesystem::is_directory(file)) {
        error = path + ": cannot read the session file";
        return false;
    }
    std::stringstream buffer;
    buffer << f.rdbuf();
    if (ParseSession(buffer.str(), out, error)) return true;
    error = path + ":" + error;
    return false;
}

} // namespace sim
