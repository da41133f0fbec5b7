/*
 * Turns a server's date text into checked numbers and back into one fixed form. Parse walks the
 * text once with a single position that ReadNumber moves forward, decides the field order from the
 * digit counts, then reads the optional time and checks the ranges. Each failure returns an
 * untouched, invalid value, so callers need to test only the valid flag.
 */
#include "model/tournamentdatetime.h"

#include <cctype>
#include <cstdio>

namespace {

// Reads 1 to maxDigits decimal digits at pos.
bool ReadNumber(const std::string& text, std::size_t& pos, int maxDigits, int& value, int& digits)
{
    // At most maxDigits digits are taken, and a longer number leaves its rest at pos for the
    // caller to reject. With the limits of 2 and 4 used here the value cannot overflow.
    value = 0;
    digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && digits < maxDigits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

bool LeapYear(int year)
{
    // 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, since it indexes the table.
    return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

ServerDateTime ServerDateTime::Parse(const std::string& raw)
{
    ServerDateTime result;
    std::size_t begin = raw.find_first_not_of(" \t");
    std::size_t end = raw.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return result;
    const std::string text = raw.substr(begin, end - begin + 1);

    std::size_t pos = 0;
    int a = 0, b = 0, c = 0, da = 0, db = 0, dc = 0;
    if (!ReadNumber(text, pos, 4, a, da) || pos >= text.size())
        return result;
    const char sep = text[pos];
    if (sep != '-' && sep != '/' && sep != '.')
        return result;
    ++pos;
    if (!ReadNumber(text, pos, 2, b, db) || pos >= text.size() || text[pos] != sep)
        return result;
    ++pos;
    if (!ReadNumber(text, pos, 4, c, dc))
        return result;

    // Fields are collected in dt while result stays at its defaults, so a late failure never hands
    // out half a date.
    ServerDateTime dt;
    // The four-digit number is the year: "2024-03-05" has da 4 and dc 2, "05.03.2024" has da 2 and
    // dc 4. Dots are accepted only with the day first, and two-digit years fit neither branch.
    if (da == 4 && sep != '.' && dc <= 2) {
        dt.year = a; dt.month = b; dt.day = c;
    } else if (dc == 4 && da <= 2) {
        dt.day = a; dt.month = b; dt.year = c;
    } else {
        return result;
    }

    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T')
            return result;
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T'))
            ++pos;
        int h = 0, m = 0, s = 0, dh = 0, dm = 0, ds = 0;
        if (!ReadNumber(text, pos, 2, h, dh) || pos >= text.size() || text[pos] != ':')
            return result;
        ++pos;
        // The hour may have one digit, but minutes and seconds need two: "9:05" passes and "9:5"
        // does not.
        if (!ReadNumber(text, pos, 2, m, dm) || dm != 2)
            return result;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, 2, s, ds) || ds != 2)
                return result;
        }
        if (pos != text.size())
            return result;
        if (h > 23 || m > 59 || s > 59)
            return result;
        dt.hour = h; dt.minute = m; dt.second = s;
    }
    // The month is tested before DaysInMonth is called, and the order of the conditions keeps its
    // table index in range.
    if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > DaysInMonth(dt.year, dt.month))
        return result;
    dt.valid = true;
    return dt;
}

std::string ServerDateTime::ToString() const
{
    if (!valid)
        return std::string();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

bool ServerDateTime::operator==(const ServerDateTime& o) const
{
    if (valid != o.valid)
        return false;
    // Two invalid values are equal whatever their other fields contain.
    if (!valid)
        return true;
    return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
           second == o.second;
}
