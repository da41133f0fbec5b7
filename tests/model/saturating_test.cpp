// Arithmetic on the server's numbers: exact inside the range, the nearest end
// of it outside, at the smallest and the largest int above all.
#include "model/saturating.h"

#include <gtest/gtest.h>

#include <climits>

// Runs negation, addition, subtraction and multiplication on ordinary values and at both ends of
// int, then narrows two long long values. int has one more negative value than positive ones, so
// -INT_MIN would be 2147483648, one past INT_MAX, and must give INT_MAX, while INT_MAX + INT_MIN
// is exactly -1. The results are computed as the table is built and compared in the loop after it.
TEST(Saturating, ExactInsideTheRangeAndTheNearestEndOutside)
{
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    const Case cases[] = {
        {"-5", SaturatingNegate(5), -5},
        {"-INT_MAX", SaturatingNegate(INT_MAX), -INT_MAX},
        {"-INT_MIN", SaturatingNegate(INT_MIN), INT_MAX},
        {"-0", SaturatingNegate(0), 0},
        {"3 + 4", SaturatingAdd(3, 4), 7},
        {"INT_MAX + 1", SaturatingAdd(INT_MAX, 1), INT_MAX},
        {"INT_MIN + -1", SaturatingAdd(INT_MIN, -1), INT_MIN},
        {"INT_MAX + INT_MIN", SaturatingAdd(INT_MAX, INT_MIN), -1},
        {"10000 - INT_MIN", SaturatingSubtract(10000, INT_MIN), INT_MAX},
        {"1 - INT_MIN", SaturatingSubtract(1, INT_MIN), INT_MAX},
        {"INT_MIN - 1", SaturatingSubtract(INT_MIN, 1), INT_MIN},
        {"10000 - INT_MAX", SaturatingSubtract(10000, INT_MAX), 10000 - INT_MAX},
        {"0 - INT_MIN", SaturatingSubtract(0, INT_MIN), INT_MAX},
        {"INT_MIN * -1", SaturatingMultiply(INT_MIN, -1), INT_MAX},
        {"INT_MAX * -1", SaturatingMultiply(INT_MAX, -1), -INT_MAX},
        {"INT_MAX * 2", SaturatingMultiply(INT_MAX, 2), INT_MAX},
        {"INT_MIN * 2", SaturatingMultiply(INT_MIN, 2), INT_MIN},
        {"-7 * 6", SaturatingMultiply(-7, 6), -42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.result) << c.what;
    // 2 to the power 40 lies far outside a 32-bit int on either side, so the narrowing must stop
    // at the ends instead of dropping the high bits.
    EXPECT_EQ(INT_MAX, SaturatedInt(1LL << 40));
    EXPECT_EQ(INT_MIN, SaturatedInt(-(1LL << 40)));
}
