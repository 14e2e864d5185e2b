// Sessions: line-based text files of timed player actions and world changes, `FRAME VERB ARGS...`
// after the `frames`, `seed` and `ini` lines. The format, with a row for each verb of verbUsages
// (apply.cpp), is written in docs/modding.md's "Writing a session" and, for modders on Windows, in the
// kit readme's "Playing a session" (dist/Orv-modkit-README.txt); readme_verbs_test holds both to it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct World;

struct SessionEvent {
    int frame = 0;
    int line = 0;
    std::vector<std::string> words; // the verb first
};

struct Session {
    int frames = 0;     // without a frames line, the last event's frame
    int framesLine = 0; // the line of `frames N`; 0 when the session has none
    uint32_t seed = 0;
    std::vector<std::string> ini; // the lines of the session's own settings file
    std::vector<SessionEvent> events;
};

// Errors read "LINE: what was expected"; ReadSessionFile puts the path in front ("PATH:LINE: ...").
// `bytes` are the file's: UTF-8 or UTF-16 (with a byte order mark, or told as the label reader tells
// a file without one), read as UTF-8 text.
bool ParseSession(const std::string& bytes, Session& out, std::string& error);
bool ReadSessionFile(const std::string& path, Session& out, std::string& error);

// Applies one event to the world now (before the next frame); false with a message when malformed.
// A frame's `ini KEY=VALUE` writes the world's session settings file.
bool ApplyEvent(World& world, const SessionEvent& event, std::string& error);

// The verbs a frame's line may begin with, from the table the errors name them from, in its order.
std::vector<std::string> SessionVerbs();

// Tries every event on a world of its own without the plug-in, so a bad line stops a run before it
// starts.
bool CheckSession(const Session& session, std::string& error);

using FrameObserver = void (*)(int frame, void* self);

// A whole run in `world`, a fresh one, current while it runs: the plug-in loaded, every frame, the
// plug-in unloaded. The world keeps the record and the model's last state.
bool RunSession(World& world, const Session& session, const char* pluginPath, std::string& error,
                FrameObserver observer = nullptr, void* self = nullptr);

// The same from files: reads the session, runs it with `gameFolder` as the current directory (or, when
// the session brings ini lines, in a scratch copy of it that is removed afterwards, unless the folder
// is the run's own copy already: world.files.runCopy), writes the record to `recordPath` (when not
// null). Returns 0 on success, 2 for a missing or malformed session, a game folder that cannot be
// entered or a record that cannot be written. The world's folder for temporary files, when it names
// none, is one of the run's own, removed afterwards.
int RunSessionFiles(World& world, const char* pluginPath, const char* sessionPath, const char* gameFolder,
                    const char* recordPath, std::string& error, FrameObserver observer = nullptr,
                    void* self = nullptr);

} // namespace sim
