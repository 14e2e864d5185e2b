// What orv-sim.exe's commands ask of Windows: the wide-character file API under UTF-8 paths, the
// console and the command line as Windows hands them (system.h).
#include <string>

#include <windows.h>

#include "cli/quoted_paths.h"
#include "cli/system.h"

namespace sim::cli {

const RunHelp& RunHelpTexts() {
    static const RunHelp texts{
        "  --plugin-folder DIR  the folder whose Orv.ini, labels and lml folder come with the plug-in\n"
        "                       (default: the game folder, or the plug-in's own where it stands there)\n",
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

// UTF-8 text never needs more UTF-16 units than it has bytes, so size + 1 leaves room for the NUL.
// The count returned includes that NUL and is cut by one: "Orv" gives 4, then a length of 3. A
// failed conversion gives 0 and so an empty string.
std::wstring Wide(const std::string& utf8) {
    std::wstring wide(utf8.size() + 1, L'\0');
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return wide;
}

std::string Utf8(const wchar_t* wide) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // A count of 1 is the NUL alone and 0 a failure; both come back as an empty string.
    if (n <= 1) return std::string();
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), n, nullptr, nullptr);
    utf8.pop_back(); // the NUL
    return utf8;
}

} // namespace

char PathSeparator() { return '\\'; }

bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// Finds out by trying, since the attributes don't show what access rights refuse. The path must
// exist already: a missing one answers false.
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
        // Only a denied access means no; a sharing violation, say, still counts as writable.
        return file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_ACCESS_DENIED;
    }
    // Asked by writing there: a file of a name no one else uses, made and deleted again.
    wchar_t name[kWideChars];
    // With 0 for the number Windows creates the file itself to claim the name, hence the delete
    // that follows.
    if (GetTempFileNameW(wide.c_str(), L"orv", 0, name) == 0) return false;
    DeleteFileW(name);
    return true;
}

void* BarReaders(const std::string& path) {
    // Share mode 0 makes other attempts to open the file for reading or writing fail until this
    // handle is closed. The backup flag lets a folder be opened too.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Failure becomes null, so LetReadersIn can take whatever came back with a plain null test.
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

void LetReadersIn(void* bar) {
    if (bar) CloseHandle(bar);
}

namespace {

std::string WindowsReason(DWORD error) {
    wchar_t text[512];
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                                   0, text, 512, nullptr);
    std::string why = n ? Utf8(text) : "Windows error " + std::to_string(error);
    while (!why.empty() && (why.back() == '\n' || why.back() == '\r' || why.back() == '.')) why.pop_back();
    return why;
}

} // namespace

// Writes a new file beside the target and moves it over the old one, so a failed write leaves the
// old contents in place. In the same folder the move is a rename on one volume; the process id
// keeps two running copies from sharing a name.
bool ReplaceWhole(const std::string& path, const std::string& bytes, std::string& why) {
    const std::wstring target = Wide(path);
    const std::wstring fresh = target + L".orv-sim-" + std::to_wstring(GetCurrentProcessId());
    HANDLE file =
        CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = WindowsReason(GetLastError());
        return false;
    }
    DWORD written = 0;
    const bool whole = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                       written == bytes.size();
    // Taken before CloseHandle, which may change the last error.
    const DWORD error = whole ? 0 : GetLastError();
    CloseHandle(file);
    if (!whole ||
        !MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // Three cases: the move failed, the write failed with an error, or the write came up short
        // with none, which is told as a full disk.
        why = WindowsReason(whole ? GetLastError() : error ? error : ERROR_DISK_FULL);
        DeleteFileW(fresh.c_str());
        return false;
    }
    return true;
}

void SetUpConsole() { SetConsoleOutputCP(CP_UTF8); }

std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv, std::string& note) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
    // The raw command line goes along because argv has already lost its quotes.
    return MendQuotedPaths(arguments, Utf8(GetCommandLineW()), note);
}

// A folder dropped on orv-sim.exe, and the window Explorer opens for it.

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the folder bit among them, so a missing path must
    // be ruled out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

ConsoleFacts AskConsole() {
    ConsoleFacts facts;
    DWORD ids[2]; // the count is all that matters: it is returned whatever room is given
    facts.processes = GetConsoleProcessList(ids, 2);
    DWORD mode;
    // GetConsoleMode fails on a file or a pipe, so success means the stream really is a console.
    facts.output = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
    facts.input = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
    return facts;
}

} // namespace sim::cli
