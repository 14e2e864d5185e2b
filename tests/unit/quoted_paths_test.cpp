// A command line the Windows C runtime cut wrong at a '\' before a closing '"': read again as the
// person typed it. Each row gives the arguments as the C runtime makes them of the line (its rule:
// '\"' is a '"' inside the argument); winsim.typed_quoted_folder_backslash holds the real runtime to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/quoted_paths.h"

namespace {

using Words = std::vector<std::string>;

struct Case {
    const char* what;
    const char* line; // as typed
    Words runtime;    // as the C runtime cut it
    Words mended;     // as orv-sim reads it
    const char* note; // what it says on standard error
};

const Case kCases[] = {
    {"a folder in quotes ending in '\\', then options",
     R"(orv-sim.exe check "C:\Games\Red Dead Redemption 2\" --language fr-FR)",
     {"orv-sim.exe", "check", R"(C:\Games\Red Dead Redemption 2" --language fr-FR)"},
     {"orv-sim.exe", "check", R"(C:\Games\Red Dead Redemption 2\)", "--language", "fr-FR"},
     R"(orv-sim: note: 'C:\Games\Red Dead Redemption 2" --language fr-FR' came as one argument: a '\' just before a closing '"' keeps the '"' in it; read as 'check' 'C:\Games\Red Dead Redemption 2\' '--language' 'fr-FR'
orv-sim: note: write "C:\Games\Red Dead Redemption 2", without the last '\', and this note goes
)"},
    {"two such folders: the runtime's quotes fall out of step after the first",
     R"(orv-sim.exe run s.session --game "C:\My Games\RDR2\" --plugin-folder "C:\My Mods\Orv\")",
     {"orv-sim.exe", "run", "s.session", "--game", R"(C:\My Games\RDR2" --plugin-folder C:\My)",
      R"(Mods\Orv")"},
     {"orv-sim.exe", "run", "s.session", "--game", R"(C:\My Games\RDR2\)", "--plugin-folder",
      R"(C:\My Mods\Orv\)"},
     R"(orv-sim: note: 'C:\My Games\RDR2" --plugin-folder C:\My' came as one argument: a '\' just before a closing '"' keeps the '"' in it; read as 'run' 's.session' '--game' 'C:\My Games\RDR2\' '--plugin-folder' 'C:\My Mods\Orv\'
orv-sim: note: write "C:\My Games\RDR2", without the last '\', and this note goes
)"},
    {"a drive's root keeps its '\\' (\"D:\" is another folder): nothing to write instead",
     R"("C:\Program Files\kit\orv-sim.exe" check "D:\")",
     {R"(C:\Program Files\kit\orv-sim.exe)", "check", R"(D:")"},
     {R"(C:\Program Files\kit\orv-sim.exe)", "check", R"(D:\)"},
     R"(orv-sim: note: 'D:"' came as one argument: a '\' just before a closing '"' keeps the '"' in it; read as 'check' 'D:\'
)"},
    {"no argument holds a '\"' (a doubled '\\' before the quote): left as the runtime cut it",
     R"(orv-sim.exe check "C:\Games\Red Dead Redemption 2\\" --language fr-FR)",
     {"orv-sim.exe", "check", R"(C:\Games\Red Dead Redemption 2\)", "--language", "fr-FR"},
     {"orv-sim.exe", "check", R"(C:\Games\Red Dead Redemption 2\)", "--language", "fr-FR"},
     ""},
};

TEST(QuotedPaths, ALineCutAtABackslashBeforeAClosingQuoteIsReadAsTyped) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::string note = "left over";
        EXPECT_EQ(sim::cli::MendQuotedPaths(c.runtime, c.line, note), c.mended);
        EXPECT_EQ(note, c.note);
    }
}

} // namespace
