#pragma once
// Arithmetic on numbers the server sends (scores, percentages, IMPs,
// counts): any int may arrive, the smallest and the largest included. These
// helpers give the exact result where it fits in an int and the nearest end
// of the range where it does not, so that negating, adding, subtracting or
// multiplying such a number is never undefined.
#include <climits>

constexpr int SaturatedInt(long long value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// -value; the smallest int gives the largest.
constexpr int SaturatingNegate(int value)
{
    return SaturatedInt(-static_cast<long long>(value));
}

constexpr int SaturatingAdd(int a, int b)
{
    return SaturatedInt(static_cast<long long>(a) + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return SaturatedInt(static_cast<long long>(a) - b);
}

constexpr int SaturatingMultiply(int a, int b)
{
    return SaturatedInt(static_cast<long long>(a) * b);
}
