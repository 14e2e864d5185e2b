#include "cli/quoted_paths.h"

#include <algorithm>

namespace sim::cli {

namespace {

// The words of a command line, blanks outside quotes between them, each '"' opening or closing a
// quote and every other letter, '\' too, as it stands; the program's name is the first.
std::vector<std::string> WordsAsTyped(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true; // "" is an empty argument
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

} // namespace

std::vector<std::string> MendQuotedPaths(const std::vector<std::string>& arguments,
                                         const std::string& commandLine, std::string& note) {
    note.clear();
    const auto cut = std::find_if(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end(),
                                  [](const std::string& a) { return a.find('"') != std::string::npos; });
    if (cut == arguments.end()) return arguments;
    const std::vector<std::string> words = WordsAsTyped(commandLine);
    std::vector<std::string> mended{arguments.front()};
    mended.insert(mended.end(), words.begin() + (words.empty() ? 0 : 1), words.end());

    note = "orv-sim: note: '" + *cut +
           "' came as one argument: a '\\' just before a closing '\"' keeps the '\"' in it; read as";
    for (std::size_t i = 1; i < mended.size(); ++i) note += " '" + mended[i] + "'";
    note += "\n";
    // What to write instead: the first folder that ends in '\', without it (a drive's root, "C:\",
    // keeps it: "C:" is another folder).
    for (std::size_t i = 1; i < mended.size(); ++i) {
        std::string folder = mended[i];
        if (folder.empty() || folder.back() != '\\') continue;
        while (!folder.empty() && folder.back() == '\\') folder.pop_back();
        if (folder.size() < 3) break;
        note += "orv-sim: note: write \"" + folder + "\", without the last '\\', and this note goes\n";
        break;
    }
    return mended;
}

} // namespace sim::cli
