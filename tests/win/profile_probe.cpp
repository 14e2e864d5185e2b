// Prints what GetPrivateProfileIntA and GetPrivateProfileStringA (64-byte buffer, "" as the default)
// answer for each case of a case table, one `<name> <value> "<text>"` line each; a byte of the text
// outside printable ASCII, a quote and a backslash are written \xNN.
// Table lines: name|fixture|section|key|fallback; '#' starts a comment line. Fixture paths are relative
// to the current directory and written with '/', as the Linux twin of this program reads them.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Splits `line` in place at '|' into exactly five fields.
bool SplitCase(char* line, char* fields[5]) {
    int n = 0;
    fields[n++] = line;
    for (char* p = line; *p != '\0'; ++p) {
        if (*p != '|') continue;
        if (n == 5) return false;
        *p = '\0';
        fields[n++] = p + 1;
    }
    return n == 5;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile-probe <case-table>\n");
        return 2;
    }
    std::FILE* table = std::fopen(argv[1], "rb");
    if (table == nullptr) {
        std::fprintf(stderr, "profile-probe: cannot open %s\n", argv[1]);
        return 2;
    }
    // LF line ends, so the output compares byte for byte with the Linux twin's.
    _setmode(_fileno(stdout), _O_BINARY);
    char line[4096];
    int lineNo = 0;
    while (std::fgets(line, sizeof line, table) != nullptr) {
        ++lineNo;
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] == '\0' || line[0] == '#') continue;
        char* f[5];
        if (!SplitCase(line, f)) {
            std::fprintf(stderr, "profile-probe: %s:%d: expected name|fixture|section|key|fallback\n",
                         argv[1], lineNo);
            return 2;
        }
        // The plug-in names its file ".\Orv.ini"; name fixtures the same way.
        char path[MAX_PATH];
        std::snprintf(path, sizeof path, ".\\%s", f[1]);
        for (char* p = path; *p != '\0'; ++p) {
            if (*p == '/') *p = '\\';
        }
        const UINT value =
            GetPrivateProfileIntA(f[2], f[3], static_cast<INT>(std::strtol(f[4], nullptr, 10)), path);
        char text[64];
        GetPrivateProfileStringA(f[2], f[3], "", text, sizeof text, path);
        std::printf("%s %d \"", f[0], static_cast<int>(value));
        for (const char* p = text; *p != '\0'; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
                std::putchar(c);
            else
                std::printf("\\x%02X", c);
        }
        std::printf("\"\n");
    }
    std::fclose(table);
    return 0;
}
