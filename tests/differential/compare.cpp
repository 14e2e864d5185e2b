// Holds what the game did (the profile API, the real plug-in's Orv.log and prompts) and what the tools
// said (Orv.log's warnings, check on both systems) against what the player plainly meant.
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "config/prompt_rows.h"
#include "differential.h"

namespace orv::diff {

namespace {

// Turns the raw text of each reader into lists and maps that can be compared, then holds them
// against each other and against what the case meant. Compare drives it. It takes the warnings and
// settings of Orv.log as the yardstick, checks both systems' check output against them, then
// checks that the wanted warnings are there and the false ones are not. A settings case ends with
// a look at the applied values. A label case goes on to the recorded prompt texts and check's
// listing. Nothing is kept between calls, and every disagreement becomes a Finding.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // One CR goes, so CRLF text from the Windows side splits into the same lines as LF text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// A string shorter than the prefix compares unequal, so no length check is needed first.
bool StartsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }
bool Has(const std::string& s, const std::string& p) { return s.find(p) != std::string::npos; }

// A warning or note about the case's own files, its path made relative to the game folder and written
// with '/', as "note: PATH[:LINE]: text" or "PATH[:LINE]: text".
std::string Relative(std::string line, const std::string& root) {
    std::string note;
    if (StartsWith(line, "note: ")) return ""; // notes change nothing the game does; Orv.log keeps none
    // An empty root would be a prefix of every line and let all output through as warnings, so it
    // matches nothing instead.
    if (root.empty() || !StartsWith(line, root)) return "";
    line = line.substr(root.size());
    // The root, with its drive colon, is already cut off, so the first colon ends the path.
    // Backslashes after it belong to the message and stay. "Z:\d\s00042\Orv.ini:3: text" with the
    // root "Z:\d\s00042\" becomes "Orv.ini:3: text".
    const std::size_t colon = line.find(':');
    for (std::size_t i = 0; i < colon && i < line.size(); ++i)
        if (line[i] == '\\') line[i] = '/';
    // Lines about other files are dropped here, by the same rule for all three readers, so that
    // they cannot make the lists differ.
    if (!StartsWith(line, "Orv.ini") && !StartsWith(line, "lml/") && !StartsWith(line, "prompts")) return "";
    return note + line;
}

// The order of the output is kept, and Compare holds whole lists against each other, so the same
// warnings in another order count as a difference.
std::vector<std::string> Warnings(const std::string& text, const std::string& root) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(text)) {
        std::string r = Relative(l, root);
        if (!r.empty()) out.push_back(r);
    }
    return out;
}

// Orv.log's warnings: the lines below "warnings:", each indented by two spaces.
std::vector<std::string> LogWarnings(const std::string& log, const std::string& root) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : Lines(log)) {
        // Either heading opens the block; the first line without the indent closes it, and a later
        // heading can open it again.
        if (l == "warnings:" || l == "no warnings") {
            in = true;
            continue;
        }
        if (in && StartsWith(l, "  ")) {
            // The indent must go first, since Relative looks for the root at the very start of the
            // line.
            std::string r = Relative(l.substr(2), root);
            if (!r.empty()) out.push_back(r);
        } else if (in) {
            in = false;
        }
    }
    return out;
}

// The settings block, "KEY = VALUE (...)", as KEY -> VALUE.
std::map<std::string, std::string> SettingsOf(const std::string& text) {
    std::map<std::string, std::string> out;
    bool in = false;
    for (const std::string& l : Lines(text)) {
        if (l == "settings:") {
            in = true;
            continue;
        }
        if (!in) continue;
        // The first line without the indent ends the block, so later " = " lines of the log are
        // not taken for settings.
        if (!StartsWith(l, "  ")) break;
        const std::size_t eq = l.find(" = ");
        if (eq == std::string::npos) continue;
        std::string value = l.substr(eq + 3);
        // Cutting at the first space drops the bracketed remark. "  PROMPTS_HOTKEY = 71 (G)" has
        // its " = " at 16, so the value is "71" and the key the 14 characters from position 2.
        value = value.substr(0, value.find(' '));
        out[l.substr(2, eq - 2)] = value;
    }
    return out;
}

// The line a warning names in its file, 0 for none.
int LineOf(const std::string& w, std::string* path = nullptr) {
    const std::string s = StartsWith(w, "note: ") ? w.substr(6) : w;
    const std::size_t a = s.find(':');
    // Set before any return, so the caller gets the path even when the answer is 0. Without a
    // colon the path is the whole string.
    if (path) *path = s.substr(0, a);
    if (a == std::string::npos) return 0;
    // The number must fill the space between the first two colons. "Orv.ini:3: text" has them at 7
    // and 9 and gives 3; "Orv.ini: text" has no second one and gives 0.
    const std::size_t b = s.find(':', a + 1);
    if (b == std::string::npos || b == a + 1) return 0;
    const std::string n = s.substr(a + 1, b - a - 1);
    // A message may hold a colon of its own, as in "Orv.ini: the value: x". The digit test turns
    // that into 0 and keeps stoi from throwing on words.
    if (!std::all_of(n.begin(), n.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return 0;
    return std::stoi(n);
}

// Reads a quoted text of the record; `from` is the index of its opening quote, and the next bare
// quote ends it. A quote written as \x22 is decoded into the text and does not end it.
std::string Unrecord(const std::string& s, std::size_t from) {
    std::string out;
    for (std::size_t i = from + 1; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
            out += static_cast<char>(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            // Together with the loop's own step this passes the four characters of \xNN.
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The label each prompt shows, in the prompt table's order of creation.
constexpr std::size_t kPromptLabels[] = {
#define ORV_DIFF_LABEL(name, control, label) label,
    ORV_PROMPT_TABLE(ORV_DIFF_LABEL)
#undef ORV_DIFF_LABEL
};

// The texts the prompts were created with, from the record: label i is the text of the first prompt
// that shows it.
std::vector<std::string> Shown(const std::string& record, bool& whole) {
    // Two kinds of record lines are joined here: LiteralString lines give a text for the value
    // they returned, and PromptSetText lines end with such a value. `set` keeps the latter in the
    // order of the calls.
    std::map<std::string, std::string> texts;
    std::vector<std::string> set;
    for (const std::string& l : Lines(record)) {
        if (Has(l, " LiteralString ")) {
            // Searched from the right, because the text itself may hold " = " and only the last
            // one stands before the returned value.
            const std::size_t eq = l.rfind(" = ");
            const std::size_t q = l.find("\"LITERAL_STRING\" \"");
            // The searched string is 18 characters long and its last one is the text's opening
            // quote, so q + 17 is the index Unrecord wants.
            if (eq != std::string::npos && q != std::string::npos)
                texts[l.substr(eq + 3)] = Unrecord(l, q + 17);
        } else if (Has(l, " PromptSetText ")) {
            set.push_back(l.substr(l.rfind(' ') + 1));
        }
    }
    std::vector<std::string> out(kPromptLabelCount);
    std::vector<bool> got(kPromptLabelCount);
    // Matching is by position: the i-th PromptSetText belongs to the i-th row of the prompt table,
    // so the session must create prompts in table order. When two prompts share a label, the first
    // sets the text and the later one is not looked at.
    for (std::size_t i = 0; i < set.size() && i < std::size(kPromptLabels); ++i)
        if (!got[kPromptLabels[i]]) out[kPromptLabels[i]] = texts[set[i]], got[kPromptLabels[i]] = true;
    // False when some label never got a text, as with an empty record; the returned texts are then
    // not fit to compare.
    whole = std::all_of(got.begin(), got.end(), [](bool b) { return b; });
    return out;
}

// What check's listing says of one label.
struct Listed {
    std::string text;
    // Whether the closing quote was found at the line's end; without it the text was cut or ran
    // on, and `text` holds only what stood there.
    bool closed = false;
    int sameAs = -1; // the label the listing says has the same words
};

// check's listing of the labels: `  ORV_LABEL_NN  "TEXT"`, with notes below.
std::map<int, Listed> Listing(const std::string& out) {
    std::map<int, Listed> listed;
    // The label last listed, to which the notes below it belong; -1 until the first one.
    int current = -1;
    for (const std::string& l : Lines(out)) {
        // The prefix fills positions 0 to 11, the number 12 and 13, two spaces and the opening
        // quote 14 to 16, and the text starts at 17. The length test keeps the second substr
        // inside the line.
        if (StartsWith(l, "  ORV_LABEL_") && l.size() > 16 && l.substr(14, 3) == "  \"") {
            current = std::stoi(l.substr(12, 2));
            const std::string rest = l.substr(17);
            // The last quote is the closing one, so quotes inside the label stay part of its text.
            const std::size_t q = rest.rfind('"');
            listed[current].closed = q != std::string::npos && q + 1 == rest.size();
            listed[current].text = listed[current].closed ? rest.substr(0, q) : rest;
            // The listing names a CR, which it cannot print.
            for (std::size_t cr; (cr = listed[current].text.find("[CR]")) != std::string::npos;)
                listed[current].text.replace(cr, 4, "\r");
        } else if (current >= 0 && Has(l, "(the same words as ORV_LABEL_")) {
            // "ORV_LABEL_" is 10 characters, so the two digits of the other label follow it.
            listed[current].sameAs = std::stoi(l.substr(l.find("ORV_LABEL_") + 10, 2));
        }
    }
    return listed;
}

// A one-line picture of a text for a finding: bytes outside printable ASCII as \xNN, long ones cut.
std::string Show(const std::string& s) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up compare as large numbers and print as two hex digits.
    for (unsigned char ch : s) {
        // Tested before each byte, so the cut happens only when bytes are left to show. The count
        // given is that of the whole text, not of its escaped form.
        if (out.size() > 60) return "\"" + out + "...\" (" + std::to_string(s.size()) + " bytes)";
        if (ch >= 0x20 && ch < 0x7F)
            out += static_cast<char>(ch);
        else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", ch);
            out += b;
        }
    }
    return "\"" + out + "\"";
}

std::string Joined(const std::vector<std::string>& ws) {
    if (ws.empty()) return "(none)";
    std::string out;
    for (const std::string& w : ws) out += (out.empty() ? "" : " | ") + Show(w);
    return out;
}

// Two digits with a leading zero, as the label files and the listing write the keys: 9 gives
// ORV_LABEL_09.
std::string KeyName(std::size_t i) {
    char k[32];
    std::snprintf(k, sizeof k, "ORV_LABEL_%02zu", i);
    return k;
}

} // namespace

// Both roots must end in their separator, as CompareAll gives them; otherwise the rest of a line
// would start with a slash and Relative would drop it. An empty result means full agreement.
std::vector<Finding> Compare(const Case& c, const Outputs& o) {
    std::vector<Finding> f;
    auto add = [&](const std::string& kind, const std::string& detail) { f.push_back({kind, detail}); };
    const std::vector<std::string> logW = LogWarnings(o.log, o.winRoot);
    const std::vector<std::string> linW = Warnings(o.linuxErr, o.linuxRoot);
    const std::vector<std::string> winW = Warnings(o.winErr, o.winRoot);
    // The comparison still goes on: an empty log has no warnings and no settings, so further
    // findings may follow from the same cause.
    if (o.log.empty()) add("no-log", "the real plug-in wrote no Orv.log");
    // Orv.log and check on both systems tell the same.
    if (linW != logW)
        add("log-vs-linux-check", "Orv.log: " + Joined(logW) + "; Linux check: " + Joined(linW));
    if (winW != logW)
        add("log-vs-exe-check", "Orv.log: " + Joined(logW) + "; orv-sim.exe check: " + Joined(winW));
    const auto applied = SettingsOf(o.log);
    if (SettingsOf(o.linuxOut) != applied) {
        std::string d;
        // Only keys that both sides list with different values are spelled out. When the
        // difference is a key one side lacks, the detail stays empty and the general sentence
        // below is used.
        for (const auto& [k, v] : SettingsOf(o.linuxOut))
            if (applied.count(k) && applied.at(k) != v)
                d += k + " " + v + " on Linux, " + applied.at(k) + " in the game; ";
        add("linux-check-settings", d.empty() ? "the settings listed differ" : d);
    }
    if (SettingsOf(o.winOut) != applied)
        add("exe-check-settings", "orv-sim.exe check lists other settings than the game applies");

    // Which warnings speak of what.
    const std::string& file = c.file;
    // True when a warning names exactly this line of this file.
    auto namesLine = [&](int line, const std::string& path) {
        for (const std::string& w : logW) {
            std::string p;
            if (LineOf(w, &p) == line && p == path) return true;
        }
        return false;
    };
    // A warning on the file without a line speaks for the whole file, and below it counts as
    // having told the player of any wrong value in it.
    auto fileLevel = [&](const std::string& path) {
        for (const std::string& w : logW) {
            std::string p;
            if (LineOf(w, &p) == 0 && p == path && !StartsWith(w, "note: ")) return true;
        }
        return false;
    };
    auto mentions = [&](const std::string& text) {
        return std::any_of(logW.begin(), logW.end(), [&](const std::string& w) { return Has(w, text); });
    };
    for (int line : c.wantLines)
        if (!namesLine(line, file))
            add("missing-warning",
                "no warning names " + file + ":" + std::to_string(line) + "; Orv.log: " + Joined(logW));
    for (const std::string& t : c.wantTexts)
        if (!mentions(t)) add("missing-warning", "no warning says " + Show(t) + "; Orv.log: " + Joined(logW));
    for (const std::string& t : c.falseTexts)
        for (const std::string& w : logW)
            if (Has(w, t)) add("false-warning", Show(w));
    for (const std::string& w : logW) {
        std::string p;
        // A count of 0 means the line ends are not plain, so no line number can be judged. One
        // line past the count is allowed, as a file that ends in a line end has an empty last
        // line.
        const int line = LineOf(w, &p);
        if (c.lines > 0 && p == file && line > c.lines + 1)
            add("wrong-line", Show(w) + " names a line past the file's " + std::to_string(c.lines));
        // A warning whose message starts with "KEY=" must stand on that key's own line. Shapes
        // without plain line ends have no key lines, so this passes over them.
        for (const auto& [key, kl] : c.keyLines)
            if (p == file && line > 0 && kl > 0 && StartsWith(w.substr(w.find(": ") + 2), key + "=") &&
                line != kl)
                add("wrong-line", Show(w) + " stands on line " + std::to_string(kl));
    }

    if (!c.labels) {
        // Each value the game applied against the meant one; a difference must be told at its line.
        for (const auto& [key, meant] : c.values) {
            // "?" has no plain value to compare; such a key's line is in wantLines and was checked
            // above. A key the log does not list cannot be compared either.
            if (meant == "?" || !applied.count(key)) continue;
            if (applied.at(key) == meant) continue;
            const auto kl = c.keyLines.find(key);
            // Told is taken broadly: the key named anywhere, its line named, or a warning on the
            // whole file. A case with wanted texts also counts, since a missing one is already a
            // finding of its own.
            const bool told = mentions(key + "=") || mentions(key + " ") ||
                              (kl != c.keyLines.end() && namesLine(kl->second, file)) || fileLevel(file) ||
                              !c.wantTexts.empty();
            if (!told)
                add("silent-value",
                    key + " applied " + applied.at(key) + ", meant " + meant + ", no warning");
        }
        // A warning's claim of the value against what was applied.
        for (const std::string& w : logW) {
            // A warning that names "KEY=" and says how the value counts must agree with the
            // applied one: "counts as off" beside an applied 1 is a false claim.
            for (const auto& [key, value] : applied) {
                if (!Has(w, key + "=")) continue;
                if (Has(w, "counts as off") && value != "0")
                    add("false-claim", Show(w) + " while " + key + " applies " + value);
                if (Has(w, "counts as on") && value != "1")
                    add("false-claim", Show(w) + " while " + key + " applies " + value);
                if (Has(w, "never opens a menu") && key == "PROMPTS_HOTKEY" && value != "0")
                    add("false-claim", Show(w) + " while the hotkey applies " + value);
            }
            // What Windows read against a claim that it reads nothing.
            const bool read = Has(o.probe, "\" \"") && [&] {
                for (const std::string& l : Lines(o.probe))
                    if (!StartsWith(l, "file ") && !Has(l, " \"\" \"\"")) return true;
                return false;
            }();
            if (read && (Has(w, "reads none of it") || Has(w, "has no [SETTINGS] line")))
                add("false-claim", Show(w) + " while Windows reads a key under [SETTINGS]");
        }
        // The checks below need a prompt record and meant label texts, so settings cases end here.
        return f;
    }

    // Labels: what each prompt shows against the meant text, and check's listing against it.
    bool whole = false;
    const std::vector<std::string> shown = Shown(o.record, whole);
    // With a label missing, its text would look like an empty prompt and bring false findings, so
    // only the ones gathered so far are returned.
    if (!whole) {
        add("no-record", "the record names no text for every label");
        return f;
    }
    const auto listed = Listing(o.linuxOut);
    for (std::size_t i = 0; i < kPromptLabelCount && i < c.labelTexts.size(); ++i) {
        const std::string key = KeyName(i);
        if (shown[i] != c.labelTexts[i]) {
            const int line = i < c.labelLines.size() ? c.labelLines[i] : 0;
            // As for settings, a wrong text is silent only if nothing speaks of it. A line in
            // wantLines also counts, because its missing warning has been reported already.
            const bool told = mentions(key) || (line > 0 && namesLine(line, file)) || fileLevel(file) ||
                              !c.wantTexts.empty() ||
                              std::find(c.wantLines.begin(), c.wantLines.end(), line) != c.wantLines.end();
            if (!told)
                add("silent-label", key + " shows " + Show(shown[i]) + ", meant " + Show(c.labelTexts[i]) +
                                        "; Orv.log: " + Joined(logW));
        }
        const auto l = listed.find(static_cast<int>(i));
        // Text is compared only when the listing has it whole; a cut one gives this finding alone
        // and not a second one for the difference.
        if (l == listed.end() || !l->second.closed)
            add("listing-cut",
                "check's listing lacks " + key + " whole (the game shows " + Show(shown[i]) + ")");
        else if (l->second.text != shown[i])
            add("listing-vs-shown",
                "check lists " + key + " as " + Show(l->second.text) + ", the game shows " + Show(shown[i]));
        // The claim is tested on what the game shows for both labels, not on the listed texts. The
        // range test guards the index, which comes from parsed output.
        if (l != listed.end() && l->second.sameAs >= 0 &&
            static_cast<std::size_t>(l->second.sameAs) < shown.size() &&
            shown[static_cast<std::size_t>(l->second.sameAs)] != shown[i])
            add("listing-false-same", "check says " + key + " has the same words as " +
                                          KeyName(static_cast<std::size_t>(l->second.sameAs)) + ": " +
                                          Show(shown[i]) + " and " +
                                          Show(shown[static_cast<std::size_t>(l->second.sameAs)]));
    }
    return f;
}

} // namespace orv::diff
