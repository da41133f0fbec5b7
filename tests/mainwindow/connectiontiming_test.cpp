// The test time scale of the connection: which texts give a scale, and the
// scaled periods and clock.
#include "mainwindow/connectiontiming.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionTiming, ScaleFromText)
{
    const struct {
        const char* text;
        int scale;
    } cases[] = {{nullptr, 1}, {"", 1},     {"20", 20},  {"1", 1},    {"1000", 1000}, {"1001", 1},
                 {"0", 1},     {"-5", 1},   {"20x", 1},  {" 20", 1},  {"2.5", 1},     {"99999999999", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.scale, connectiontiming::ParseScale(c.text)) << (c.text ? c.text : "(none)");
}

class FixedClock : public Clock {
public:
    std::int64_t NowMs() const override { return now; }
    std::int64_t now = 0;
};

TEST(ConnectionTiming, ScaledClockRunsFaster)
{
    FixedClock base;
    ScaledClock scaled(20, base);
    base.now = 1000;
    const std::int64_t start = scaled.NowMs();
    base.now = 7000;  // six seconds: two minutes at scale 20
    EXPECT_EQ(120000, scaled.NowMs() - start);
}

}  // namespace
