// Reading session files into their settings lines and timed events; nothing is applied here.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sessions/paths.h"
#include "sessions/session.h"
#include "sessions/words.h"
#include "text/unit_reader.h"
#include "text/utf8.h"

namespace sim {

using words::Integer;

namespace {

// The text of a session file as UTF-8, read as the plug-in reads a label file: after a UTF-16 byte
// order mark (Notepad's "Unicode") as UTF-16, and without one as UTF-16 too when its ASCII parts say
// so; a UTF-8 byte order mark, which some editors put at the head of a file, is no part of line 1.
std::string SessionText(const std::string& bytes) {
    orv::UnitReader in = orv::ReaderOf(bytes);
    in.tellUnmarked = true;
    std::string text;
    text.reserve(bytes.size());
    for (int32_t c; (c = in.NextCodePoint()) >= 0;) {
        if (in.encoding == orv::TextEncoding::Bytes) {
            text += static_cast<char>(c);
            continue;
        }
        unsigned char utf8[4];
        text.append(reinterpret_cast<const char*>(utf8), orv::PutUtf8(static_cast<uint32_t>(c), utf8));
    }
    return text;
}

} // namespace

bool ParseSession(const std::string& bytes, Session& out, std::string& error) {
    out = Session{};
    std::istringstream in(SessionText(bytes));
    std::string line;
    int number = 0;
    int& framesLine = out.framesLine;
    int seedLine = 0;
    bool any = false; // a line other than comments and blanks
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // No text has a NUL: a file of another encoding, which would be misread word by word.
        if (line.find('\0') != std::string::npos) {
            error = std::to_string(number) +
                    ": a NUL byte in this line, so the file is not text orv-sim can read; save the "
                    "session as UTF-8, or as UTF-16 with its byte order mark (Notepad's Unicode)";
            return false;
        }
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
