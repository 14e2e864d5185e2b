// The counts the readmes, the pages of docs/ and the help write out ("four settings", "the twenty
// labels", "ORV_LABEL_19", "thirteen languages"), and their lists of the game's language codes, each
// held to the table it counts: a row added to the settings, the prompts' labels, the languages or the
// leaves fails here with the file, the line and what the table now says, rather than leaving the words
// behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "actions/scenario_launch.h"
#include "cli/commands.h"
#include "config/languages.h"
#include "config/prompt_labels.h"
#include "config/settings.h"
#include "model/idle_frame.h"
#include "number_words.h"

namespace {

using orvtest::NumberWord;

std::string Read(const std::string& file) {
    std::ifstream in(std::string(ORV_SOURCE_DIR "/") + file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What `orv-sim check --help` prints.
std::string CheckHelp() {
    testing::internal::CaptureStdout();
    sim::cli::PrintCheckUsage();
    return testing::internal::GetCapturedStdout();
}

std::size_t Options() {
    return static_cast<std::size_t>(
        std::count_if(std::begin(orv::kSettingRows), std::end(orv::kSettingRows),
                      [](const orv::SettingRow& r) { return r.kind == orv::SettingKind::Option; }));
}

std::string LabelKey(std::size_t n) {
    char key[16];
    std::snprintf(key, sizeof key, "ORV_LABEL_%02zu", n);
    return key;
}

// The two labels whose built-in English words are the same, as "ORV_LABEL_00 and ORV_LABEL_19".
std::vector<std::string> SameWords() {
    for (std::size_t i = 0; i < orv::kPromptLabelCount; ++i)
        for (std::size_t j = i + 1; j < orv::kPromptLabelCount; ++j)
            if (orv::BuiltInPromptLabel(i) == orv::BuiltInPromptLabel(j)) return {LabelKey(i), LabelKey(j)};
    return {"none", "none"};
}

struct Count {
    const char* where;  // a file from the repository's root, or a command whose output it is
    const char* phrase; // the words around each count, `{}` standing for it; a blank matches any blanks
    std::vector<std::string> says; // what the table gives, in order, as the phrase writes it
    const char* table;             // where that comes from
};

std::vector<Count> Counts() {
    const std::string settings = NumberWord(orv::kSettingCount), options = NumberWord(Options());
    const std::string languages = NumberWord(orv::kLanguageCount);
    const std::string others = NumberWord(orv::kLanguageCount - 1);
    const std::string labels = NumberWord(orv::kPromptLabelCount);
    const std::string last = LabelKey(orv::kPromptLabelCount - 1).substr(10);
    const std::string next = LabelKey(orv::kPromptLabelCount).substr(10);
    const std::string idle = std::to_string(sim::IdleFrameCallCount());
    const char* const settingsTable = "the settings table (src/config/settings.h)";
    const char* const optionsTable = "the settings table's rows of kind Option (src/config/settings.h)";
    const char* const languageTable = "kLanguageCodes (src/config/languages.h)";
    const char* const labelTable = "the labels the prompt table names (src/config/prompt_rows.h)";
    const char* const idleTable = "the idle frame worked out from the tables (sim/model/idle_frame.h)";
    return {
        {"README.md", "and {} options (no open-world music", {options}, optionsTable},
        {"docs/modding.md",
         "for each of the game's {} languages, the label file",
         {languages},
         languageTable},
        {"docs/modding.md", "and the {} labels of one language", {labels}, labelTable},
        {"docs/installing.md", "for each of the game's {} other languages", {others}, languageTable},
        {"docs/installing.md", "turn on the {} world options", {options}, optionsTable},
        {"docs/installing.md", "are the {} `key=text` lines", {labels}, labelTable},
        {"docs/installing.md", "keyed `ORV_LABEL_00` to `ORV_LABEL_{}`; correct", {last}, labelTable},
        {"docs/contributing.md",
         "| `scenario_launch.cpp` | the {} leaf rows",
         {NumberWord(orv::leafActionCount)},
         "LeafActionTable (src/actions/scenario_launch.h)"},
        {"docs/contributing.md", "the table of the {} settings", {settings}, settingsTable},
        {"docs/contributing.md", "the game's {} languages and which one", {languages}, languageTable},
        {"docs/contributing.md",
         "(`ORV_LABEL_{}` for a {})",
         {next, orvtest::OrdinalDigits(orv::kPromptLabelCount + 1)},
         labelTable},
        {"docs/contributing.md",
         "a line `ORV_LABEL_{}=...` at the end of each of the {} label files",
         {next, languages},
         "the labels the prompt table names and kLanguageCodes"},
        {"docs/labels.md", "a file for each of the {} other languages", {others}, languageTable},
        {"docs/labels.md", "of each of the {} answers", {languages}, languageTable},
        {"docs/labels.md", "A line keyed `ORV_LABEL_00` to `ORV_LABEL_{}` gives", {last}, labelTable},
        {"docs/labels.md", "`ORV_LABEL_05 `, `ORV_LABEL_{}`) is no key", {next}, labelTable},
        {"docs/labels.md", "an old file of {} plain lines", {labels}, labelTable},
        {"docs/labels.md", "one past the {},", {orvtest::OrdinalWord(orv::kPromptLabelCount)}, labelTable},
        {"docs/contributing.md", "`orv-bench --idle-calls`: {}, three", {idle}, idleTable},
        {"docs/contributing.md", "(measured at start, {} with both options off)", {idle}, idleTable},
        {"dist/Orv-README.txt", "and {} options (below)", {options}, optionsTable},
        {"dist/Orv-README.txt", "one note instead of {} warnings", {labels}, labelTable},
        {"dist/Orv-README.txt", "Orv.ini holds {} settings", {settings}, settingsTable},
        {"dist/Orv-README.txt", "The {} options take", {options}, optionsTable},
        {"dist/Orv-README.txt", "holds the {} texts the prompts show", {labels}, labelTable},
        {"dist/Orv-README.txt", "keyed ORV_LABEL_00 to ORV_LABEL_{},", {last}, labelTable},
        {"dist/Orv-TRANSLATING.txt", "The {} texts they show", {labels}, labelTable},
        {"dist/Orv-TRANSLATING.txt",
         "Keep each key, ORV_LABEL_00 to ORV_LABEL_{}, exactly",
         {last},
         labelTable},
        {"dist/Orv-TRANSLATING.txt", "have the same English words ({} and {})", SameWords(),
         "the built-in English labels (src/config/prompt_labels.cpp)"},
        {"dist/Orv-modkit-README.txt", "keep the keys (ORV_LABEL_00 to ORV_LABEL_{})", {last}, labelTable},
        {"orv-sim check --help",
         "for each of the game's {} languages the label file",
         {languages},
         languageTable},
    };
}

std::string Text(const char* where) {
    return std::string(where) == "orv-sim check --help" ? CheckHelp() : Read(where);
}

int LineAt(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// The phrase as a pattern: its words as they stand, any blanks between them, a word or number for
// each `{}`.
std::regex Pattern(const std::string& phrase) {
    std::string pattern;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const char c = phrase[i];
        if (phrase.compare(i, 2, "{}") == 0) {
            pattern += "([A-Za-z0-9_-]+)";
            ++i;
        } else if (c == ' ') {
            pattern += "\\s+";
        } else {
            if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) pattern += '\\';
            pattern += c;
        }
    }
    return std::regex(pattern);
}

// The findings one to a line, for a failure's message.
std::string Lines(const std::vector<std::string>& found) {
    std::string out;
    for (const std::string& f : found) out += f + "\n";
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(ReadmeCounts, EveryCountInWordsIsWhatItsTableGives) {
    std::vector<std::string> wrong;
    std::map<std::string, std::string> texts;
    for (const Count& c : Counts()) {
        if (!texts.count(c.where)) texts[c.where] = Text(c.where);
        const std::string& text = texts[c.where];
        const std::regex pattern = Pattern(c.phrase);
        int found = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern); m != std::sregex_iterator();
             ++m) {
            ++found;
            for (std::size_t i = 0; i < c.says.size(); ++i) {
                const std::string said = (*m)[static_cast<int>(i) + 1].str();
                if (Lower(said) != Lower(c.says[i]))
                    wrong.push_back(std::string(c.where) + ":" + std::to_string(LineAt(text, m->position())) +
                                    ": \"" + std::regex_replace(m->str(), std::regex("\\s+"), " ") +
                                    "\" says " + said + "; " + c.table + " now gives " + c.says[i]);
            }
        }
        if (!found)
            wrong.push_back(
                std::string(c.where) + ": no longer says \"" + c.phrase +
                "\"; where it was reworded, hold the count of the new words in readme_counts_test.cpp");
    }
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

// Every run of three or more language codes in a readme is the game's languages in their order: all
// of them, or all but en-US.
TEST(ReadmeCounts, EveryListOfLanguageCodesIsTheGamesLanguagesInOrder) {
    std::vector<std::string> all(std::begin(orv::kLanguageCodes), std::end(orv::kLanguageCodes));
    const std::vector<std::string> others(all.begin() + 1, all.end());
    auto joined = [](const std::vector<std::string>& codes) {
        std::string out;
        for (const std::string& c : codes) out += (out.empty() ? "" : ", ") + c;
        return out;
    };
    // What may stand between two codes of a list: a comma, `and` or `or`, quotes, a number before a
    // code (`0 en-US, 1 fr-FR`), a file name around it (`prompts.fr-FR.gxt2`).
    const std::regex code("[a-z]{2}-[A-Z]{2}");
    const std::regex between("^(\\.gxt2)?`?[\\s,`]*(or\\s+|and\\s+)?(\\d+\\s+)?`?(prompts\\.)?$");
    std::vector<std::string> wrong;
    for (const char* file :
         {"README.md", "docs/modding.md", "docs/installing.md", "docs/labels.md", "docs/contributing.md",
          "dist/Orv-README.txt", "dist/Orv-TRANSLATING.txt", "dist/Orv-modkit-README.txt", "dist/Orv.ini"}) {
        const std::string text = Read(file);
        std::vector<std::string> run;
        std::size_t runAt = 0, end = 0;
        auto close = [&] {
            if (run.size() >= 3 && run != all && run != others)
                wrong.push_back(std::string(file) + ":" + std::to_string(LineAt(text, runAt)) + ": lists " +
                                joined(run) + "; the game's languages (src/config/languages.h) are " +
                                joined(all));
            run.clear();
        };
        for (auto m = std::sregex_iterator(text.begin(), text.end(), code); m != std::sregex_iterator();
             ++m) {
            const std::size_t at = static_cast<std::size_t>(m->position());
            if (run.empty() || !std::regex_match(text.substr(end, at - end), between)) {
                close();
                runAt = at;
            }
            run.push_back(m->str());
            end = at + static_cast<std::size_t>(m->length());
        }
        close();
    }
    EXPECT_TRUE(wrong.empty()) << Lines(wrong);
}

} // namespace
