#include "app/dip.h"

#include <gtest/gtest.h>

// At the reference resolution a size comes back as written, and the
// toolkit's -1 ("choose yourself") is never scaled into another number.
TEST(DipSize, KeepsSizesAndDefaults)
{
    const struct {
        int width, height;
    } cases[] = {{400, 300}, {-1, 22}, {100, -1}, {0, 0}};
    for (const auto& c : cases) {
        const wxSize size = DipSize(c.width, c.height);
        EXPECT_EQ(size.x, c.width);
        EXPECT_EQ(size.y, c.height);
    }
}
