#include "cli/system.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "cli/quoted_paths.h"

namespace sim::cli {

#ifdef _WIN32

const RunHelp& RunHelpTexts() {
    static const RunHelp texts{
        "  --plugin-folder DIR  the folder whose Orv.ini, labels and lml folder come with the plug-in\n"
        "                       (default: the folder of the plug-in played)\n",
        "  --asi PATH           the Orv.asi to play (default: the one beside orv-sim.exe, else the game\n"
        "                       folder's), in this process, with the substitute host orv-sim.exe carries\n",
        "Orv-modkit-README.txt, \"Playing a session\""};
    return texts;
}

const HelpExamples& HelpExamplesOfSystem() {
    static const HelpExamples examples{
        "orv-sim.exe run examples\\bed_sleep.session --svg bed.svg",
        "orv-sim.exe check \"C:\\Games\\Red Dead Redemption 2\" --language fr-FR",
        "orv-sim.exe names | find \"BED\""};
    return examples;
}

namespace {

constexpr int kWideChars = 32768; // the longest path Windows takes

std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size() + 1, L'\0');
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return wide;
}

std::string Utf8(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return std::string();
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
    utf8.pop_back(); // the NUL
    return utf8;
}

} // namespace

char PathSeparator() { return '\\'; }

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

bool MayWrite(const std::string& path) {
    const std::wstring wide = Wide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // Shared with every other program, so that one holding it counts as no refusal.
        HANDLE file =
            CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
        return file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED;
    }
    // Asked by writing there: a file of a name no one else uses, made and deleted again.
    wchar_t name[kWideChars];
    if (GetTempFileNameW(wide.c_str(), L"orv", 0, name) == 0) return false;
    DeleteFileW(name);
    return true;
}

void SetUpConsole() { SetConsoleOutputCP(CP_UTF8); }

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv, std::string& note) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
    return MendQuotedPaths(arguments, Utf8(GetCommandLineW()), note);
}

// A folder dropped on orv-sim.exe, and the window Explorer opens for it.

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

ConsoleFacts AskConsole() {
    ConsoleFacts facts;
    DWORD ids[2]; // the count is all that matters: it is returned whatever room is given
    facts.processes = GetConsoleProcessList(ids, 2);
    DWORD mode;
    facts.output = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    facts.input = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
    return facts;
}

#else

const RunHelp& RunHelpTexts() {
    static const RunHelp texts{
        "  --plugin-folder DIR  the folder the plug-in built in counts as its own, where it looks for\n"
        "                       Orv.ini and the labels after the game folder and writes Orv.log (default:\n"
        "                       the game folder); an --asi plug-in's is its own folder\n",
        "  --asi PATH           run that Orv.asi under Wine instead of the plug-in built in\n",
        "README.md, \"Writing a session\""};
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

void SetUpConsole() {}

// Linux hands main UTF-8 already, cut as the shell cut it.
std::vector<std::string> Utf8Arguments(int, wchar_t**, std::string&) { return {}; }

// A folder dropped on orv-sim.exe, and the window Explorer opens for it.

bool IsFolder(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

ConsoleFacts AskConsole() { return {}; } // a terminal outlives the program: never a window to keep

#endif

void WaitForEnter() {
    std::fputs("\nPress Enter to close this window.\n", stdout);
    std::fflush(stdout);
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) {
    }
}

} // namespace sim::cli
