/*
 * Holds the command line's help texts and prints them. The general help and each command's own
 * help go to stdout and return 0, while a usage error goes to stderr with the synopsis and returns
 * 2, so a caller can hand the result on as the exit status. The commands' texts are printf
 * templates, filled at print time with what varies: paths in the system's separators, option
 * lines, examples and the language codes from the plug-in's table. Each template's %s marks and
 * the arguments of its print function must agree in number and order.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/system.h"
#include "config/languages.h"

namespace sim::cli {

namespace {
// Kept apart from the overview because UsageError prints it alone after its message. The options
// of run and check stand here and again in kRun and kCheck, so a changed option has to be edited
// in both places.
constexpr const char* kSynopsis =
    "usage: orv-sim run SESSION [--game DIR] [--plugin-folder DIR] [--record FILE] [--log FILE] [--trace]\n"
    "                   [--svg FILE] [--asi PATH] [--clock TIME]\n"
    "       orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]\n"
    "       orv-sim names\n"
    "       orv-sim --help | --version\n";

// Goes out through fputs, not printf, so a percent sign here would be plain text. The leading
// empty line separates it from the synopsis printed just before.
constexpr const char* kOverview =
    "\n"
    "run    plays a session with the plug-in and prints what the player sees, frame by frame\n"
    "check  tells what the plug-in makes of a game folder's Orv.ini and label files\n"
    "names  lists the names a session may give\n"
    "\n"
    "orv-sim COMMAND --help tells a command's options, with an example.\n"
    "exit status: 0 all good, 1 check found something to warn about, 2 bad usage or bad input\n";

// Each command's own --help: its synopsis, what it does, its options and an example, as git's do.
constexpr const char* kRun =
    "usage: orv-sim run SESSION [--game DIR] [--plugin-folder DIR] [--record FILE] [--log FILE] [--trace]\n"
    "                   [--svg FILE] [--asi PATH] [--clock TIME]\n"
    "\n"
    "Plays SESSION, a session file, with the plug-in and prints the settings in effect with their\n"
    "warnings, then every frame in which something changed: its number and game time (a frame is\n"
    "33 ms) and what the player sees (the prompts with their labels and controls, waits and their\n"
    "ends, fades, launches, the character taken out of a scenario, sleeps and the clock, effects and\n"
    "options), and for an input that changed nothing a line saying why; then a summary with the sleep\n"
    "budget. A session line that is malformed, out of frame order or names something the plug-in does\n"
    "not know stops it before it starts, as FILE:LINE: what was expected.\n"
    "\n"
    "  --game DIR           the game folder with Orv.ini and %s (default: a scratch\n"
    "                       folder holding the shipped Orv.ini and label files, removed afterwards)\n"
    "%s"
    "  --record FILE        also write the full record of native calls there\n"
    "  --log FILE           keep the run's Orv.log there\n"
    "  --trace              print the full record instead of the timeline\n"
    "  --svg FILE           also draw the timeline as an SVG picture\n"
    "%s"
    "  --clock TIME         when the run starts, by the local clock, as YYYY-MM-DD HH:MM:SS (default:\n"
    "                       the variable ORV_SIM_CLOCK when set, else now): the time Orv.log gives; the\n"
    "                       run's clock then moves 33 ms a frame, however fast the machine plays them\n"
    "\n"
    "A session is a line a step, each event at its frame (%s, has every\n"
    "verb; orv-sim names tells the scenarios, controls and keys it may name):\n"
    "  frames 900\n"
    "  1 hour 22\n"
    "  5 scenario PROP_HUMAN_SLEEP_BED_PILLOW   # lies down in a bed: the bed menu waits 15 s first\n"
    "  465 key Y tap                            # the hotkey: the bed menu opens\n"
    "  470 press INPUT_CONTEXT_Y                # \"Sleep 2 hours\"\n"
    "\n"
    "example: %s\n";

// The codes themselves come from the table (LanguageOption); the count is a word here.
static_assert(orv::kLanguageCount == 13, "check's help says the game has thirteen languages");
// Takes four strings in this order: the fr-FR label path, the general label path, the --language
// lines and the example. The %s that stands alone on its line gets no indent or newline from the
// template, so its text must bring both, as OptionLines does.
constexpr const char* kCheck =
    "usage: orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]\n"
    "\n"
    "Reads the game folder DIR (default: here) as the game does: Orv.ini, and for each of the game's\n"
    "thirteen languages the label file it shows (%s for fr-FR, else\n"
    "%s), each with its warnings; prints the settings, the file of each language\n"
    "and the labels, each with what it does and where it shows; tells whether Orv.asi and\n"
    "ScriptHookRDR2.dll stand where the game loads them, and warns, as FILE:LINE: what is wrong, of\n"
    "what will surprise a player. Names match in any letter case, as on Windows. Outside a folder\n"
    "holding RDR2.exe, what a game folder needs is told in notes.\n"
    "\n"
    "%s"
    "  --plugin-folder DIR  the folder that holds Orv.asi, where the plug-in looks for its files after\n"
    "                       the game folder and writes Orv.log (default: the game folder)\n"
    "\n"
    "exit status: 0 all good, 1 something to warn about, 2 bad usage or bad input\n"
    "example: %s\n";

constexpr const char* kNames =
    "usage: orv-sim names\n"
    "\n"
    "Lists the names a session may give: scenarios (by what the menus do with them), controls, keys,\n"
    "clothing categories and held items, as the plug-in knows them; a session takes them in any letter\n"
    "case, and any other name as 0xHASH, its name's hash.\n"
    "\n"
    "example: %s\n";

int Print(const char* text) {
    std::fputs(text, stdout);
    return 0;
}

// A path of the help in the system's own form: lml\Orv\prompts.gxt2 on Windows.
std::string SystemPath(const char* path) {
    std::string s = path;
    // The reference lets the loop change the copy in place; where the separator is already '/',
    // the path comes back as it was.
    for (char& c : s)
        if (c == '/') c = PathSeparator();
    return s;
}

// An option's lines: its name in the first 23 columns, its words after them, wrapped within 100.
std::string OptionLines(const char* option, const std::string& words) {
    constexpr std::size_t kIndent = 23, kWidth = 100;
    std::string out = "  " + std::string(option);
    // Pads or cuts to 23 columns: "  --language CODE" is 17 characters and gets 6 spaces. An
    // option of more than 21 characters would lose its end here.
    out.resize(kIndent, ' ');
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < words.size();) {
        // find gives npos after the last space, and min turns that into the end of the text, so
        // the last word is taken too and the next start lies past the end, which stops the loop.
        const std::size_t end = std::min(words.find(' ', at), words.size());
        if (out.size() - lineStart > kIndent) { // a word stands on this line already
            // The 1 is the space before the word. With 95 columns filled, a word of 4 ends exactly
            // at 100 and stays, while one of 5 would reach 101 and wraps. A word wider than the 77
            // columns left after the indent is not split and runs over.
            if (out.size() - lineStart + 1 + (end - at) > kWidth) {
                out += '\n';
                // Taken after the newline is added, so the newline doesn't count towards the new
                // line's width.
                lineStart = out.size();
                out.append(kIndent, ' ');
            } else {
                out += ' ';
            }
        }
        out.append(words, at, end - at);
        at = end + 1;
    }
    return out + "\n";
}

// --language's lines, the codes from the plug-in's one table.
std::string LanguageOption() {
    std::string words = "the labels a player whose game speaks CODE sees (";
    // The first code gets no space, so it sits right against the opening bracket. The table's
    // first entry is also the one named as the default below.
    for (std::size_t i = 0; i < orv::kLanguageCount; ++i)
        words += std::string(i ? " " : "") + orv::kLanguageCodes[i];
    return OptionLines("--language CODE", words + "; default " + orv::kLanguageCodes[0] + ")");
}
} // namespace

int PrintUsage() {
    std::fputs(kSynopsis, stdout);
    return Print(kOverview);
}

int PrintRunUsage() {
    const RunHelp& help = RunHelpTexts();
    // Five arguments for kRun's five %s, in order. The temporary string from SystemPath lives
    // until the printf call is over, so its c_str() stays valid while it is read.
    std::printf(kRun, SystemPath("lml/Orv/prompts.gxt2").c_str(), help.pluginFolder, help.asi, help.format,
                HelpExamplesOfSystem().run);
    return 0;
}
int PrintCheckUsage() {
    std::printf(kCheck, SystemPath("lml/Orv/prompts.fr-FR.gxt2").c_str(),
                SystemPath("lml/Orv/prompts.gxt2").c_str(), LanguageOption().c_str(),
                HelpExamplesOfSystem().check);
    return 0;
}
int PrintNamesUsage() {
    std::printf(kNames, HelpExamplesOfSystem().names);
    return 0;
}

int UsageError(const char* what) {
    // Only the synopsis follows the message, and both go to stderr, which keeps them out of output
    // piped from stdout. The format adds the newline after the message, so the caller passes it
    // without one.
    std::fprintf(stderr, "orv-sim: %s\n%s", what, kSynopsis);
    return 2;
}

} // namespace sim::cli
