// What orv-sim's commands ask of Linux: one separator, the file's permissions, a terminal that outlives
// the program (system.h).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/system.h"

namespace sim::cli {

const RunHelp& RunHelpTexts() {
    static const RunHelp texts{
        "  --plugin-folder DIR  the folder the plug-in built in counts as its own, where it looks for\n"
        "                       Orv.ini and the labels after the game folder and writes Orv.log (default:\n"
        "                       the game folder); an --asi plug-in's is its own folder where that\n"
        "                       stands in the game folder\n",
        "  --asi PATH           run that Orv.asi under Wine instead of the plug-in built in\n",
        "docs/modding.md, \"Writing a session\""};
    return texts;
}

const HelpExamples& HelpExamplesOfSystem() {
    static const HelpExamples examples{"orv-sim run examples/bed_sleep.session --svg bed.svg",
                                       "orv-sim check ~/rdr2 --language fr-FR", "orv-sim names | grep BED"};
    return examples;
}

char PathSeparator() { return '/'; }

bool IsPathSeparator(char c) { return c == '/'; }

bool MayWrite(const std::string& path) { return access(path.c_str(), W_OK) == 0; }

void* BarReaders(const std::string& path) {
    chmod(path.c_str(), 0);
    return nullptr;
}

void LetReadersIn(void*) {} // the copy goes with its folder

bool ReplaceWhole(const std::string& path, const std::string& bytes, std::string& why) {
    const std::string fresh = path + ".orv-sim-" + std::to_string(getpid());
    errno = 0;
    std::FILE* file = std::fopen(fresh.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    if (file && std::fclose(file) != 0 && ok) ok = false, error = errno;
    if (ok && std::rename(fresh.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        why = std::strerror(error ? error : EIO);
        std::remove(fresh.c_str());
    }
    return ok;
}

void SetUpConsole() {}

// Linux hands main UTF-8 already, cut as the shell cut it.
std::vector<std::string> Utf8Arguments(int, wchar_t**, std::string&) { return {}; }

// A folder dropped on orv-sim.exe, and the window Explorer opens for it.

bool IsFolder(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

ConsoleFacts AskConsole() { return {}; } // a terminal outlives the program: never a window to keep

} // namespace sim::cli
