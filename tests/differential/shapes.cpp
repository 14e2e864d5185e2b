// The tables of shapes: settings files and label files as players write them and get them wrong, each
// made from a seed with what the player plainly meant.
#include <cstdio>
#include <sstream>

#include "config/prompt_labels.h"
#include "config/settings.h"
#include "differential.h"
#include "prompts/prompt_table.h"

namespace orv::diff {

namespace {

// splitmix64: the same numbers for the same seed on every system.
struct Rng {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T, std::size_t N> const T& Pick(const T (&rows)[N]) { return rows[Below(N)]; }
};

struct Pair {
    const char* written;
    const char* meant;
};

constexpr Pair kHotkeys[] = {{"G", "71"},  {"Y", "89"},    {"F5", "116"}, {"NUMPAD1", "97"}, {"SPACE", "32"},
                             {"71", "71"}, {"0x47", "71"}, {"g", "71"},   {"0x74", "116"}};
constexpr Pair kOptions[] = {{"on", "1"},    {"off", "0"}, {"yes", "1"}, {"no", "0"}, {"true", "1"},
                             {"false", "0"}, {"1", "1"},   {"0", "0"},   {"On", "1"}, {"YES", "1"}};
constexpr Pair kLanguages[] = {
    {"auto", "auto"}, {"fr-FR", "fr-FR"}, {"de-DE", "de-DE"}, {"pl-PL", "pl-PL"}, {"ja-JP", "ja-JP"}};
// The settings by key, as the plug-in's table has them, each row's default as a reader gives it.
constexpr int kSettings = static_cast<int>(kSettingCount);
const char* SettingKey(int setting) { return kSettingRows[setting].key; }
std::string Default(int setting) {
    const SettingRow& row = kSettingRows[setting];
    return row.kind == SettingKind::Language ? "auto" : std::to_string(row.fallback);
}
constexpr const char* kComments[] = {"my key",        "music off in fights", "Orv 1.1.0",
                                     "changed by me", "see Orv-README.txt",  "was Y"};
constexpr const char* kWords[] = {"Gitarre spielen",
                                  "Jouer de la guitare",
                                  "Zagraj na gitarze",
                                  "Играть на гитаре",
                                  "弹吉他",
                                  "ギターを弾く",
                                  "Tocar la guitarra",
                                  "Rauchen",
                                  "Fumer",
                                  "Zapal",
                                  "Курить",
                                  "抽烟",
                                  "Zurück",
                                  "Retour",
                                  "Wróć",
                                  "Назад",
                                  "返回",
                                  "戻る"};
constexpr const char* kLatinWords[] = {"Gitarre spielen", "Jouer à la guitare", "Zurück",
                                       "Fumer un cigare", "Tocar la guitarra",  "Dormir 2 heures",
                                       "Nettoyer l'arme", "Brosse à chapeau"};

constexpr int kCommentLengths[] = {100, 300, 1023, 1024, 1100, 5000};
constexpr int kControlBytes[] = {1, 2, 7, 8, 11, 12, 27, 31, 127};
constexpr const char* kPastAscii[] = {"ön", "jä", "да", "是"};
constexpr const char* kTypos[] = {"[SETTING]", "[SETINGS]", "[SETTINGS"};
constexpr const char* kFirstNotes[] = {"; my labels", "; Orv labels, English", ";"};

std::string Spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

std::string Utf16(const std::string& utf8, bool big) {
    std::string out;
    auto unit = [&](uint32_t u) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        out += big ? hi : lo;
        out += big ? lo : hi;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = c;
        int more = 0;
        if (c >= 0xF0)
            cp = c & 0x07, more = 3;
        else if (c >= 0xE0)
            cp = c & 0x0F, more = 2;
        else if (c >= 0xC0)
            cp = c & 0x1F, more = 1;
        for (int k = 1; k <= more && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += 1 + more;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            unit(0xD800 + (cp >> 10));
            unit(0xDC00 + (cp & 0x3FF));
        } else {
            unit(cp);
        }
    }
    return out;
}

// Letters of Latin-1 as the ANSI code page of western Windows writes them.
std::string Ansi(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC2 || c == 0xC3) {
            out += static_cast<char>((c == 0xC3 ? 0x40 : 0) |
                                     (static_cast<unsigned char>(utf8[i + 1]) & 0x3F) | 0x80);
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

enum class Encoding { Utf8, Utf8Mark, Utf16Le, Utf16LeMark, Utf16Be, Utf16BeMark, Ansi };

std::string Encode(const std::string& utf8, Encoding e) {
    switch (e) {
    case Encoding::Utf8:
        return utf8;
    case Encoding::Utf8Mark:
        return "\xEF\xBB\xBF" + utf8;
    case Encoding::Utf16Le:
        return Utf16(utf8, false);
    case Encoding::Utf16LeMark:
        return "\xFF\xFE" + Utf16(utf8, false);
    case Encoding::Utf16Be:
        return Utf16(utf8, true);
    case Encoding::Utf16BeMark:
        return "\xFE\xFF" + Utf16(utf8, true);
    case Encoding::Ansi:
        return Ansi(utf8);
    }
    return utf8;
}

// A file being written a line at a time, with the lines its meant settings and labels stand on.
struct Builder {
    explicit Builder(Case& into) : c(into) {}
    Case& c;
    std::vector<std::string> lines;
    void Line(const std::string& s) { lines.push_back(s); }
    int Key(const std::string& key, const std::string& written, const std::string& meant) {
        lines.push_back(key + "=" + written);
        c.values[key] = meant;
        c.keyLines[key] = static_cast<int>(lines.size());
        if (meant == "?") c.wantLines.push_back(static_cast<int>(lines.size()));
        if (!written.empty()) c.falseTexts.push_back(key + " has no value");
        return static_cast<int>(lines.size());
    }
    int Next() const { return static_cast<int>(lines.size()) + 1; }
    // The lines joined by `end`; `plain` when each end is one line to every reader.
    std::string Join(const std::string& end, bool finalEnd = true, bool plain = true) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            out += lines[i];
            if (i + 1 < lines.size() || finalEnd) out += end;
        }
        c.lines = plain ? static_cast<int>(lines.size()) : 0;
        if (!plain) c.keyLines.clear();
        return out;
    }
};

void Defaults(Case& c) {
    for (int i = 0; i < kSettings; ++i) c.values[SettingKey(i)] = Default(i);
}

// A key's plain value of its kind: the text written and the value meant.
Pair PlainValue(Rng& r, const std::string& key) {
    for (const SettingRow& row : kSettingRows) {
        if (key != row.key) continue;
        if (row.kind == SettingKind::Hotkey) return r.Pick(kHotkeys);
        if (row.kind == SettingKind::Language) return r.Pick(kLanguages);
    }
    return r.Pick(kOptions);
}

// Some of the settings with plain values, in any order, with blank and `;` lines between; skips
// `except`.
void PlainKeys(Rng& r, Builder& b, const std::string& except = "") {
    int order[kSettings];
    for (int i = 0; i < kSettings; ++i) order[i] = i;
    for (int i = kSettings - 1; i > 0; --i) std::swap(order[i], order[r.Below(i + 1)]);
    for (int i : order) {
        if (except == SettingKey(i) || !r.Chance(70)) continue;
        if (r.Chance(25)) b.Line(std::string("; ") + r.Pick(kComments));
        if (r.Chance(15)) b.Line("");
        const Pair v = PlainValue(r, SettingKey(i));
        if (r.Chance(20)) {
            b.lines.push_back(std::string(SettingKey(i)) + " = " + v.written);
            b.c.values[SettingKey(i)] = v.meant;
            b.c.keyLines[SettingKey(i)] = static_cast<int>(b.lines.size());
        } else {
            b.Key(SettingKey(i), v.written, v.meant);
        }
    }
}

void Header(Rng& r, Builder& b) {
    if (r.Chance(30)) b.Line("; Orv settings");
    b.Line("[SETTINGS]");
}

std::string Crlf(Rng& r) { return r.Chance(50) ? "\r\n" : "\n"; }

using MakeFn = void (*)(Rng&, Case&);
struct Shape {
    const char* family;
    const char* name;
    MakeFn make;
};

// The settings file's shapes.
// Beside each settings file, the shipped English labels, so that only the settings file is in question.
std::string ShippedLabels() {
    std::string out;
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        char k[32];
        std::snprintf(k, sizeof k, "ORV_LABEL_%02zu=", i);
        out += k + std::string(BuiltInPromptLabel(i)) + "\r\n";
    }
    return out;
}

void Settings(Case& c, const std::string& bytes) {
    c.files["Orv.ini"] = bytes, c.file = "Orv.ini";
    c.files["lml/Orv/prompts.gxt2"] = ShippedLabels();
}

#define SHAPE(family, name)                                                                                  \
    {                                                                                                        \
        family, name, []([[maybe_unused]] Rng & r, Case & c)
const Shape kSettingsShapes[] = {SHAPE("plain", "keys"){Builder b{c};
Header(r, b);
PlainKeys(r, b);
Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("plain", "lower-case header") {
    Builder b{c};
    b.Line("[settings]");
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("comment-after", "own line") {
    Builder b{c};
    Header(r, b);
    b.Line(std::string("; ") + r.Pick(kComments));
    const Pair v = PlainValue(r, "DISABLE_COMBAT_MUSIC");
    b.Key("DISABLE_COMBAT_MUSIC", v.written, v.meant);
    PlainKeys(r, b, "DISABLE_COMBAT_MUSIC");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("comment-after", "after a value") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    const std::string key = SettingKey(r.Below(kSettings));
    const Pair v = PlainValue(r, key);
    constexpr int kGaps[] = {1, 2, 3, 8, 12, 13, 14, 20, 40, 70};
    b.Key(key,
          std::string(v.written) + Spaces(r.Pick(kGaps)) + (r.Chance(70) ? "; " : "# ") + r.Pick(kComments),
          v.meant);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-value", "short") {
    Builder b{c};
    Header(r, b);
    const bool yes = r.Chance(50);
    b.Key("CLEANER_HORSES", yes ? "yes" : "no", yes ? "1" : "0");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-value", "two words far apart") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b, "CLEANER_HORSES");
    b.Key("CLEANER_HORSES", std::string(r.Chance(50) ? "yes" : "on") + Spaces(r.Between(10, 100)) + "no",
          "?");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-value", "a key then more") {
    Builder b{c};
    Header(r, b);
    b.Key("PROMPTS_HOTKEY", "G" + Spaces(r.Between(10, 90)) + "H", "?");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-line", "long comment line") {
    Builder b{c};
    b.Line("; " + std::string(static_cast<std::size_t>(r.Pick(kCommentLengths)), 'x'));
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-line", "comment after the header") {
    Builder b{c};
    b.Line("[SETTINGS] ; Orv 1.1.0: the keys and their values are in Orv-README.txt" +
           Spaces(r.Between(0, 30)) + " [Settings]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-line", "indented header") {
    Builder b{c};
    b.Line(Spaces(r.Between(60, 200)) + "[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    PlainKeys(r, b, "PROMPTS_HOTKEY");
    c.falseTexts.push_back("has no [SETTINGS] line");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-line", "indented key") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.lines.push_back(Spaces(r.Between(60, 200)) + "PROMPTS_HOTKEY=G");
    c.values["PROMPTS_HOTKEY"] = "71";
    c.keyLines["PROMPTS_HOTKEY"] = 2;
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-line", "indented header, then a second") {
    Builder b{c};
    b.Line(Spaces(r.Between(80, 200)) + "[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    b.Line("[SETTINGS]");
    b.Line("CLEANER_HORSES=on");
    c.falseTexts.push_back("has no [SETTINGS] line");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("many-keylines", "a few") {
    Builder b{c};
    b.Line("[SETTINGS]");
    for (int i = r.Between(1, 15); i > 0; --i) b.Line("==========");
    b.Line("[OTHER]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("many-keylines", "many rules") {
    Builder b{c};
    b.Line("[SETTINGS]");
    for (int i = r.Between(16, 60); i > 0; --i) b.Line("==========");
    b.Line("[OTHER]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("many-keylines", "many other keys") {
    Builder b{c};
    b.Line("[SETTINGS]");
    for (int i = r.Between(10, 60); i > 0; --i) b.Line("EXTRA_" + std::to_string(i) + "=1");
    b.Key("CLEANER_HORSES", "maybe", "?");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("many-lines", "a few thousand") {
    Builder b{c};
    b.Line("[SETTINGS]");
    for (int i = r.Between(100, 5000); i > 0; --i) b.Line("");
    b.Key("PROMPTS_HOTKEY", "nokey", "?");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("many-lines", "past 65,535") {
    Builder b{c};
    b.Line("[SETTINGS]");
    for (int i = r.Between(65530, 70000); i > 0; --i) b.Line("");
    b.Key("PROMPTS_HOTKEY", "nokey", "?");
    Settings(c, b.Join("\n"));
}
}
, SHAPE("line-ends", "LF") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join("\n", r.Chance(70)));
}
}
, SHAPE("line-ends", "CRLF") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join("\r\n", r.Chance(70)));
}
}
, SHAPE("line-ends", "CR") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join("\r", true, false));
}
}
, SHAPE("line-ends", "CR CR LF") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join("\r\r\n", true, false));
}
}
, SHAPE("encoding", "UTF-8") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("encoding", "UTF-8 with mark") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, Encode(b.Join(Crlf(r)), Encoding::Utf8Mark));
}
}
, SHAPE("encoding", "UTF-16 with mark") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, Encode(b.Join(Crlf(r)), r.Chance(50) ? Encoding::Utf16LeMark : Encoding::Utf16BeMark));
}
}
, SHAPE("encoding", "UTF-16 without mark") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    b.Key("PROMPTS_HOTKEY", "G", "71");
    Settings(c, Encode(b.Join(Crlf(r)), r.Chance(50) ? Encoding::Utf16Le : Encoding::Utf16Be));
}
}
, SHAPE("encoding", "UTF-16 without mark, letters first") {
    Builder b{c};
    b.Line(r.Chance(50) ? "Настройки" : "设置");
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    c.falseTexts.push_back("put the line [SETTINGS] above them");
    Settings(c, Encode(b.Join(Crlf(r)), r.Chance(50) ? Encoding::Utf16Le : Encoding::Utf16Be));
}
}
, SHAPE("encoding", "ANSI comment") {
    Builder b{c};
    b.Line("; réglages de l'été");
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, Encode(b.Join(Crlf(r)), Encoding::Ansi));
}
}
, SHAPE("control-bytes", "tab in a comment") {
    Builder b{c};
    Header(r, b);
    b.Line(";\tnotes");
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("control-bytes", "Ctrl-Z after a value") {
    Builder b{c};
    Header(r, b);
    const Pair v = PlainValue(r, "DISABLE_COMBAT_MUSIC");
    b.Key("DISABLE_COMBAT_MUSIC", std::string(v.written) + "\x1A", v.meant);
    Settings(c, b.Join(Crlf(r), r.Chance(50)));
}
}
, SHAPE("control-bytes", "Ctrl-Z alone at the end") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    b.Line("\x1A");
    c.falseTexts.push_back("is not a setting");
    Settings(c, b.Join(Crlf(r), false));
}
}
, SHAPE("control-bytes", "NUL at the start") {
    Builder b{c};
    b.Line(std::string(1, '\0'));
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    c.falseTexts.push_back("UTF-16 without a byte order mark");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("control-bytes", "control bytes in a comment") {
    Builder b{c};
    Header(r, b);
    std::string junk = "; ";
    for (int i = r.Between(1, 8); i > 0; --i) junk += static_cast<char>(r.Pick(kControlBytes));
    b.Line(junk);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("numbers", "plain") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", r.Chance(50) ? "71" : "0x47", "71");
    const bool on = r.Chance(50);
    b.Key("CLEANER_HORSES", on ? "1" : "0", on ? "1" : "0");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("numbers", "past 32 bits") {
    Builder b{c};
    b.Line("[SETTINGS]");
    if (r.Chance(50))
        b.Key("PROMPTS_HOTKEY", std::to_string(4294967296ull * static_cast<unsigned>(r.Between(1, 3)) + 71),
              "?");
    else
        b.Key("CLEANER_HORSES", std::to_string(4294967296ull * static_cast<unsigned>(r.Between(1, 3))), "?");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("numbers", "leading zeros") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", std::string(static_cast<std::size_t>(r.Between(1, 40)), '0') + "71", "71");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("letters", "ASCII word") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("CLEANER_HORSES", "yes", "1");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("letters", "a letter past ASCII") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("CLEANER_HORSES", r.Pick(kPastAscii), "?");
    const Encoding e[] = {Encoding::Utf8, Encoding::Utf8Mark, Encoding::Utf16LeMark};
    Settings(c, Encode(b.Join(Crlf(r)), r.Pick(e)));
}
}
, SHAPE("letters", "no-break space before a value") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "\xC2\xA0G", "?");
    c.falseTexts.push_back("PROMPTS_HOTKEY= G is");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("sections", "keys under [SETTINGS]") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("sections", "a typo in the header") {
    Builder b{c};
    b.Line(r.Pick(kTypos));
    b.Key("PROMPTS_HOTKEY", "G", "71");
    c.falseTexts.push_back("put the line [SETTINGS] above them");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("sections", "keys above the header") {
    Builder b{c};
    b.Key("PROMPTS_HOTKEY", "G", "71");
    b.Line("[SETTINGS]");
    b.Key("CLEANER_HORSES", "on", "1");
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("junk", "text lines") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    for (int i = r.Between(1, 5); i > 0; --i) {
        std::string j;
        for (int k = r.Between(1, 40); k > 0; --k) j += static_cast<char>(r.Between('a', 'z'));
        b.lines.insert(b.lines.begin() + r.Between(1, static_cast<int>(b.lines.size())), j);
    }
    // The lines moved: find each key's line again.
    for (auto& [key, line] : c.keyLines)
        for (std::size_t i = 0; i < b.lines.size(); ++i)
            if (b.lines[i].rfind(key, 0) == 0) line = static_cast<int>(i) + 1;
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("places", "Orv.ini alone") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
}
}
, SHAPE("places", "no label file") {
    Builder b{c};
    Header(r, b);
    PlainKeys(r, b);
    Settings(c, b.Join(Crlf(r)));
    c.files.erase("lml/Orv/prompts.gxt2");
    c.falseTexts.push_back("prompts.en-US.gxt2: not found");
}
}
, SHAPE("places", "Orv.ini.txt beside Orv.ini") {
    Builder b{c};
    b.Line("[SETTINGS]");
    b.Key("PROMPTS_HOTKEY", "G", "71");
    c.files["Orv.ini.txt"] = b.Join("\r\n");
    c.files["Orv.ini"] = "[SETTINGS]\r\nPROMPTS_HOTKEY=Y\r\n";
    c.file = "Orv.ini";
    c.keyLines.clear();
    c.wantTexts.push_back("Orv.ini.txt");
}
}
,
}
;

// The labels, as many as the prompt table names, and those of the two guitar prompts.
constexpr int kLabels = static_cast<int>(kPromptLabelCount);
constexpr std::size_t kChairGuitar =
    static_cast<std::size_t>(kPromptLabelOf[static_cast<std::size_t>(PromptId::PromptChairGuitar)]);
constexpr std::size_t kGroundGuitar =
    static_cast<std::size_t>(kPromptLabelOf[static_cast<std::size_t>(PromptId::PromptGroundGuitar)]);

// The label files' shapes. Each starts from a meant text for every label.
std::vector<std::string> MeantLabels(Rng& r, bool latin = false) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < kPromptLabelCount; ++i)
        out.push_back(r.Chance(50) ? std::string(BuiltInPromptLabel(i))
                      : latin      ? r.Pick(kLatinWords)
                                   : r.Pick(kWords));
    out[kGroundGuitar] =
        out[kChairGuitar]; // the two guitar prompts say the same, as the shipped files have it
    return out;
}

std::string Key(std::size_t i) {
    char k[32];
    std::snprintf(k, sizeof k, "ORV_LABEL_%02zu", i);
    return k;
}

// Keyed lines in any order, with translators' notes between.
void KeyedLines(Rng& r, Builder& b, const std::vector<std::string>& labels) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < labels.size(); ++i) order.push_back(i);
    if (r.Chance(50))
        for (std::size_t i = order.size() - 1; i > 0; --i)
            std::swap(order[i], order[static_cast<std::size_t>(r.Below(static_cast<int>(i) + 1))]);
    b.c.labelTexts = labels;
    b.c.labelLines.assign(labels.size(), 0);
    for (std::size_t i : order) {
        if (r.Chance(30)) b.Line("; the label of " + Key(i));
        b.Line(Key(i) + "=" + labels[i]);
        b.c.labelLines[i] = static_cast<int>(b.lines.size());
    }
}

void KeylessLines(Builder& b, const std::vector<std::string>& labels) {
    b.c.labelTexts = labels;
    b.c.labelLines.clear();
    for (const std::string& l : labels) {
        b.Line(l);
        b.c.labelLines.push_back(static_cast<int>(b.lines.size()));
    }
}

void Labels(Case& c, const std::string& bytes, const std::string& path = "lml/Orv/prompts.gxt2") {
    c.files[path] = bytes;
    c.file = path;
    if (!c.files.count("Orv.ini")) c.files["Orv.ini"] = "[SETTINGS]\r\nPROMPTS_HOTKEY=Y\r\n";
}

const Shape kLabelShapes[] = {SHAPE("keyed", "every key"){Builder b{c};
KeyedLines(r, b, MeantLabels(r));
Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("keyed", "some keys") {
    Builder b{c};
    std::vector<std::string> all = MeantLabels(r);
    KeyedLines(r, b, all);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (r.Chance(30)) {
            const int line = c.labelLines[i];
            b.lines[static_cast<std::size_t>(line - 1)] = "; " + Key(i) + " left out";
            c.labelTexts[i] = std::string(BuiltInPromptLabel(i));
            c.labelLines[i] = 0;
        }
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("keyless", "a line a label") {
    Builder b{c};
    KeylessLines(b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("keyless", "a note first") {
    Builder b{c};
    b.Line(r.Pick(kFirstNotes));
    KeylessLines(b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
    // The note takes the first place, so every label shows a prompt late: one warning at line 1 says so.
    c.wantTexts.push_back("each label below comes a prompt late");
}
}
, SHAPE("keyless", "a line with =") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    labels[9] = r.Chance(50) ? "Sleep = 2 hours" : "2 hours = sleep";
    KeylessLines(b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("nul", "no NUL") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("nul", "a NUL in a label") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    KeyedLines(r, b, labels);
    const std::size_t i = static_cast<std::size_t>(r.Below(kLabels));
    std::string& line = b.lines[static_cast<std::size_t>(c.labelLines[i] - 1)];
    const std::size_t eq = line.find('=');
    line.insert(eq + 1 + static_cast<std::size_t>(r.Below(static_cast<int>(line.size() - eq))), 1, '\0');
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-label", "long, under 1,024 bytes") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    labels[static_cast<std::size_t>(r.Below(kLabels))] =
        std::string(static_cast<std::size_t>(r.Between(81, 1024 - 13)), 'a');
    KeyedLines(r, b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-label", "over 1,024 bytes") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    labels[static_cast<std::size_t>(r.Below(kLabels))] =
        std::string(static_cast<std::size_t>(r.Between(1025, 1400)), 'a');
    KeyedLines(r, b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("long-label", "over 1,024 bytes of letters") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    std::string text;
    for (int k = r.Between(342, 500); k > 0; --k) text += "中";
    labels[static_cast<std::size_t>(r.Below(kLabels))] = text;
    KeyedLines(r, b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("line-ends", "LF") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join("\n", r.Chance(70)));
}
}
, SHAPE("line-ends", "CRLF") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join("\r\n", r.Chance(70)));
}
}
, SHAPE("line-ends", "CR CR LF") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join("\r\r\n"));
}
}
, SHAPE("line-ends", "CR") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join("\r", true, false));
}
}
, SHAPE("encoding", "UTF-8") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("encoding", "UTF-8 with mark") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, Encode(b.Join(Crlf(r)), Encoding::Utf8Mark));
}
}
, SHAPE("encoding", "two UTF-8 marks") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, "\xEF\xBB\xBF\xEF\xBB\xBF" + b.Join(Crlf(r)));
}
}
, SHAPE("encoding", "UTF-16 with mark") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, Encode(b.Join(Crlf(r)), r.Chance(50) ? Encoding::Utf16LeMark : Encoding::Utf16BeMark));
}
}
, SHAPE("encoding", "UTF-16 without mark") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, Encode(b.Join(Crlf(r)), r.Chance(50) ? Encoding::Utf16Le : Encoding::Utf16Be));
}
}
, SHAPE("encoding", "ANSI") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r, true);
    labels[static_cast<std::size_t>(r.Below(kLabels))] = r.Pick(kLatinWords) + std::string(" é");
    KeyedLines(r, b, labels);
    c.wantTexts.push_back("save");
    Labels(c, Encode(b.Join(Crlf(r)), Encoding::Ansi));
}
}
, SHAPE("empty-long", "English lengths") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("empty-long", "an empty label") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    const std::size_t i = r.Chance(50) ? 8 : static_cast<std::size_t>(r.Below(kLabels));
    labels[i] = "";
    KeyedLines(r, b, labels);
    c.wantLines.push_back(c.labelLines[i]);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("empty-long", "four times the English") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    const std::size_t i = static_cast<std::size_t>(r.Below(kLabels));
    const std::string english(BuiltInPromptLabel(i));
    labels[i] = english + " " + english + " " + english + " " + english;
    KeyedLines(r, b, labels);
    if (labels[i].size() > 24) c.wantLines.push_back(c.labelLines[i]);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("same-words", "the same words") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    labels[kGroundGuitar] = labels[kChairGuitar];
    KeyedLines(r, b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("same-words", "other words") {
    Builder b{c};
    std::vector<std::string> labels = MeantLabels(r);
    labels[kGroundGuitar] = labels[kChairGuitar] + " (on the ground)";
    KeyedLines(r, b, labels);
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("places", "lml/Orv/prompts.gxt2") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("places", "a language's file saved as .txt") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    c.files["Orv.ini"] = "[SETTINGS]\r\nLANGUAGE=pl-PL\r\n";
    c.wantTexts.push_back("prompts.pl-PL.gxt2.txt");
    Labels(c, b.Join(Crlf(r)), "lml/Orv/prompts.pl-PL.gxt2.txt");
}
}
, SHAPE("places", "a language's file named by its first part") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    c.files["Orv.ini"] = "[SETTINGS]\r\nLANGUAGE=pl-PL\r\n";
    c.wantTexts.push_back("prompts.pl.gxt2 is there");
    Labels(c, b.Join(Crlf(r)), "lml/Orv/prompts.pl.gxt2");
}
}
, SHAPE("places", "a language without a file") {
    Builder b{c};
    std::vector<std::string> labels;
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) labels.push_back(std::string(BuiltInPromptLabel(i)));
    KeyedLines(r, b, labels);
    c.files["Orv.ini"] = "[SETTINGS]\r\nLANGUAGE=pl-PL\r\n";
    c.wantTexts.push_back("prompts.pl-PL.gxt2");
    Labels(c, b.Join(Crlf(r)));
}
}
, SHAPE("places", "lml/prompts.gxt2") {
    Builder b{c};
    KeyedLines(r, b, MeantLabels(r));
    c.wantTexts.push_back("lml/prompts.gxt2");
    Labels(c, b.Join(Crlf(r)), "lml/prompts.gxt2");
}
}
,
}
;
#undef SHAPE

template <std::size_t N> std::vector<std::string> FamiliesOf(const Shape (&table)[N]) {
    std::vector<std::string> out;
    for (const Shape& s : table)
        if (out.empty() || out.back() != s.family) out.push_back(s.family);
    return out;
}

template <std::size_t N>
std::vector<const Shape*> ShapesOf(const Shape (&table)[N], const std::string& family) {
    std::vector<const Shape*> out;
    for (const Shape& s : table)
        if (family == s.family) out.push_back(&s);
    return out;
}

Case Make(const Shape& s, bool labels, const std::string& id, uint64_t seed) {
    Case c;
    c.id = id;
    c.labels = labels;
    c.family = s.family;
    c.shape = s.name;
    Defaults(c);
    Rng r{seed};
    s.make(r, c);
    if (labels && c.labelTexts.empty())
        for (std::size_t i = 0; i < kPromptLabelCount; ++i)
            c.labelTexts.push_back(std::string(BuiltInPromptLabel(i)));
    return c;
}

void Escape(std::ostringstream& out, const std::string& text) {
    out << '"';
    for (unsigned char ch : text) {
        if (ch >= 0x20 && ch < 0x7F && ch != '"' && ch != '\\') {
            out << static_cast<char>(ch);
        } else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", ch);
            out << b;
        }
    }
    out << '"';
}

bool Unescape(const std::string& s, std::size_t from, std::string& out) {
    out.clear();
    if (from >= s.size() || s[from] != '"') return false;
    for (std::size_t i = from + 1; i < s.size(); ++i) {
        if (s[i] == '"') return true;
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return false;
}

} // namespace

std::vector<std::string> SettingsFamilies() { return FamiliesOf(kSettingsShapes); }
std::vector<std::string> LabelFamilies() { return FamiliesOf(kLabelShapes); }

std::vector<Case> Generate(uint64_t seed, int settings, int labels) {
    std::vector<Case> out;
    Rng r{seed};
    auto run = [&](const auto& table, bool isLabels, int count, const char* prefix) {
        const std::vector<std::string> families = FamiliesOf(table);
        for (int n = 0; n < count; ++n) {
            const std::vector<const Shape*> shapes =
                ShapesOf(table, families[static_cast<std::size_t>(n) % families.size()]);
            const Shape& s = *shapes[static_cast<std::size_t>(r.Below(static_cast<int>(shapes.size())))];
            char id[16];
            std::snprintf(id, sizeof id, "%s%05d", prefix, n);
            out.push_back(Make(s, isLabels, id, r.Next()));
        }
    };
    run(kSettingsShapes, false, settings, "s");
    run(kLabelShapes, true, labels, "l");
    return out;
}

std::vector<Case> KnownGood() {
    std::vector<Case> out;
    int n = 0;
    auto take = [&](const auto& table, bool isLabels, const char* prefix) {
        for (const std::string& f : FamiliesOf(table)) {
            char id[16];
            std::snprintf(id, sizeof id, "%s%05d", prefix, n++);
            out.push_back(Make(*ShapesOf(table, f).front(), isLabels, id, 1));
        }
    };
    take(kSettingsShapes, false, "s");
    take(kLabelShapes, true, "l");
    return out;
}

std::string WriteMeant(const Case& c) {
    std::ostringstream out;
    out << "id " << c.id << "\nkind " << (c.labels ? "labels" : "settings") << "\nfamily " << c.family
        << "\nshape " << c.shape << "\nfile " << c.file << "\nlines " << c.lines << "\n";
    for (const auto& [path, bytes] : c.files) out << "path " << path << "\n";
    for (const auto& [key, value] : c.values) out << "value " << key << " " << value << "\n";
    for (const auto& [key, line] : c.keyLines) out << "keyline " << key << " " << line << "\n";
    for (std::size_t i = 0; i < c.labelTexts.size(); ++i) {
        out << "label " << i << " " << (i < c.labelLines.size() ? c.labelLines[i] : 0) << " ";
        Escape(out, c.labelTexts[i]);
        out << "\n";
    }
    for (int l : c.wantLines) out << "want " << l << "\n";
    for (const std::string& t : c.wantTexts) out << "wanttext ", Escape(out, t), out << "\n";
    for (const std::string& t : c.falseTexts) out << "false ", Escape(out, t), out << "\n";
    return out.str();
}

bool ReadMeant(const std::string& text, Case& c) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t sp = line.find(' ');
        if (sp == std::string::npos) continue;
        const std::string word = line.substr(0, sp), rest = line.substr(sp + 1);
        std::istringstream r(rest);
        std::string a, t;
        if (word == "id")
            c.id = rest;
        else if (word == "kind")
            c.labels = rest == "labels";
        else if (word == "family")
            c.family = rest;
        else if (word == "shape")
            c.shape = rest;
        else if (word == "file")
            c.file = rest;
        else if (word == "lines")
            c.lines = std::stoi(rest);
        else if (word == "path")
            c.files[rest] = "";
        else if (word == "value") {
            r >> a >> t;
            c.values[a] = t;
        } else if (word == "keyline") {
            int n = 0;
            r >> a >> n;
            c.keyLines[a] = n;
        } else if (word == "label") {
            std::size_t i = 0;
            int l = 0;
            r >> i >> l;
            std::string s;
            if (!Unescape(rest, rest.find('"'), s)) return false;
            if (c.labelTexts.size() <= i) c.labelTexts.resize(i + 1), c.labelLines.resize(i + 1);
            c.labelTexts[i] = s;
            c.labelLines[i] = l;
        } else if (word == "want")
            c.wantLines.push_back(std::stoi(rest));
        else if (word == "wanttext" || word == "false") {
            std::string s;
            if (!Unescape(rest, 0, s)) return false;
            (word == "false" ? c.falseTexts : c.wantTexts).push_back(s);
        }
    }
    return !c.id.empty();
}

std::string PrintfOf(const std::string& bytes) {
    auto esc = [](unsigned char ch) -> std::string {
        if (ch == '\n') return "\\n";
        if (ch == '\r') return "\\r";
        if (ch == '\t') return "\\t";
        if (ch == '\'') return "'\\''";
        if (ch == '\\') return "\\\\";
        if (ch == '%') return "%%";
        if (ch >= 0x20 && ch < 0x7F) return std::string(1, static_cast<char>(ch));
        char b[8];
        std::snprintf(b, sizeof b, "\\%03o", ch);
        return b;
    };
    std::vector<std::string> parts;
    std::string plain;
    for (std::size_t i = 0; i < bytes.size();) {
        // The longest run of a pattern of up to 16 bytes repeated, where it covers 32 bytes or more.
        std::size_t bestP = 0, bestR = 0;
        for (std::size_t p = 1; p <= 16 && i + p <= bytes.size(); ++p) {
            std::size_t r = 1;
            while (i + (r + 1) * p <= bytes.size() && bytes.compare(i + r * p, p, bytes, i, p) == 0) ++r;
            if (r * p >= 32 && r >= 4 && r * p > bestR * bestP) bestP = p, bestR = r;
        }
        if (bestP == 0) {
            plain += esc(static_cast<unsigned char>(bytes[i]));
            ++i;
            continue;
        }
        if (!plain.empty()) parts.push_back("printf '" + plain + "'"), plain.clear();
        std::string pattern;
        for (std::size_t k = 0; k < bestP; ++k) pattern += esc(static_cast<unsigned char>(bytes[i + k]));
        parts.push_back("printf '" + pattern + "%.0s' $(seq " + std::to_string(bestR) + ")");
        i += bestP * bestR;
    }
    if (!plain.empty() || parts.empty()) parts.push_back("printf '" + plain + "'");
    if (parts.size() == 1) return parts[0];
    std::string out = "{ ";
    for (const std::string& p : parts) out += p + "; ";
    return out + "}";
}

} // namespace orv::diff
