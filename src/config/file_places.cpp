#include "config/file_places.h"

#include <cstring>

#include "config/languages.h"
#include "host/platform.h"
#include "text/letters.h"
#include "text/text_out.h"

namespace orv {

namespace {

bool Copy(char* out, const char* name) {
    std::size_t n = 0;
    for (const char* p = name; *p != '\0'; ++p) {
        if (n + 1 >= kPlaceBytes) return false;
        out[n++] = *p;
    }
    out[n] = '\0';
    return true;
}

// Adds `relative` to the game folder, or to the plug-in's folder when `beside` is set.
void Add(FilePlaces& places, const char* relative, bool beside) {
    char* slot = places.paths[places.count];
    bool ok = false;
    if (beside) {
        ok = platform::PluginPath(relative, slot, kPlaceBytes);
    } else {
        ok = platform::FullPath(relative, slot, kPlaceBytes);
        if (!ok) ok = Copy(slot, relative);
    }
    if (!ok) return;
    for (uint8_t i = 0; i < places.count; ++i)
        if (SamePlace(places.paths[i], slot)) return;
    ++places.count;
}

// `name`, a path under lml\Orv, in the game folder, then in the plug-in's folder, then without its
// folders beside the plug-in.
void AddLabelPlaces(FilePlaces& places, const char* name) {
    Add(places, name, false);
    Add(places, name, true);
    Add(places, name + 8, true); // past "lml\\Orv\\"
}

// The first place that holds a file, whether or not it can be read now: a file another program holds
// is still the player's, and its read fails (and is told) rather than another place's file being taken.
void Pick(FilePlaces& places) {
    for (uint8_t i = 0; i < places.count; ++i)
        if (platform::FileStamp(places.paths[i]) != 0) {
            places.used = static_cast<int8_t>(i);
            return;
        }
}

} // namespace

[[gnu::noinline]] const char* FilePlaces::Used() const { return paths[used >= 0 ? used : plain]; }

bool SamePlace(const char* a, const char* b) { return SameLetters(a, b); }

void FindSettingsFile(FilePlaces& places) {
    places.count = places.plain = 0; // the paths past the count are never read
    places.used = -1;
    Add(places, ".\\Orv.ini", false);
    Add(places, "Orv.ini", true);
    Pick(places);
}

void FindLabelFile(FilePlaces& places, int language) {
    places.count = places.plain = 0; // the paths past the count are never read
    places.used = -1;
    if (language >= 0) { // lml\Orv\prompts.fr-FR.gxt2 for fr-FR
        char name[] = "lml\\Orv\\prompts.xx-XX.gxt2";
        constexpr std::size_t at = sizeof "lml\\Orv\\prompts." - 1;
        for (std::size_t i = 0; i + 1 < sizeof kLanguageCodes[0]; ++i)
            name[at + i] = kLanguageCodes[language][i];
        AddLabelPlaces(places, name);
        places.plain = places.count;
    }
    AddLabelPlaces(places, "lml\\Orv\\prompts.gxt2");
    Pick(places);
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

} // namespace

[[gnu::noinline]] NearMiss FindNearMiss(const char* path, char (&near)[kNearNameBytes]) {
    near[0] = '\0';
    TextOut told{near, sizeof near};
    const std::size_t n = std::strlen(path);
    std::size_t name = n;
    while (name > 0 && !IsSeparator(path[name - 1])) --name;
    char probe[kPlaceBytes + 8];
    if (n + 5 > sizeof probe) return NearMiss::None;
    std::memcpy(probe, path, n);
    std::memcpy(probe + n, ".txt", 5);
    if (platform::FileStamp(probe) != 0) {
        told.Format("%s.txt", path + name);
        return NearMiss::Txt;
    }
    // prompts.pl.gxt2 for prompts.pl-PL.gxt2: a language's file named by the first half of its code.
    if (n - name == sizeof "prompts.xx-XX.gxt2" - 1 && path[name + 10] == '-') {
        std::memcpy(probe + name + 10, ".gxt2", 6);
        if (platform::FileStamp(probe) != 0) {
            told.Add(probe + name);
            return NearMiss::ShortCode;
        }
    }
    // lml\Orv\NAME: the same name in lml\ itself.
    if (name < 8 || !SameLetters(path + name - 4, 3, "Orv") || !SameLetters(path + name - 8, 3, "lml") ||
        !IsSeparator(path[name - 5]))
        return NearMiss::None;
    std::memcpy(probe + name - 4, path + name, n - name + 1);
    if (platform::FileStamp(probe) == 0) return NearMiss::None;
    told.Format("lml/%s", path + name);
    return NearMiss::OutsideOrv;
}

void AddNearMiss(NearMiss near, const char* name, TextOut& t) {
    if (near == NearMiss::None) return;
    static constexpr const char* kWords[] = {"", " (Windows hides the .txt): take the .txt off its name",
                                             ": the game looks for the whole code; rename it",
                                             ", outside the folder Orv: move it into lml/Orv/"};
    t.Format(", but %s is there%s", name, kWords[static_cast<int>(near)]);
}

void AddTxtTwin(const char* path, TextOut&& t) {
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (IsSeparator(*p)) name = p + 1;
    t.Format(
        "%s.txt stands beside it too, which Windows shows by the same name; the game reads only this one: "
        "keep one, with your edits",
        name);
}

} // namespace orv
