// Sessions: line-based text files of timed player actions and world changes.
//
//   # comment
//   frames 300                  how many game frames to run; without it, up to the last event's frame
//   seed 7                      the model's random seed
//   ini DISABLE_COMBAT_MUSIC=1  one line of the session's own Orv.ini, the text after "ini" as it
//                               stands; with any such line the run uses a scratch copy of the game
//                               folder whose Orv.ini holds these lines, so the folder's own stays;
//                               lines before any section line get a [SETTINGS] line above them
//   <frame> <verb> <args...>    applied just before that frame runs, in file order
//
// Events stand in frame order (one at an earlier frame than the line before it is an error, never
// sorted in) and within `frames` when it is given. `frames` and `seed` are given once at most; a
// session of comments alone is an error (`frames N` alone plays N frames). A UTF-8 byte order mark
// at the head of the file is skipped.
//
// Verbs: scenario NAME|0xHASH|none; press CONTROL|0xHASH; release CONTROL|0xHASH;
// key CODE|NAME down|up|tap; keyboard 0|1; position X Y Z; heading H; held NAME|0xHASH|none;
// weapon ENTITY; wear CATEGORY|0xHASH; unwear CATEGORY|0xHASH; hour H; clock hold|run; timer MS;
// tick MS; leaving 0|1; leansign 0|1; shop N; combat N; incombat 0|1; horse POINTS;
// mount none|saddle|other [POINTS]; core INDEX VALUE; restart; threadattach;
// language CODE (the game's language, en-US, fr-FR, ... zh-CN: the plug-in asks it at the script's
// start, so a session sets it at frame 1 or before a restart; a later one the timeline tells as
// counting from the script's next start);
// ini KEY=VALUE (Orv.ini edited while the game runs: the line of KEY in [SETTINGS] replaced, or added
// as that section's last, in the run's own copy of the file, which starts from the session's ini
// lines or else the folder's Orv.ini; the plug-in looks at the file every 30th pass of its frame
// loop);
// file hold|free PATH (another program holds the file at PATH, relative to the game folder, open
// without sharing, or lets go of it); file stamp PATH SECONDS (its time stamp moved, back where
// negative, its bytes as they are).
//
// Names are the plug-in's own (sessions/names.h; `orv-sim names` lists them), in any letter case: the
// scenarios of its catalogue and of its launches, the controls of its prompts and the others it reads,
// the clothing categories it asks about, and as held items WEAPON_UNARMED (empty hands) beside the
// holster prompt's item, which it knows by its hash alone (0x5C54EFD4). An unknown name is an error
// that gives the nearest known one, or the line to write where it names another kind (a control given
// to `key`: "5 press INPUT_CONTEXT_Y"); any other name goes as 0xHASH, its hash, which the plug-in
// treats as one it does not know. A key is its code (a number, 89) or its name as Orv.ini's PROMPTS_HOTKEY
// takes it (Y, F5, NUMPAD1, SPACE); the record notes a named key by its code.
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
    int frames = 0;
    uint32_t seed = 0;
    std::vector<std::string> ini; // the lines of the session's own settings file
    std::vector<SessionEvent> events;
};

// Errors read "LINE: what was expected"; ReadSessionFile puts the path in front ("PATH:LINE: ...").
bool ParseSession(const std::string& text, Session& out, std::string& error);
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
// the session brings ini lines, in a scratch copy of it that is removed afterwards), writes the record
// to `recordPath` (when not null). Returns 0 on success, 2 for a missing or malformed session, a game
// folder that cannot be entered or a record that cannot be written.
// `logPath` (when not null) gets a copy of the Orv.log the plug-in wrote, which a scratch folder
// would take with it.
int RunSessionFiles(World& world, const char* pluginPath, const char* sessionPath, const char* gameFolder,
                    const char* recordPath, std::string& error, FrameObserver observer = nullptr,
                    void* self = nullptr, const char* logPath = nullptr);

} // namespace sim
