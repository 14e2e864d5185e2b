// The session format is written twice, for two readers: in docs/modding.md's "Writing a session" and in
// the modder's kit readme (dist/Orv-modkit-README.txt, "Playing a session", to which orv-sim.exe run
// --help points). Each names every verb the session reader takes, and only those, each with an example
// line the reader takes as that verb's. A verb added to the reader without a row in either, or a row
// left behind by a verb renamed, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sessions/session.h"

namespace {

struct Row {
    int line = 0;
    std::string verb, example; // verb: empty for a line that is no event (frames, seed, ini)
};

struct Doc {
    std::string name; // as the messages name it
    std::vector<Row> rows;
    std::string error;
};

std::string Trimmed(const std::string& s) {
    const auto from = s.find_first_not_of(' ');
    const auto to = s.find_last_not_of(' ');
    return from == std::string::npos ? "" : s.substr(from, to + 1 - from);
}

std::string Unquoted(std::string cell) {
    cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
    return Trimmed(cell);
}

// The modder's guide, docs/modding.md: the rows of the table headed `| Verb | Arguments | What it does |
// Example |`, by their first and last cells (no cell holds a '|', which would split it for a Markdown reader
// too).
Doc ReadmeTable() {
    Doc doc{"docs/modding.md", {}, ""};
    std::ifstream in(ORV_SOURCE_DIR "/docs/modding.md");
    if (!in) {
        doc.error = "docs/modding.md cannot be read";
        return doc;
    }
    bool inTable = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("| Verb | Arguments | What it does | Example |", 0) == 0) {
            inTable = true;
            std::getline(in, line); // |---|---|...
            ++number;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line[0] != '|') break;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');) cells.push_back(cell);
        if (cells.size() != 4) {
            doc.error = "docs/modding.md:" + std::to_string(number) + ": a row of the verb table has " +
                        std::to_string(cells.size()) + " cells, not 4";
            return doc;
        }
        doc.rows.push_back({number, Unquoted(cells[0]), Unquoted(cells[3])});
    }
    if (doc.rows.empty())
        doc.error = "docs/modding.md has no table headed | Verb | Arguments | What it does | Example |";
    return doc;
}

// The kit readme, plain text: the block below the paragraph that ends "Every line a session may hold,
// with an example of each:". A row is a line indented by four spaces, the example up to the first
// two spaces in a row, then what it does, which goes on in lines indented further; the block ends at a
// blank line. An event's verb is its second word.
Doc KitBlock() {
    const std::string name = "dist/Orv-modkit-README.txt";
    Doc doc{name, {}, ""};
    std::ifstream in(ORV_SOURCE_DIR "/dist/Orv-modkit-README.txt");
    if (!in) {
        doc.error = name + " cannot be read";
        return doc;
    }
    const std::string heading = "Every line a session may hold, with an example of each:";
    std::string paragraph; // the lines of the paragraph so far, joined, for a heading wrapped in two
    bool below = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!below) {
            paragraph = line.empty() ? "" : paragraph + (paragraph.empty() ? "" : " ") + line;
            below = paragraph.find(heading) != std::string::npos;
            continue;
        }
        if (line.empty()) {
            if (doc.rows.empty()) continue; // the blank line above the block
            break;
        }
        const auto at = line.find_first_not_of(' ');
        if (at > 4 && !doc.rows.empty()) continue; // what the row above does, going on
        const auto gap = line.find("  ", 4);
        if (at != 4 || gap == std::string::npos || Trimmed(line.substr(gap)).empty()) {
            doc.error = name + ":" + std::to_string(number) +
                        ": not a row of the block of session lines (four spaces, the example, two or more "
                        "spaces, what it does)";
            return doc;
        }
        Row row{number, "", line.substr(4, gap - 4)};
        std::istringstream words(row.example);
        std::string frame, verb;
        words >> frame >> verb;
        if (!frame.empty() &&
            std::all_of(frame.begin(), frame.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            row.verb = verb;
        doc.rows.push_back(row);
    }
    if (doc.rows.empty()) doc.error = name + " has no block of session lines below \"" + heading + "\"";
    return doc;
}

std::vector<Doc> Docs() { return {ReadmeTable(), KitBlock()}; }

TEST(ReadmeVerbs, TheTableHasARowForEachVerbOfTheReaderAndNoOther) {
    const std::vector<std::string> verbs = sim::SessionVerbs();
    for (const Doc& doc : Docs()) {
        ASSERT_EQ(doc.error, "");
        std::map<std::string, int> rowOf;
        for (const Row& r : doc.rows) {
            if (r.verb.empty()) continue;
            EXPECT_NE(std::find(verbs.begin(), verbs.end(), r.verb), verbs.end())
                << doc.name << ":" << r.line << ": '" << r.verb << "' is no verb the session reader takes";
            EXPECT_TRUE(rowOf.emplace(r.verb, r.line).second)
                << doc.name << ":" << r.line << ": a second row for '" << r.verb << "'; the first is on line "
                << rowOf[r.verb];
        }
        for (const std::string& verb : verbs)
            EXPECT_EQ(rowOf.count(verb), 1u) << doc.name << ": no row for the verb '" << verb << "'";
    }
}

TEST(ReadmeVerbs, EachRowsExampleIsALineOfItsVerbThatTheReaderTakes) {
    for (const Doc& doc : Docs()) {
        ASSERT_EQ(doc.error, "");
        for (const Row& r : doc.rows) {
            sim::Session session;
            std::string why;
            const bool read =
                sim::ParseSession(r.example + "\n", session, why) && sim::CheckSession(session, why);
            EXPECT_TRUE(read) << doc.name << ":" << r.line << ": the example '" << r.example
                              << "' is refused: " << why;
            if (!read || r.verb.empty()) continue;
            ASSERT_EQ(session.events.size(), 1u) << doc.name << ":" << r.line << ": '" << r.example << "'";
            EXPECT_EQ(session.events[0].words[0], r.verb) << doc.name << ":" << r.line << ": the example of '"
                                                          << r.verb << "' is a line of another verb";
        }
    }
}

} // namespace
