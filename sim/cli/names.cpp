// orv-sim names: what a session may name, from the plug-in's own tables, grouped by what the plug-in
// does with each.
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "sessions/names.h"

namespace sim::cli {

int NamesCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // The first argument ends the command, as help or as an error; index 0 is the word
        // `names`, since main passes argv + 1.
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return PrintNamesUsage();
        return UsageError(("names takes no arguments: '" + a + "'").c_str());
    }
    std::string out;
    const NameGroup* previous = nullptr;
    for (const NameGroup& g : SessionNameGroups()) {
        // Only a change of kind prints a heading, so groups of one kind must stand side by side or
        // it comes twice.
        if (!previous || previous->kind != g.kind)
            out += std::string(previous ? "\n" : "") + NameKindHeading(g.kind) + "\n";
        previous = &g;
        out += "  " + g.what + ":\n";
        std::size_t width = 0;
        for (const KnownName& k : g.names) width = std::max(width, k.name.size());
        for (const KnownName& k : g.names) {
            out += "    " + k.name;
            // Notes start two blanks past the group's longest name: if that has 9 bytes, a name of
            // 5 gets 9 - 5 + 2 = 6. Width being the maximum, the unsigned subtraction cannot wrap.
            if (!k.note.empty()) out += std::string(width - k.name.size() + 2, ' ') + k.note;
            out += "\n";
        }
    }
    out += "\nNames are taken in any letter case. Any other name goes as 0xHASH, the game's hash of it: the\n"
           "plug-in treats every scenario and control it does not know alike.\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}

} // namespace sim::cli
