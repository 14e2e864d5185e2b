// The session format is written once, in README.md's "Writing a session": its table of verbs must
// name every verb the session reader takes, and only those, each with an example line the reader
// takes as that verb's. A verb added to the reader without a row, or a row left behind by a verb
// renamed, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sessions/session.h"

namespace {

struct Row {
    int line = 0;
    std::string verb, example;
};

std::string Unquoted(std::string cell) {
    cell.erase(std::remove(cell.begin(), cell.end(), '`'), cell.end());
    const auto from = cell.find_first_not_of(' ');
    const auto to = cell.find_last_not_of(' ');
    return from == std::string::npos ? "" : cell.substr(from, to + 1 - from);
}

// The rows of the table headed `| Verb | Arguments | What it does | Example |`: its first and last
// cells (no cell holds a '|', which would split it for a Markdown reader too).
std::vector<Row> VerbRows(std::string& error) {
    std::ifstream in(ORV_SOURCE_DIR "/README.md");
    if (!in) {
        error = "README.md cannot be read";
        return {};
    }
    std::vector<Row> rows;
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
            error = "README.md:" + std::to_string(number) + ": a row of the verb table has " +
                    std::to_string(cells.size()) + " cells, not 4";
            return {};
        }
        rows.push_back({number, Unquoted(cells[0]), Unquoted(cells[3])});
    }
    if (rows.empty()) error = "README.md has no table headed | Verb | Arguments | What it does | Example |";
    return rows;
}

TEST(ReadmeVerbs, TheTableHasARowForEachVerbOfTheReaderAndNoOther) {
    std::string error;
    const std::vector<Row> rows = VerbRows(error);
    ASSERT_EQ(error, "");
    const std::vector<std::string> verbs = sim::SessionVerbs();
    std::map<std::string, int> rowOf;
    for (const Row& r : rows) {
        EXPECT_NE(std::find(verbs.begin(), verbs.end(), r.verb), verbs.end())
            << "README.md:" << r.line << ": '" << r.verb << "' is no verb the session reader takes";
        EXPECT_TRUE(rowOf.emplace(r.verb, r.line).second)
            << "README.md:" << r.line << ": a second row for '" << r.verb << "'; the first is on line "
            << rowOf[r.verb];
    }
    for (const std::string& verb : verbs)
        EXPECT_EQ(rowOf.count(verb), 1u) << "README.md: the verb table has no row for '" << verb << "'";
}

TEST(ReadmeVerbs, EachRowsExampleIsALineOfItsVerbThatTheReaderTakes) {
    std::string error;
    const std::vector<Row> rows = VerbRows(error);
    ASSERT_EQ(error, "");
    for (const Row& r : rows) {
        sim::Session session;
        std::string why;
        const bool read =
            sim::ParseSession(r.example + "\n", session, why) && sim::CheckSession(session, why);
        EXPECT_TRUE(read) << "README.md:" << r.line << ": the example '" << r.example
                          << "' is refused: " << why;
        if (!read) continue;
        ASSERT_EQ(session.events.size(), 1u) << "README.md:" << r.line << ": '" << r.example << "'";
        EXPECT_EQ(session.events[0].words[0], r.verb)
            << "README.md:" << r.line << ": the example of '" << r.verb << "' is a line of another verb";
    }
}

} // namespace
