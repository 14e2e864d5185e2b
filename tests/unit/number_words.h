// Counts as a player reads them in the readmes and the messages: "thirteen", "twentieth", "21st".
#pragma once
#include <cstddef>
#include <string>

namespace orvtest {

// 0 to 99 in words, "twenty-one" hyphenated; larger counts in digits.
inline std::string NumberWord(std::size_t n) {
    static const char* const units[] = {"zero",    "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 20) return units[n];
    if (n < 100) return std::string(tens[n / 10]) + (n % 10 ? std::string("-") + units[n % 10] : "");
    return std::to_string(n);
}

// The ordinal in words: "first", "twelfth", "twentieth", "twenty-first".
inline std::string OrdinalWord(std::size_t n) {
    std::string word = NumberWord(n);
    const std::size_t from = word.rfind('-') == std::string::npos ? 0 : word.rfind('-') + 1;
    const std::string last = word.substr(from);
    static const struct {
        const char* cardinal;
        const char* ordinal;
    } irregular[] = {{"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
                     {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
    for (const auto& w : irregular)
        if (last == w.cardinal) return word.substr(0, from) + w.ordinal;
    if (last.back() == 'y') return word.substr(0, word.size() - 1) + "ieth";
    return word + "th";
}

// The ordinal in digits: "1st", "12th", "21st".
inline std::string OrdinalDigits(std::size_t n) {
    const char* suffix = "th";
    if (n % 100 < 11 || n % 100 > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

} // namespace orvtest
