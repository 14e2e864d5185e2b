// The game folder a player gets from the package, built into orv-sim: Orv.ini and the label files of
// dist/, so that `run` without --game plays the shipped files from any current folder.
#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace sim::cli {

struct ShippedFile {
    const char* path; // in the game folder: "Orv.ini", "lml/Orv/prompts.gxt2", ...
    const unsigned char* bytes;
    std::size_t size;
};

// Every shipped file, Orv.ini first (written at build time from dist/).
std::span<const ShippedFile> ShippedFiles();

// A fresh scratch folder under the temporary directory holding the shipped files; false with a
// message, and nothing left behind, when it cannot be made.
bool MakeShippedGame(std::filesystem::path& out, std::string& error);

} // namespace sim::cli
