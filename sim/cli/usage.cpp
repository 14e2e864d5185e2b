#include <cstdio>

#include "cli/commands.h"

namespace sim::cli {

namespace {
constexpr const char* kSynopsis =
    "usage: orv-sim run SESSION [--game DIR] [--plugin-folder DIR] [--record FILE] [--trace] [--svg FILE]\n"
    "                   [--asi PATH]\n"
    "       orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]\n"
    "       orv-sim names\n"
    "       orv-sim --help | --version\n";

constexpr const char* kUsage =
    "usage: orv-sim run SESSION [--game DIR] [--plugin-folder DIR] [--record FILE] [--trace] [--svg FILE]\n"
    "                   [--asi PATH]\n"
    "       orv-sim check [DIR] [--language CODE] [--plugin-folder DIR]\n"
    "       orv-sim names\n"
    "       orv-sim --help | --version\n"
    "\n"
    "run    plays SESSION (a session file, see sim/sessions/session.h) with the plug-in and prints\n"
    "       the settings in effect and their warnings, then, for every frame in which something\n"
    "       changed, its number and game time (a frame is 33 ms) and what the player sees: the\n"
    "       prompts shown with their labels and controls, waits and their ends, fades, launches, the\n"
    "       character taken out of a scenario, sleeps and the clock, effects and options, and for an\n"
    "       input that changed nothing a line saying why; then a summary with the sleep budget. A\n"
    "       session line that is malformed, out of frame order or names something the plug-in does\n"
    "       not know stops it before it starts.\n"
    "         --game DIR     the game folder with Orv.ini and lml/Orv/prompts.gxt2 (default: a scratch\n"
    "                        folder holding the shipped Orv.ini and label files, removed afterwards)\n"
    "         --plugin-folder DIR  the folder the plug-in built in counts as its own, where it\n"
    "                        looks for Orv.ini and the labels after the game folder and writes\n"
    "                        Orv.log (default: the game folder); an --asi plug-in's is its own folder\n"
    "         --record FILE  also write the full record of native calls there\n"
    "         --trace        print the full record instead of the timeline\n"
    "         --svg FILE     also draw the timeline as an SVG picture\n"
    "         --asi PATH     run that Orv.asi under Wine instead of the plug-in built in\n"
    "check  reads the game folder DIR (default: here) as the game does: Orv.ini, and for each of the\n"
    "       game's thirteen languages the label file it shows (lml/Orv/prompts.fr-FR.gxt2 for fr-FR,\n"
    "       else lml/Orv/prompts.gxt2), each with its warnings; prints the settings, the file of each\n"
    "       language and the labels, each with what it does and where it shows; tells whether Orv.asi\n"
    "       and ScriptHookRDR2.dll stand where the game loads them, and warns of what will surprise a\n"
    "       player. Names match in any letter case, as on Windows. Outside a folder holding RDR2.exe,\n"
    "       what a game folder needs is told in notes. Example: orv-sim check ~/rdr2 --language fr-FR\n"
    "         --language CODE      the labels a player whose game speaks CODE sees (en-US fr-FR\n"
    "                        de-DE it-IT es-ES pt-BR pl-PL ru-RU ko-KR zh-TW ja-JP es-MX zh-CN)\n"
    "         --plugin-folder DIR  the folder that holds Orv.asi, where the plug-in looks for its\n"
    "                        files after the game folder and writes Orv.log (default: the game folder)\n"
    "names  lists the names a session may give: scenarios (by what the menus do with them), controls,\n"
    "       keys, clothing categories and held items; any other as 0xHASH, its name's hash.\n"
    "\n"
    "Each command also takes --help.\n"
    "exit status: 0 all good, 1 check found something to warn about, 2 bad usage or bad input\n";

} // namespace

int PrintUsage() {
    std::fputs(kUsage, stdout);
    return 0;
}

int UsageError(const char* what) {
    std::fprintf(stderr, "orv-sim: %s\n%s", what, kSynopsis);
    return 2;
}

} // namespace sim::cli
