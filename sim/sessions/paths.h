// Paths as the sessions code takes and gives them, and why a file could not be had: UTF-8 text. A path made
// from a std::string on Windows means the ANSI code page, which cannot spell every folder name; from UTF-8 it
// can.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace sim {

inline std::filesystem::path PathOfUtf8(std::string_view utf8) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

inline std::string Utf8OfPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// The system's reason for a file's failure, from errno: "No such file or directory".
inline std::string SystemReason(int error) {
    return error ? std::generic_category().message(error) : std::string("the system gives no reason");
}

} // namespace sim
