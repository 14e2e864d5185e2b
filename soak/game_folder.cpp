// The game folder the soak plays in, in the seed's world's memory files: Orv.ini in the places the
// plug-in looks, written, edited and removed as a player does, with what the plug-in's own reader
// makes of each text, and the label file as Notepad saves it in UTF-16.
#include <cstdio>
#include <utility>

#include "config/settings.h"
#include "driver/memory_files.h"
#include "soak.h"

namespace soak {

GameFolder folder;

namespace {

// What a player might type into Orv.ini: numbers, key names, option words, a slip now and then.
std::string HotkeyText(Rng& rng) {
    const char* const texts[] = {"89", "71",  "0x47",    "300",   "-1",    "0",      "116", "G",  "y",
                                 "F5", "f12", "NUMPAD1", "SPACE", " Tab ", "PageUp", "F25", "Y Y"};
    const uint32_t pick = rng.Below(Count(texts) + 1);
    return pick < Count(texts) ? texts[pick] : std::to_string(rng.Below(300));
}

std::string OptionText(Rng& rng) {
    const char* const texts[] = {"0",    "1",     "2",  "-1", "on",   "off",   "yes", "no",
                                 "true", "false", "ON", "No", "TRUE", "maybe", ""};
    return texts[rng.Below(Count(texts))];
}

void PutUtf16(std::string& out, uint32_t unit, bool little) {
    out += static_cast<char>(little ? unit & 0xFF : unit >> 8);
    out += static_cast<char>(little ? unit >> 8 : unit & 0xFF);
}

} // namespace

// Orv.ini's text, the key of each hotkey and option of the settings table there or not (the language
// left to the game).
std::string IniText(Rng& rng) {
    const char* const end = rng.OneIn(2) ? "\r\n" : "\n";
    std::string text = std::string("[SETTINGS]") + end;
    for (const orv::SettingRow& r : orv::kSettingRows) {
        if (r.kind == orv::SettingKind::Language || rng.OneIn(4)) continue;
        text += std::string(r.key) + "=" +
                (r.kind == orv::SettingKind::Hotkey ? HotkeyText(rng) : OptionText(rng)) + end;
    }
    return text;
}

// What the plug-in's own reader makes of an Orv.ini holding `text`, read in a world of its own, so
// that the seed's files, triggers and counts see nothing of it (the machine door open is the memory
// files' in every world of the soak).
orv::Settings SettingsOfText(const std::string& text) {
    static sim::World reader;
    const sim::WorldScope current(reader);
    sim::WriteMemoryFile(reader.files.memory, "Orv.ini", text);
    return orv::ReadSettings(kIniPaths[0]);
}

// Orv.ini written anew at a place, its time stamp the next one; the soak then knows what the
// plug-in's own reader makes of it.
void WriteIni(int place, Rng& rng) {
    const std::string text = IniText(rng);
    sim::WriteMemoryFile(*folder.files, kIniPaths[place], text);
    folder.fileSettings[place] = SettingsOfText(text);
    faults.stampMoved[place] = 0;
    ++folder.iniWrites;
}

// The player edits Orv.ini in the game folder during play; now and then it goes away for a while, and
// now and then the editor, or a copy from a backup, gives it an older stamp than the one it had.
void EditIni() {
    sim::MemoryFiles& files = *folder.files;
    const sim::MemoryNode* ini = sim::FindMemoryFile(files, kIniPaths[0]);
    if (IsFile(ini) && folder.rng.OneIn(10)) {
        sim::RemoveMemoryFile(files, kIniPaths[0]);
        ++folder.iniRemovals;
        return;
    }
    const uint64_t stamp = IsFile(ini) ? ini->stamp : 0, back = (1 + faults.rng.Below(3)) * kSecond;
    WriteIni(0, folder.rng);
    if (faults.rng.OneIn(6) && stamp > back) {
        sim::FindMemoryFile(files, kIniPaths[0])->stamp = stamp - back;
        faults.stampMoved[0] = 1;
        ++met.stampsBack;
    }
}

// The label file as Notepad saves it "Unicode": a byte order mark, then UTF-16 LE or BE. The lines
// are keyed (some labels, in any order) or counted (the first few); the others keep their built-in
// labels.
void WriteLabels() {
    const char* const texts[] = {"Gitarre spielen",
                                 "Jouer de l'harmonica",
                                 "Fumar un puro",
                                 "\xd0\x91\xd0\xb0\xd0\xbd\xd0\xb4\xd0\xb6\xd0\xbe",
                                 "\xe3\x82\xae\xe3\x82\xbf\xe3\x83\xbc",
                                 "\xf0\x9f\x8e\xb8 Strum",
                                 "Zur\xc3\xbc"
                                 "ck",
                                 "Dormir 2 h",
                                 "",
                                 "\xc3\x96l\xc3\xa7\xc3\xbc"};
    Rng& rng = folder.rng;
    for (size_t n = 0; n < orv::kPromptLabelCount; ++n) folder.labels[n] = orv::BuiltInPromptLabel(n);
    if (folder.labelKind == 0) return;
    const bool keyed = rng.OneIn(2);
    const char* const end = rng.OneIn(2) ? "\r\n" : "\n";
    std::string text;
    if (keyed) {
        size_t order[orv::kPromptLabelCount];
        for (size_t n = 0; n < orv::kPromptLabelCount; ++n) order[n] = n;
        for (size_t n = orv::kPromptLabelCount - 1; n > 0; --n) std::swap(order[n], order[rng.Below(n + 1)]);
        for (size_t n : order) {
            if (rng.OneIn(3)) continue;
            char key[24];
            std::snprintf(key, sizeof key, "ORV_LABEL_%02zu=", n);
            folder.labels[n] = texts[rng.Below(Count(texts))];
            text += key + folder.labels[n] + end;
        }
    } else {
        for (size_t n = 0, lines = rng.Below(orv::kPromptLabelCount + 1); n < lines; ++n) {
            folder.labels[n] = texts[rng.Below(Count(texts))];
            text += folder.labels[n] + end;
        }
    }
    const bool little = folder.labelKind == 1;
    std::string bytes;
    PutUtf16(bytes, 0xFEFF, little);
    for (size_t i = 0; i < text.size();) { // the texts are valid UTF-8
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        uint32_t c = n == 1 ? b : b & (0x3Fu >> (n - 1));
        for (size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += n;
        if (c < 0x10000) {
            PutUtf16(bytes, c, little);
        } else {
            PutUtf16(bytes, 0xD800 + ((c - 0x10000) >> 10), little);
            PutUtf16(bytes, 0xDC00 + ((c - 0x10000) & 0x3FF), little);
        }
    }
    sim::WriteMemoryFile(*folder.files, orv::kPromptLabelPath, bytes);
    ++folder.labelWrites;
}

// Before a start, the player may have saved the label file again.
void MaybeRewriteLabels() {
    if (folder.labelKind != 0 && folder.rng.OneIn(2)) WriteLabels();
}

} // namespace soak
