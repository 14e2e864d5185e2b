// Prints what the profile API's wide reads, the ones the plug-in makes, answer for each settings file of
// a list: for each key of the plug-in's settings table under [SETTINGS], GetPrivateProfileIntW (with
// the plug-in's default) and GetPrivateProfileStringW with the plug-in's 16-unit buffer and with a
// 1,024-unit one, so that a text read whole can be held beside the part the plug-in gets. Many files
// per process: a Wine start costs more than a thousand reads.
//   profile-probe-w LIST      (one Windows path a line, UTF-8)
// Output, per file: `file PATH`, then a line per key: `KEY INT "TEXT16" "TEXT1024"`, each text in
// UTF-8 with bytes outside printable ASCII, a quote and a backslash written \xNN.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "config/settings.h"

namespace {

// A key of the plug-in's settings table, wide, with the default the plug-in reads it with (the
// language's is never read as a number).
struct Key {
    wchar_t name[orv::kSettingKeyBytes];
    const char* narrow;
    INT fallback;
};

Key KeyOf(const orv::SettingRow& row) {
    Key k{{}, row.key, row.kind == orv::SettingKind::Language ? 0 : row.fallback};
    for (std::size_t i = 0; i < orv::kSettingKeyBytes; ++i)
        k.name[i] = static_cast<unsigned char>(row.key[i]);
    return k;
}

void PutText(const wchar_t* text, DWORD units) {
    static char utf8[4 * 1024 + 8];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(units), utf8, sizeof utf8 - 1,
                                          nullptr, nullptr);
    std::putchar('"');
    for (int i = 0; i < bytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::putchar(c);
        else
            std::printf("\\x%02X", c);
    }
    std::putchar('"');
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: profile-probe-w LIST\n");
        return 2;
    }
    std::FILE* list = std::fopen(argv[1], "rb");
    if (list == nullptr) {
        std::fprintf(stderr, "profile-probe-w: cannot open %s\n", argv[1]);
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    char line[4 * MAX_PATH];
    while (std::fgets(line, sizeof line, list) != nullptr) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] == '\0') continue;
        wchar_t path[MAX_PATH];
        if (MultiByteToWideChar(CP_UTF8, 0, line, -1, path, MAX_PATH) == 0) {
            std::fprintf(stderr, "profile-probe-w: %s: path too long\n", line);
            return 2;
        }
        std::printf("file %s\n", line);
        for (const orv::SettingRow& row : orv::kSettingRows) {
            const Key k = KeyOf(row);
            const UINT value = GetPrivateProfileIntW(L"SETTINGS", k.name, k.fallback, path);
            wchar_t small[16];
            const DWORD smallUnits = GetPrivateProfileStringW(L"SETTINGS", k.name, L"", small, 16, path);
            static wchar_t whole[1024];
            const DWORD wholeUnits = GetPrivateProfileStringW(L"SETTINGS", k.name, L"", whole, 1024, path);
            std::printf("%s %d ", k.narrow, static_cast<int>(value));
            PutText(small, smallUnits);
            std::putchar(' ');
            PutText(whole, wholeUnits);
            std::putchar('\n');
        }
    }
    std::fclose(list);
    return 0;
}
