#include "config/settings.h"

#include "text/letters.h"

namespace orv {

namespace {

// The words for on, then those for off. Fixed-size rows: the table costs no pointers.
constexpr char kOptionWords[6][6] = {"on", "yes", "true", "off", "no", "false"};

} // namespace

int32_t OptionWord(const char* text) {
    const std::string_view s = Trim(text);
    for (std::size_t i = 0; i < 6; ++i)
        if (SameLetters(s.data(), s.size(), kOptionWords[i])) return i < 3 ? 1 : 0;
    return -1;
}

} // namespace orv
