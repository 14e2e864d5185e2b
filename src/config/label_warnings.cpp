#include "config/label_warnings.h"

#include "config/file_faults.h"

namespace orv {

namespace {

constexpr const char* kNoKey = "no label key in this line";

static_assert(kPromptLabelCount <= 100, "a label key has two digits");
static_assert(kPromptLabelBytes == 1024, "the warning of a cut label names the number");

// A text that names a number, made when the library is built: `before`, the number in `width`
// digits, `after`.
template <std::size_t N> struct BuiltText { char text[N]; };

constexpr std::size_t Digits(std::size_t n) { return n < 10 ? 1 : 1 + Digits(n / 10); }

template <std::size_t number, std::size_t width, std::size_t A, std::size_t B>
constexpr BuiltText<A - 1 + width + B> WithNumber(const char (&before)[A], const char (&after)[B]) {
    BuiltText<A - 1 + width + B> out{};
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < A; ++i) out.text[at++] = before[i];
    for (std::size_t k = width, v = number; k > 0; --k, v /= 10)
        out.text[at + k - 1] = static_cast<char>('0' + v % 10);
    at += width;
    for (std::size_t i = 0; i < B; ++i) out.text[at++] = after[i];
    return out;
}

// The lines that count by their place are one per label: past the last, only a key counts.
constexpr auto kPastTheLabels = WithNumber<kPromptLabelCount, Digits(kPromptLabelCount)>(
    "; past line ", " only a key counts, so the line is ignored");
constexpr auto kNotALabelKey = WithNumber<kPromptLabelCount - 1, 2>(
    "not a label key (ORV_LABEL_00 to ORV_LABEL_", ", in capitals, nothing around it)");

// A label is named by its key, as the file and check's listing name it: ORV_LABEL_07.
struct LabelKey {
    char text[sizeof "ORV_LABEL_00"];
};

LabelKey KeyOf(std::size_t label) {
    return {{'O', 'R', 'V', '_', 'L', 'A', 'B', 'E', 'L', '_', static_cast<char>('0' + label / 10),
             static_cast<char>('0' + label % 10), '\0'}};
}

// The built-in text of a label; the texts are one string, each ended by a NUL.
const char* BuiltInText(std::size_t label) { return BuiltInPromptLabel(label).data(); }

// What a line without a label key does, by its place in the file.
void AddPlaceOutcome(const PromptLabelFileFacts& facts, const PromptLabelLineNote& note, TextOut& t) {
    if (note.line > kPromptLabelCount) return t.Add(kPastTheLabels.text);
    const std::size_t label = note.label;
    if (facts.from[label] != note.line)
        return t.Add("; the line is ignored"); // its place's label has its key
    t.Format(note.noEquals && !note.empty ? "; by its place the whole line is %s%s"
                                          : "; by its place it is %s%s",
             KeyOf(label).text, note.empty ? ", which shows nothing" : "");
}

void AddLabelNote(const PromptLabelFileFacts& facts, const PromptLabelLineNote& note,
                  LoadWarnings& warnings) {
    const bool gives = note.line <= kPromptLabelCount && facts.from[note.label] == note.line;
    // A file without keys is read by its order, as it always was: only a line that may be meant
    // otherwise is told, an empty one, which leaves its prompt blank, and one whose text before an '='
    // is dropped as a key. In a keyed file a blank line that gives no label changes nothing.
    if (note.kind == PromptLabelLineNote::Plain &&
        (facts.keyed ? note.empty && !gives : !note.empty && (note.noEquals || !gives)))
        return;
    TextOut t = Warn(warnings, ReportFile::Labels, note.line);
    const LabelKey key = KeyOf(note.label);
    if (note.kind == PromptLabelLineNote::Plain && !facts.keyed && !note.empty)
        return t.Format(
            "the text before its first '=' is dropped, as a key would be; by its place the rest is "
            "%s: to show the whole line, write %s= before it",
            key.text, key.text);
    if (note.kind == PromptLabelLineNote::Duplicate)
        return t.Format("%s again; line %d gave it first and counts, so this line is ignored", key.text,
                        facts.from[note.label]);
    if (note.kind == PromptLabelLineNote::NearKey) {
        t.Add(kNotALabelKey.text);
    } else {
        t.Add(note.empty      ? "this line is empty"
              : note.noEquals ? "no '=' in this line, so no label key"
                              : kNoKey);
    }
    AddPlaceOutcome(facts, note, t);
}

} // namespace

void AddLabelWarnings(const PromptLabelFileFacts& facts, LoadWarnings& warnings) {
    if (facts.fault != platform::Fault::None) {
        Warn(warnings, ReportFile::Labels)
            .Format("could not be read (%s); the prompts show built-in English labels until the next start",
                    FaultWords(facts.fault));
        return;
    }
    if (!facts.found) {
        TextOut t = Warn(warnings, ReportFile::Labels);
        t.Add("not found");
        AddNearMiss(facts.near, facts.nearName, t);
        t.Add("; every prompt shows its built-in English label");
        return;
    }
    if (facts.unmarked != TextEncoding::Bytes)
        Note(warnings, ReportFile::Labels)
            .Format("read as UTF-16 (%s endian) without a byte-order mark",
                    facts.unmarked == TextEncoding::Utf16Le ? "little" : "big");
    if (!facts.keyed && facts.lines > 0)
        Note(warnings, ReportFile::Labels)
            .Add(
                "no line has a label key, so each line is the label of its place (line 1 is ORV_LABEL_00); "
                "with a key before each text (ORV_LABEL_00=Play guitar) a line added or lost moves no label");
    // The notes in the order of their lines, the keyless lines past the last label's told where they
    // begin.
    bool straysTold = facts.strays == 0;
    for (std::size_t i = 0; i <= facts.noteCount; ++i) {
        if (!straysTold && (i == facts.noteCount || facts.notes[i].line > facts.firstStray)) {
            straysTold = true;
            TextOut t = Warn(warnings, ReportFile::Labels, facts.firstStray);
            t.Format("%s%s", kNoKey, kPastTheLabels.text);
            if (facts.strays > 1)
                t.Format(" (and %d more %s like it)", facts.strays - 1, facts.strays == 2 ? "line" : "lines");
        }
        if (i < facts.noteCount) AddLabelNote(facts, facts.notes[i], warnings);
    }
    if (!facts.keyed && facts.semicolons > 0) {
        // A ';' line is a note only beside keys; in a file of plain lines it takes its place.
        Warn(warnings, ReportFile::Labels, facts.firstSemicolon)
            .Format(
                "a ';' line is a note only in a file with label keys: here by its place it is %s and each "
                "label below comes a prompt late; delete the line, or key each text (ORV_LABEL_00=...)",
                KeyOf(facts.firstSemicolon - 1u).text);
    }
    if (facts.secondMark)
        Note(warnings, ReportFile::Labels, 1)
            .Add("begins with a second UTF-8 byte order mark, an invisible letter that is dropped as the "
                 "first is; to be rid of it, press Delete once at the very start of the file and save");
    // What a label's own text holds, at the line that gives it.
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        const uint32_t bit = 1u << i;
        if (facts.from[i] == 0) continue;
        enum { Plain, Empty, Long };
        auto warn = [&](uint32_t mask, const char* what, int then = Plain) {
            if ((mask & bit) == 0) return;
            TextOut t = Warn(warnings, ReportFile::Labels, facts.from[i]);
            t.Format("%s%s", KeyOf(i).text, what);
            if (then == Plain) return;
            t.Format(then == Empty
                         ? " for the built-in \"%s\""
                         : "%s\"; a prompt may not show it whole: see it in the game, or shorten it",
                     BuiltInText(i));
        };
        warn(facts.nul, " holds a NUL byte, where the game's text ends: its prompt shows only what stands "
                        "before it; delete the NUL");
        warn(facts.cut, " is longer than 1024 bytes, all a label holds: the rest of its line is not shown; "
                        "shorten it");
        warn(facts.cr, " holds a CR (as lines ending in CR CR LF do), an invisible letter the game is given; "
                       "save the file with CR LF or LF line ends");
        warn(facts.notUtf8, " is not valid UTF-8, the text the game shows, so letters past ASCII may show "
                            "wrong; save the file as UTF-8");
        warn(facts.emptyText,
             " is empty, so its prompt shows no text; write one after its '=', or delete the line", Empty);
        warn(facts.longText & ~facts.cut, " is more than twice as long as its English \"", Long);
    }
    // Labels no line gives, each run of them in one warning.
    for (std::size_t i = 0; i < kPromptLabelCount; ++i) {
        if (facts.from[i] != 0) continue;
        std::size_t last = i;
        while (last + 1 < kPromptLabelCount && facts.from[last + 1] == 0) ++last;
        TextOut t = Warn(warnings, ReportFile::Labels, kAfterLines);
        if (last == i)
            t.Format("no line gives %s; it shows the built-in \"%s\"", KeyOf(i).text, BuiltInText(i));
        else
            t.Format("no line gives %s to %s; they show the built-in English labels", KeyOf(i).text,
                     KeyOf(last).text);
        i = last;
    }
}

} // namespace orv
