#pragma once
// The sort text of a tournament table derived from its host, so that the
// table list sorts "table 9" before "table 10": the host up to the number
// that ends it, then that number as "T%06ld". The number starts at the first
// position from which the rest of the host is all digits and still fits a
// long; a host that does not end in a digit gives an empty text.
//
// The host comes from the server and may be huge: the text is found in one
// pass from the end, reading each character a bounded number of times
// (never a scan from every position to the end). The template takes any text
// with size(), operator[] and substr(pos, count) -> std::string, so that the
// work can be counted.
#include <cstddef>
#include <limits>
#include <string>

template <class Text>
std::string TournamentSortTextOf(const Text& host)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t size = host.size();
    std::size_t digits = size;  // where the digits that end the host begin
    while (digits > 0 && isDigit(host[digits - 1]))
        --digits;
    if (digits == size)
        return std::string();

    // From each position p on the number only gets smaller, so the first p
    // whose number fits is the answer. Leading zeros do not change the
    // number: `significant` is the first digit other than '0' at or after p,
    // and only its digits (at most those of the largest long) are read.
    constexpr long largest = std::numeric_limits<long>::max();
    constexpr std::size_t largestDigits = std::numeric_limits<long>::digits10 + 1;
    std::size_t significant = digits;
    std::size_t refused = size + 1;  // the start of a number read and found too large
    for (std::size_t p = digits; p < size; ++p) {
        if (significant < p)
            significant = p;
        while (significant < size && host[significant] == '0')
            ++significant;
        if (size - significant > largestDigits || significant == refused)
            continue;
        long n = 0;
        bool fits = true;
        for (std::size_t i = significant; i < size && fits; ++i) {
            const long digit = host[i] - '0';
            fits = n <= (largest - digit) / 10;
            if (fits)
                n = n * 10 + digit;
        }
        if (!fits) {
            refused = significant;
            continue;
        }
        std::string number = std::to_string(n);
        if (number.size() < 6)
            number.insert(0, 6 - number.size(), '0');
        return host.substr(0, p) + "T" + number;
    }
    return std::string();
}

inline std::string TournamentSortText(const std::string& host) { return TournamentSortTextOf(host); }
