/*
 * Fills a table of the costs between the two names' beginnings, one row per typed letter, and
 * answers its last cell.
 */
#include "text/edit_distance.h"

#include "text/letters.h"

namespace orv {

uint32_t EditDistance(const char* typed, const char* name) {
    constexpr uint32_t add = 1, swap = 1, replace = 2, drop = 3;
    std::size_t n = 0, m = 0;
    while (n < kEditNameBytes && typed[n] != '\0') ++n;
    while (m < kEditNameBytes && name[m] != '\0') ++m;
    // Three rows of the table, turned round as it goes down: a swap looks two letters back.
    uint32_t rows[3][kEditNameBytes + 1];
    // `twoUp` holds nothing yet in the first pass; the test i > 1 keeps it unread.
    uint32_t *twoUp = rows[2], *up = rows[0], *row = rows[1];
    for (std::size_t j = 0; j <= m; ++j) up[j] = static_cast<uint32_t>(j) * add;
    for (std::size_t i = 1; i <= n; ++i) {
        const char t = UpperAscii(typed[i - 1]);
        row[0] = static_cast<uint32_t>(i) * drop;
        for (std::size_t j = 1; j <= m; ++j) {
            const char c = UpperAscii(name[j - 1]);
            uint32_t best = up[j - 1] + (t == c ? 0 : replace);
            if (up[j] + drop < best) best = up[j] + drop;
            if (row[j - 1] + add < best) best = row[j - 1] + add;
            // "ba" typed for "ab" costs twoUp[0] + 1 = 1 here, where two replacements cost 4.
            if (i > 1 && j > 1 && t == UpperAscii(name[j - 2]) && UpperAscii(typed[i - 2]) == c &&
                twoUp[j - 2] + swap < best)
                best = twoUp[j - 2] + swap;
            row[j] = best;
        }
        uint32_t* oldest = twoUp;
        twoUp = up;
        up = row;
        row = oldest;
    }
    // The last row filled was turned into `up`; with nothing typed it is still the first row, m
    // adds.
    return up[m];
}

} // namespace orv
