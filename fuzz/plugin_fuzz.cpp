// The whole plug-in over the substitute host, with the fuzz input standing behind every native answer:
// handles of 0 or of any value, any clock hour and timer, any completion, every key event, restarts,
// reloads and the number of frames, and the player's files in the world's in-memory files: Orv.ini
// rewritten while the game runs (numbers, key names, words, junk) or deleted, the label file in UTF-8
// or UTF-16 for the next start, and the machine saying no: a file held, failing or ending short
// halfway, denied, its stamp set back or touched, a trigger that deletes, rewrites, holds or moves a
// file the moment the plug-in reaches for it, Orv.log unwritable, no claim on the process. The plug-in
// must not crash, trip a sanitizer, or run on without handing the frame back.
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "config/prompt_labels.h"
#include "config/settings.h"
#include "driver/host.h"
#include "driver/machine.h"
#include "driver/memory_door.h"
#include "driver/memory_files.h"
#include "driver/plugin.h"
#include "driver/world.h"
#include "fuzz_bytes.h"
#include "host/keyboard.h"
#include "host/native_table.h"
#include "model/model.h"
#include "plugin/entry.h"
#include "plugin/library.h"
#include "prompts/prompt_menu.h"

namespace {

using orv::native::N;

// Far above any pass the plug-in makes (the frame head is a few hundred calls); more means a loop
// that never yields to the game.
constexpr uint64_t kMaxCallsWithoutWait = 100000;
// The longest wait any stage makes: the bed menu.
constexpr uint32_t kLongestWaitMs = 15000;

// What the answers and the wait checks see of an input's run: its bytes and its world.
struct Input {
    orvfuzz::Bytes bytes;
    sim::World& world;
};

void Finding(const sim::World& world, const char* what) {
    std::fprintf(stderr, "finding: %s (frame %d)\n", what, world.host.frame);
    __builtin_trap();
}

// One mode byte per call picks the shape of the answer; the values come from the bytes after it.
void Answer(void* self, const sim::Call& call, uint64_t* result) {
    Input& input = *static_cast<Input*>(self);
    orvfuzz::Bytes& in = input.bytes;
    if (input.world.host.callsSinceWait > kMaxCallsWithoutWait)
        Finding(input.world, "native calls without a wait");
    const uint8_t mode = in.Byte();
    switch (mode & 7) {
    case 0:
        break; // all zero
    case 1:
        result[0] = 1;
        break;
    case 2:
        result[0] = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(in.Byte())));
        break;
    case 3:
        result[0] = in.Word(4);
        break;
    case 4:
        result[0] = in.Word(8);
        break;
    case 5:
        for (int i = 0; i < 4; ++i) result[i] = in.Word(8);
        break;
    case 6:
        result[0] = (mode & 8) ? 0x80000000u : 0xFFFFFFFFu;
        break;
    case 7:
        sim::AnswerFromModel(&input.world.model, call, result);
        break; // a plausible game, handles included
    }
    // The held item arrives through the out variable, when the game writes it at all.
    if (call.hash == NativeHash(N::CurrentWeaponHash) && call.count > 1 && call.words[1] != 0 &&
        (mode & 16)) {
        const uint32_t held = (mode & 32) ? orv::HolsterItemHash : static_cast<uint32_t>(in.Word(4));
        std::memcpy(reinterpret_cast<void*>(static_cast<uintptr_t>(call.words[1])), &held, 4);
    }
}

void CheckWait(void* self, uint32_t ms) {
    if (ms > kLongestWaitMs)
        Finding(*static_cast<const sim::World*>(self), "a wait longer than any stage makes");
}

// The settings as they could stand in force: mostly what the files gave, sometimes any value, set in
// place once the library has loaded. The first byte picks, two bits for each hotkey and option of the
// settings table in its order: whether it is set, and to any word or to a key code or on; the
// language stays as the files gave it.
constexpr size_t kPatchable = [] {
    size_t n = 0;
    for (const orv::SettingRow& r : orv::kSettingRows) n += r.kind != orv::SettingKind::Language ? 1 : 0;
    return n;
}();
static_assert(2 * kPatchable <= 8, "the first byte holds two bits for each hotkey and option");

struct SettingsPatch {
    bool set[orv::kSettingCount] = {};
    int32_t value[orv::kSettingCount] = {};

    void Read(orvfuzz::Bytes& in) {
        const uint8_t pick = in.Byte();
        unsigned bit = 1;
        for (size_t i = 0; i < orv::kSettingCount; ++i) {
            const orv::SettingRow& r = orv::kSettingRows[i];
            if (r.kind == orv::SettingKind::Language) continue;
            set[i] = (pick & bit) != 0;
            if (set[i])
                value[i] = (pick & bit << 1)                    ? static_cast<int32_t>(in.Word(4))
                           : r.kind == orv::SettingKind::Hotkey ? in.Byte()
                                                                : 1;
            bit <<= 2;
        }
    }
    void Apply() const {
        for (size_t i = 0; i < orv::kSettingCount; ++i)
            if (set[i]) orv::library.settings.*orv::kSettingRows[i].field = value[i];
    }
};

// One change to the game folder, made at the start of its frame: a file written whole or removed, or
// a fault of the machine set or lifted (ApplyFault).
struct FileEdit {
    enum Kind : uint8_t { Write, Remove, Fault };
    int frame = 0;
    Kind kind = Write;
    std::string file;       // a full path of the memory files; for a fault "" may mean any path
    bool sameStamp = false; // keeps the time stamp given last, so the plug-in cannot see the edit
    std::string bytes;
    uint8_t fault = 0; // for a fault: which (FaultEdit), on which file, on or off
    int64_t value = 0;
    sim::MemoryTrigger trigger;
};

// The game folder of an input, in its world's in-memory files: the game's at /game, the plug-in's (where
// a loader's Orv.asi lies) at /game/scripts. Fresh for every input, so an input plays the same
// whatever ran before it. Edits may wait for a later frame, so that a short input still reaches the
// reloads of a long run.
struct GameFolder {
    static constexpr size_t kMostPending = 16; // one step of EditFolder adds up to three
    static constexpr size_t kMostTriggers = 8;

    sim::MemoryFiles* files = nullptr;
    uint64_t lastStamp = 0; // the stamp the edits gave last
    std::vector<FileEdit> pending;

    void Enter(sim::World& world) {
        sim::SetMachine(world, sim::MemoryFilesDoor());
        files = &world.files.memory;
        files->pluginFolder = "/game/scripts";
        lastStamp = 0;
        pending.clear();
    }

    void Add(FileEdit edit) { pending.push_back(std::move(edit)); }

    void ApplyFault(const FileEdit& e);

    // Makes the edits due in `frame`, in the order they were decided. A file is written whole, with
    // the next stamp or the last one given.
    void MakeDue(int frame) {
        for (size_t i = 0; i < pending.size();) {
            FileEdit& e = pending[i];
            if (e.frame > frame) {
                ++i;
                continue;
            }
            if (e.kind == FileEdit::Remove) {
                sim::RemoveMemoryFile(*files, e.file);
            } else if (e.kind == FileEdit::Fault) {
                ApplyFault(e);
            } else {
                sim::MemoryNode& node = sim::WriteMemoryFile(*files, e.file, e.bytes);
                if (e.sameStamp && lastStamp != 0) node.stamp = lastStamp;
                lastStamp = node.stamp;
            }
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
};

GameFolder folder;

// The files a fault may be set on: Orv.ini in its two places, the label file in its three, Orv.log
// beside the plug-in and in the temporary folder; a trigger on the last fires at any path.
const char* const kFaultFiles[8] = {"/game/Orv.ini",
                                    "/game/scripts/Orv.ini",
                                    "/game/lml/Orv/prompts.gxt2",
                                    "/game/scripts/lml/Orv/prompts.gxt2",
                                    "/game/scripts/prompts.gxt2",
                                    "/game/scripts/Orv.log",
                                    "/temp/Orv.log",
                                    ""};

// The frames this process has stepped, told when it exits (libFuzzer's exit runs static destructors),
// so that make fuzz can give the frames played per second beside the executions.
struct FramesPlayed {
    uint64_t count = 0;
    ~FramesPlayed() {
        std::fprintf(stderr, "stat::frames_played: %llu\n", static_cast<unsigned long long>(count));
    }
} framesPlayed;

// One frame of the run, counted.
void Step(sim::World& world) {
    sim::StepFrame(world);
    ++framesPlayed.count;
}

// A value as a player might type it: a number, a key name, an option word, or any bytes.
std::string SettingValue(orvfuzz::Bytes& in) {
    static const char* const names[] = {
        "G",        "y",     " F5 ",  "F12",    "F24",  "F25",    "F0", "F05", "NUMPAD1",   "numpad9",
        "NUMPAD10", "SPACE", "Enter", "PageUp", "DOWN", "ESCAPE", "",   "Y Y", "BACKSPACE", "f1"};
    static const char* const words[] = {"on",    "off", "yes",  "no",        "true", "false",
                                        "On",    "OFF", " YES", " no ",      "True", "fAlSe",
                                        "maybe", "0n",  "",     "yes please"};
    const uint8_t kind = in.Byte();
    switch (kind & 3) {
    case 0: { // a number, in the forms the integer read takes and some it stops in
        const int32_t n = (kind & 4) ? static_cast<int32_t>(in.Word(4)) : static_cast<int8_t>(in.Byte());
        char text[32];
        if (kind & 8)
            std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(n));
        else
            std::snprintf(text, sizeof text, "%s%d%s", (kind & 16) ? "  " : "", n, (kind & 32) ? "abc" : "");
        return text;
    }
    case 1: {
        if (kind & 4) { // a name made up: a letter, an F or a NUMPAD number
            const uint8_t b = in.Byte();
            if (kind & 8) return std::string(1, static_cast<char>(((kind & 16) ? 'a' : 'A') + b % 26));
            return ((kind & 16) ? "NUMPAD" : "F") + std::to_string(b % 27);
        }
        return names[(kind >> 3) % (sizeof names / sizeof names[0])];
    }
    case 2:
        return words[(kind >> 2) % (sizeof words / sizeof words[0])];
    default: { // junk: any bytes, line ends and '=' included
        std::string junk;
        for (int n = (kind >> 2) % 24; n > 0; --n) junk += static_cast<char>(in.Byte());
        return junk;
    }
    }
}

// Each key of the settings table as it is, in small letters, with blanks around it and in another
// section.
std::vector<std::string> SettingsKeys() {
    std::vector<std::string> keys;
    for (const orv::SettingRow& row : orv::kSettingRows) {
        const std::string key = row.key;
        std::string lower = key;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        keys.insert(keys.end(), {key, lower, " " + key + " ", "[OTHER]\r\n" + key});
    }
    return keys;
}

// Orv.ini as the player might rewrite it, in the game folder or beside the plug-in: a few lines of
// the settings' keys (or of others), in section SETTINGS or not.
FileEdit SettingsFile(orvfuzz::Bytes& in) {
    static const std::vector<std::string> keys = SettingsKeys();
    const uint8_t shape = in.Byte();
    FileEdit edit;
    edit.file = (shape & 0x80) ? kFaultFiles[1] : kFaultFiles[0];
    edit.sameStamp = shape & 0x40;
    edit.bytes = (shape & 8) ? "" : (shape & 16) ? "[settings]\r\n" : "[SETTINGS]\r\n";
    for (int lines = shape & 7; lines > 0; --lines) {
        const uint8_t line = in.Byte();
        edit.bytes += keys[(line & 0x7F) % keys.size()];
        edit.bytes += '=';
        edit.bytes += SettingValue(in);
        edit.bytes += (line & 0x80) ? "\n" : "\r\n";
    }
    return edit;
}

// The label file for the next start, in one of its three places: UTF-8 with or without a byte order
// mark, or UTF-16 LE or BE after one; lines keyed ORV_LABEL_nn (near keys too) or counted by place.
FileEdit LabelFile(orvfuzz::Bytes& in) {
    const uint8_t shape = in.Byte();
    const int encoding = shape & 3; // UTF-8, UTF-8 with its mark, UTF-16 LE, UTF-16 BE
    const bool wide = encoding >= 2, keyed = shape & 4, crlf = shape & 8;
    std::u16string units; // code units; in a UTF-8 file each is one byte
    if (encoding == 1) units = {0xEF, 0xBB, 0xBF};
    if (wide) units = {0xFEFF};
    for (int lines = in.Byte() % 24; lines > 0; --lines) {
        const uint8_t pick = in.Byte();
        if (keyed != ((pick & 0x20) != 0)) { // a key, exact or near: the two past the last label are none
            char key[24];
            std::snprintf(key, sizeof key,
                          "ORV_LABEL_%02d=", static_cast<int>(in.Byte() % (orv::kPromptLabelCount + 2)));
            for (const char* k = key; *k != '\0'; ++k) units += static_cast<char16_t>(*k);
        }
        if (pick & 0x80) { // past the label's bound
            units.append(orv::kPromptLabelBytes + 6, (pick & 0x40) ? u'\u00e9' : u'x');
        } else {
            for (int n = pick & 15; n > 0; --n) {
                const uint8_t b = in.Byte();
                // Any byte in a UTF-8 file; in a UTF-16 one, any unit, lone surrogates included.
                units += static_cast<char16_t>(b < 0x80 || !wide ? b : in.Word(2));
            }
        }
        if (lines > 1 || (pick & 0x40)) units += crlf ? u"\r\n" : u"\n";
    }
    FileEdit edit;
    for (char16_t u : units) {
        if (!wide) {
            edit.bytes += static_cast<char>(u);
            continue;
        }
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        edit.bytes += encoding == 2 ? lo : hi;
        edit.bytes += encoding == 2 ? hi : lo;
    }
    if (wide && (shape & 16)) edit.bytes += '\0'; // an odd byte at the end
    const int place = (shape >> 5) % 3;
    edit.file = kFaultFiles[2 + place];
    return edit;
}

void FuzzKey(sim::World& world, orvfuzz::Bytes& in, bool loaded) {
    const uint8_t pick = in.Byte();
    uint32_t key = static_cast<uint32_t>(orv::library.settings.promptsHotkey);
    if ((pick & 3) == 1) key = in.Byte();
    if ((pick & 3) == 2) key = static_cast<uint32_t>(in.Word(4));
    const bool up = pick & 4, wasDown = pick & 8;
    if (loaded) {
        sim::DeliverKey(world, key, up, wasDown);
    } else {
        // A host may still call the handler it was given after detach.
        orv::KeyboardHandler(key, 1, 0, 0, 0, wasDown, up);
    }
}

// The door calls a trigger can wait on (a read of an open file fires none).
constexpr sim::MemoryCall kTriggerCalls[5] = {sim::MemoryCall::FileStamp, sim::MemoryCall::OpenRead,
                                              sim::MemoryCall::ProfileInt, sim::MemoryCall::ProfileText,
                                              sim::MemoryCall::WriteText};

// The faults of the machine an edit may set or lift, in the low three bits of its byte; the next three
// pick the file (kFaultFiles), bit 6 sets or lifts.
enum FaultEdit : uint8_t {
    kHold,       // another program holds the file, or lets go
    kFailAfter,  // a read fails after so many bytes, or no longer
    kShortAfter, // reads end early, or no longer
    kTrigger,    // something happens to it the moment the plug-in reaches for it
    kStamp,      // its stamp set back some seconds, or touched (a new stamp, the same bytes)
    kLog,        // Orv.log unwritable: the file picks how (LogFault), or every way lifted
    kClaim,      // no claim on the process can be made, from the next load on
    kDeny,       // the file may not be opened
};

// How Orv.log is kept from being written, by the file bits of a kLog edit; the last lifts them all.
enum LogFault : uint8_t {
    kLogFolder, // a folder in its place
    kLogDenied, // the plug-in's folder may not be written
    kLogNoRoom, // the plug-in's disk is full but for a few bytes
    kLogHeld,   // another program holds it
    kTempDenied,
    kTempNoRoom, // where it goes instead, too
    kGameDenied,
    kLogWritable,
};

FileEdit ReadFault(orvfuzz::Bytes& in) {
    FileEdit edit;
    edit.kind = FileEdit::Fault;
    edit.fault = in.Byte();
    const uint8_t which = (edit.fault >> 3) & 7;
    edit.file = kFaultFiles[which];
    switch (edit.fault & 7) {
    case kFailAfter:
    case kShortAfter: // past the first block too, for a long label file
        edit.value = (edit.fault & 0x80) ? static_cast<int64_t>(in.Word(2)) : in.Byte();
        break;
    case kTrigger: {
        const uint8_t how = in.Byte();
        sim::MemoryTrigger& t = edit.trigger;
        t.on = kTriggerCalls[how % 5];
        t.action = static_cast<sim::MemoryTrigger::Action>((how >> 3) % 7);
        t.skip = in.Byte() % 8;
        t.path = edit.file;
        if (t.action == sim::MemoryTrigger::Rewrite)
            t.bytes = which >= 2 && which <= 4 ? LabelFile(in).bytes : SettingsFile(in).bytes;
        break;
    }
    case kStamp:
        edit.value = 1 + in.Byte() % 16; // seconds back
        break;
    case kLog:
        edit.value = in.Byte(); // the room left on a full disk
        break;
    default:
        break;
    }
    return edit;
}

void GameFolder::ApplyFault(const FileEdit& e) {
    sim::MemoryFiles& m = *files;
    const bool on = e.fault & 0x40;
    sim::MemoryNode* node = e.file.empty() ? nullptr : sim::FindMemoryFile(m, e.file);
    if (node != nullptr && node->folder) node = nullptr; // the file faults are a file's
    std::string error;
    switch (e.fault & 7) {
    case kHold:
        if (!e.file.empty()) sim::HoldMemoryFile(m, e.file, on, error);
        break;
    case kFailAfter:
        if (node) node->failAfter = on ? e.value : -1;
        break;
    case kShortAfter:
        if (node) node->shortAfter = on ? e.value : -1;
        break;
    case kTrigger:
        if (m.triggers.size() < kMostTriggers) m.triggers.push_back(e.trigger);
        break;
    case kStamp:
        if (node && on) node->stamp = sim::NextMemoryStamp(m);
        if (node && !on && node->stamp > static_cast<uint64_t>(e.value) * 10000000)
            node->stamp -= static_cast<uint64_t>(e.value) * 10000000;
        break;
    case kLog: {
        const std::string log = m.pluginFolder + "/Orv.log";
        switch ((e.fault >> 3) & 7) {
        case kLogFolder:
            if (on) sim::MemoryFolder(m, log);
            if (const sim::MemoryNode* n = sim::FindMemoryFile(m, log); !on && n && n->folder)
                sim::RemoveMemoryFile(m, log);
            break;
        case kLogDenied:
            sim::MemoryFolder(m, m.pluginFolder).denied = on;
            break;
        case kLogNoRoom:
            sim::MemoryFolder(m, m.pluginFolder).roomLeft = on ? e.value : -1;
            break;
        case kLogHeld:
            if (on && sim::FindMemoryFile(m, log) == nullptr) sim::WriteMemoryFile(m, log, "");
            sim::HoldMemoryFile(m, log, on, error);
            break;
        case kTempDenied:
            sim::MemoryFolder(m, m.tempFolder).denied = on;
            break;
        case kTempNoRoom:
            sim::MemoryFolder(m, m.tempFolder).roomLeft = on ? e.value : -1;
            break;
        case kGameDenied:
            sim::MemoryFolder(m, m.cwd).denied = on;
            break;
        default:
            for (const std::string& f : {m.pluginFolder, m.tempFolder, m.cwd}) {
                sim::MemoryFolder(m, f).denied = false;
                sim::MemoryFolder(m, f).roomLeft = -1;
            }
            if (const sim::MemoryNode* n = sim::FindMemoryFile(m, log); n && n->folder)
                sim::RemoveMemoryFile(m, log);
            sim::HoldMemoryFile(m, log, false, error);
            break;
        }
        break;
    }
    case kClaim:
        m.claimUnavailable = on;
        break;
    default:
        if (node) node->denied = on;
        break;
    }
}

// What the player, or the machine, does to the folder, now or some frames on; one edit after another
// while bit 7 says so and there is room for it. A label file written before a restart or a load is
// what that start reads.
void EditFolder(orvfuzz::Bytes& in, int frame) {
    for (uint8_t what = 0x80; (what & 0x80) && folder.pending.size() + 3 <= GameFolder::kMostPending;) {
        what = in.Byte();
        const int at = (what & 0x20) ? frame + 1 + in.Byte() % 96 : frame; // up to three looks on
        FileEdit edit;
        switch (what & 7) {
        case 1:
        case 2:
        case 5:
        case 6:
            edit = SettingsFile(in);
            edit.frame = at;
            folder.Add(std::move(edit));
            break;
        case 3: // gone, from one place or from both
        case 7:
            edit.kind = FileEdit::Remove;
            edit.frame = at;
            edit.file = kFaultFiles[0];
            folder.Add(edit);
            edit.file = kFaultFiles[1];
            if (what & 4) folder.Add(std::move(edit));
            break;
        case 4: // the machine says no
            edit = ReadFault(in);
            edit.frame = at;
            folder.Add(std::move(edit));
            break;
        default:
            break;
        }
        if (what & 8) {
            edit = LabelFile(in);
            edit.frame = at;
            folder.Add(std::move(edit));
        }
        if (what & 16) {
            edit = FileEdit{};
            edit.kind = FileEdit::Remove;
            edit.frame = at;
            edit.file = kFaultFiles[2];
            folder.Add(std::move(edit));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Each input in a world of its own.
    sim::World world;
    const sim::WorldScope current(world);
    folder.Enter(world);
    Input input{{data, size}, world};
    orvfuzz::Bytes& in = input.bytes;
    world.host.recordCalls = false;
    sim::SetAnswerer(world, Answer, &input);
    sim::SetWaitObserver(world, CheckWait, &world);
    SettingsPatch patch;
    patch.Read(in);
    bool loaded = false;

    const int frames = 1 + static_cast<int>(in.Word(2) % 2048);
    int idleTail = 0; // frames run after the input ran out and every edit was made: worth a few only
    for (int frame = 0; frame < frames && idleTail < 64; ++frame) {
        const uint8_t events = in.Byte();
        // The files first, so what a frame writes is there for its restart or, in the first frame, the load.
        if ((events & 0xE0) == 0xC0) EditFolder(in, frame);
        folder.MakeDue(frame);
        if (frame == 0) {
            sim::LoadPlugin(world, nullptr);
            loaded = true;
            patch.Apply();
        }
        for (int k = 0; k < (events & 3); ++k) FuzzKey(world, in, loaded);
        if (events & 4) sim::RestartScript(world);
        if (events & 8) sim::ThreadNotify((events & 16) ? 2 : 3);
        if ((events & 0xE0) == 0xE0) { // a detach, then maybe a load again
            if (loaded) {
                sim::UnloadPlugin();
                loaded = false;
            } else {
                sim::LoadPlugin(world, nullptr);
                loaded = true;
            }
        }
        if (events & 0x20 && !(events & 0x40)) Step(world); // an extra frame without events
        Step(world);
        if (in.Exhausted() && folder.pending.empty()) ++idleTail;
    }
    if (loaded) sim::UnloadPlugin();
    return 0;
}
