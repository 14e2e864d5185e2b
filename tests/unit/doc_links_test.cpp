// The README and the pages of docs/ link to each other, to files of the repository and to headings:
// each link's file must exist and each `#heading` must be a heading of its page, so that a page moved
// or a heading renamed fails here with the page and the line of every link it leaves dangling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ORV_SOURCE_DIR;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The README, then every page of docs/ in name order, each from the repository's root.
std::vector<fs::path> Pages() {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(kRoot / "docs"))
        if (entry.path().extension() == ".md") pages.push_back(fs::relative(entry.path(), kRoot));
    std::sort(pages.begin(), pages.end());
    pages.insert(pages.begin(), "README.md");
    return pages;
}

// A heading's anchor as a Markdown renderer makes it: lower case, its blanks as '-', every character
// but letters, digits, '-' and '_' dropped ("The run's clock" is #the-runs-clock).
std::string Anchor(const std::string& heading) {
    std::string out;
    for (char c : heading) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_')
            out += static_cast<char>(std::tolower(u));
        else if (c == ' ')
            out += '-';
    }
    return out;
}

std::set<std::string> Anchors(const std::string& text) {
    std::set<std::string> anchors;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto hashes = line.find_first_not_of('#');
        if (hashes == 0 || hashes == std::string::npos || line[hashes] != ' ') continue;
        anchors.insert(Anchor(line.substr(hashes + 1)));
    }
    return anchors;
}

int LineAt(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

struct Link {
    fs::path page; // where it stands, from the root
    int line;
    std::string target; // as written
};

// Every link and picture of every page: `[words](target)` and `![words](target)`, addresses of other
// sites left out.
std::vector<Link> Links() {
    std::vector<Link> links;
    const std::regex link("\\]\\(([^)\\s]+)\\)");
    for (const fs::path& page : Pages()) {
        const std::string text = Read(kRoot / page);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), link); m != std::sregex_iterator();
             ++m) {
            const std::string target = (*m)[1].str();
            if (target.rfind("http://", 0) == 0 || target.rfind("https://", 0) == 0) continue;
            links.push_back({page, LineAt(text, static_cast<std::size_t>(m->position())), target});
        }
    }
    return links;
}

TEST(DocLinks, EveryLinkFindsItsFileAndItsHeading) {
    const std::vector<Link> links = Links();
    EXPECT_FALSE(links.empty()) << "no link found in README.md or docs/";
    for (const Link& l : links) {
        const std::string where = l.page.string() + ":" + std::to_string(l.line) + ": " + l.target;
        const auto hash = l.target.find('#');
        const std::string file = l.target.substr(0, hash);
        const fs::path to = file.empty() ? l.page : (l.page.parent_path() / file).lexically_normal();
        if (!fs::exists(kRoot / to)) {
            ADD_FAILURE() << where << ": no file " << to.string() << " in the repository";
            continue;
        }
        if (hash == std::string::npos) continue;
        const std::string anchor = l.target.substr(hash + 1);
        if (!Anchors(Read(kRoot / to)).count(anchor))
            ADD_FAILURE() << where << ": " << to.string() << " has no heading whose anchor is #" << anchor;
    }
}

// Each reader finds the page meant for them from the README.
TEST(DocLinks, TheReadmeLinksEveryPageOfDocs) {
    std::set<fs::path> linked;
    for (const Link& l : Links())
        if (l.page == "README.md")
            linked.insert(fs::path(l.target.substr(0, l.target.find('#'))).lexically_normal());
    for (const fs::path& page : Pages()) {
        if (page == "README.md") continue;
        EXPECT_TRUE(linked.count(page)) << "README.md links no " << page.string() << "; add it to its list";
    }
}

} // namespace
