/*
 * Lays the files carried in the program out in a fresh scratch folder, as the game folder for a
 * run without --game, and removes that folder again if one cannot be written.
 */
#include "cli/shipped_game.h"

#include <fstream>

#include "sessions/paths.h"
#include "sessions/scratch.h"

namespace sim::cli {

bool MakeShippedGame(std::filesystem::path& out, std::string& error) {
    namespace fs = std::filesystem;
    if (!MakeScratchFolder(out, error, "shipped files")) return false;
    std::error_code ec;
    for (const ShippedFile& f : ShippedFiles()) {
        const fs::path path = out / PathOfUtf8(f.path);
        fs::create_directories(path.parent_path(), ec);
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(f.bytes), static_cast<std::streamsize>(f.size));
        file.close();
        // Tested after close, so a failed flush shows as well; a folder that could not be made
        // shows here too, as the file then fails to open.
        if (!file) {
            error = Utf8OfPath(path) + ": cannot write the shipped file";
            fs::remove_all(out, ec);
            return false;
        }
    }
    return true;
}

} // namespace sim::cli
