// orv-differential: makes the generated files and holds the readers' outputs against them.
//   orv-differential gen DIR SEED SETTINGS LABELS   the files, a game folder each (DIR/ID/), and DIR/ID.meant
//   orv-differential known DIR                      one known-good file per family, the same way
//   orv-differential compare DIR                    the files per family and the findings per kind
// tests/differential/run.sh runs the readers between the two.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "differential.h"

namespace fs = std::filesystem;
using namespace orv::diff;

namespace {

// Writes generated cases to a folder for the readers to run on, and afterwards gathers the
// readers' outputs, passes each case to Compare and prints a summary. The two halves share only
// the folder: cases.txt lists the ids in order, ID.meant holds what each case meant, and outputs
// lie beside them under the same id. A file that cannot be opened reads as an empty string, so a
// missing output reaches Compare as empty text. The exit status is 0 for no findings, 1 for some
// and 2 for a failed run or wrong usage.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Write(const fs::path& p, const std::string& bytes) {
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, the stream fails to open
    // and the result is false.
    fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

int WriteCases(const fs::path& dir, const std::vector<Case>& cases) {
    std::error_code ec;
    // Everything in the folder goes, earlier outputs of the readers too, so that no stale file is
    // held against a new case. The path given must hold nothing else of worth.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    std::string list;
    for (const Case& c : cases) {
        for (const auto& [path, bytes] : c.files)
            if (!Write(dir / c.id / path, bytes))
                return std::fprintf(stderr, "cannot write %s\n", (dir / c.id / path).c_str()), 2;
        Write(dir / (c.id + ".meant"), WriteMeant(c));
        list += c.id + " " + (c.labels ? "labels" : "settings") + "\n";
    }
    Write(dir / "cases.txt", list);
    return 0;
}

int CompareAll(const fs::path& dirIn) {
    // Made absolute because the roots built from it are matched as plain prefixes of the paths in
    // the readers' output.
    const fs::path dir = fs::absolute(dirIn).lexically_normal();
    // Wine shows the Unix root as drive Z:, so /tmp/d becomes Z:\tmp\d.
    std::string z = "Z:" + dir.string();
    for (char& ch : z)
        if (ch == '/') ch = '\\';
    // The probe's answers, file by file.
    std::map<std::string, std::string> probe;
    {
        std::istringstream in(Read(dir / "probe.txt"));
        std::string line, current;
        while (std::getline(in, line)) {
            if (line.rfind("file ", 0) == 0) {
                const std::string path = line.substr(5);
                // The id is the folder just above the file: "Z:\tmp\d\s00042\Orv.ini" gives
                // s00042, the part between the last two backslashes.
                const std::size_t end = path.rfind('\\');
                const std::size_t start = path.rfind('\\', end - 1);
                current = path.substr(start + 1, end - start - 1);
            }
            // The "file" line is kept with the answers below it, which is why Compare passes over
            // it.
            probe[current] += line + "\n";
        }
    }
    std::istringstream list(Read(dir / "cases.txt"));
    std::string id, kind;
    std::map<std::string, std::map<std::string, int>> perFamily; // kind -> family -> files
    // The tally of one shape under one kind of finding, with the example from its smallest file;
    // `size` is that file's byte count.
    struct Seen {
        int count = 0;
        std::string example, detail, family;
        std::size_t size = 0;
    };
    std::map<std::string, std::map<std::string, Seen>> perKind; // kind -> family/shape -> seen
    int cases = 0, withFindings = 0;
    while (list >> id >> kind) {
        Case c;
        if (!ReadMeant(Read(dir / (id + ".meant")), c)) {
            std::fprintf(stderr, "%s: unreadable\n", id.c_str());
            return 2;
        }
        ++cases;
        ++perFamily[kind][c.family];
        Outputs o;
        // Label cases have no probe lines and get an empty string.
        o.probe = probe[id];
        o.log = Read(dir / id / "Orv.log");
        o.record = Read(dir / (id + ".rec"));
        o.linuxOut = Read(dir / (id + ".lout"));
        o.linuxErr = Read(dir / (id + ".lerr"));
        o.winOut = Read(dir / (id + ".wout"));
        o.winErr = Read(dir / (id + ".werr"));
        o.linuxRoot = (dir / id).string() + "/";
        o.winRoot = z + "\\" + id + "\\";
        const std::vector<Finding> found = Compare(c, o);
        if (!found.empty()) ++withFindings;
        std::set<std::string> kinds;
        const std::string bytes = Read(dir / id / c.file);
        for (const Finding& f : found) {
            // One file may give many findings of a kind. Only the first counts, so the totals are
            // files and not findings.
            if (!kinds.insert(f.kind).second) continue; // once per file and kind
            Seen& s = perKind[f.kind][c.family + " / " + c.shape];
            ++s.count;
            // The smallest file is the easiest to reproduce by hand, so it replaces a larger
            // example; on equal sizes the earlier case stays.
            if (s.example.empty() || bytes.size() < s.size) {
                s.size = bytes.size();
                // A shell command that writes the file again, with the case's id as a trailing
                // comment.
                s.example = PrintfOf(bytes) + " > " + c.file + "   # " + id;
                s.detail = f.detail;
            }
        }
    }
    for (const auto& [k, families] : perFamily) {
        int total = 0;
        for (const auto& [fam, n] : families) total += n;
        std::printf("%s files: %d\n", k.c_str(), total);
        for (const auto& [fam, n] : families) std::printf("  %-16s %d\n", fam.c_str(), n);
    }
    std::printf("findings: %d of %d files\n", withFindings, cases);
    for (const auto& [k, shapes] : perKind) {
        int total = 0;
        for (const auto& [s, seen] : shapes) total += seen.count;
        std::printf("\n%s: %d files\n", k.c_str(), total);
        for (const auto& [s, seen] : shapes) {
            std::printf("  %s: %d\n    %s\n    %s\n", s.c_str(), seen.count, seen.detail.c_str(),
                        seen.example.c_str());
        }
    }
    // Any finding makes the status 1, so a calling script can tell disagreement from a run that
    // broke, which gives 2.
    return withFindings > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    // Each command takes an exact number of arguments; any other count falls through to the usage
    // text.
    if (cmd == "gen" && argc == 6)
        return WriteCases(
            argv[2], Generate(std::strtoull(argv[3], nullptr, 10), std::atoi(argv[4]), std::atoi(argv[5])));
    if (cmd == "known" && argc == 3) return WriteCases(argv[2], KnownGood());
    if (cmd == "compare" && argc == 3) return CompareAll(argv[2]);
    std::fprintf(stderr, "usage: orv-differential gen DIR SEED SETTINGS LABELS | known DIR | compare DIR\n");
    return 2;
}
