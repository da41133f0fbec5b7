// The start-up display-scaling decision against scripted DPI layers.
#include "app/windows_dpi.h"

#include <gtest/gtest.h>

namespace {

// Scripts the answers a DPI layer gives, so the start-up scaling decision can be tested without
// touching the real process. A test sets the public fields, hands the fake to DecideDisplayScaling
// and checks the returned struct. The table test also reads back switchAttempts, the one field the
// fake itself changes. The threshold test needs no fake.
class FakeDpiLayer : public DpiAwareness {
public:
    bool loads = true;
    int dpi = 96;
    bool knowsGdiScaled = true;
    DpiAwarenessContext processContext = DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
    bool switchSucceeds = true;
    int switchAttempts = 0;

    bool Load() override { return loads; }
    DpiAwarenessContext GetDpiAwarenessContextForProcess() override { return processContext; }
    int GetDpiFromDpiAwarenessContext(DpiAwarenessContext) override { return dpi; }
    // Only the GDI-scaled context can be unknown here; any other value counts as valid.
    bool IsValidDpiAwarenessContext(DpiAwarenessContext c) override {
        return c != DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED || knowsGdiScaled;
    }
    // Counts before answering, so a refused switch is counted too. processContext stays as
    // scripted even after a success.
    bool SetProcessDpiAwarenessContext(DpiAwarenessContext) override {
        ++switchAttempts;
        return switchSucceeds;
    }
};

TEST(DisplayScalingTest, WithoutTheFunctionsNothingIsScaled) {
    FakeDpiLayer layer;
    layer.loads = false;
    const DisplayScaling r = DecideDisplayScaling(&layer, true, true);
    EXPECT_FALSE(r.hiDPI);
    EXPECT_EQ(r.scaleFactor, 1.0f);
    EXPECT_TRUE(r.selfScaling);
    // Zero although the fake would answer 96: after a failed Load its DPI must not be reported.
    EXPECT_EQ(r.systemDpi, 0);
    EXPECT_FALSE(DecideDisplayScaling(nullptr, true, true).hiDPI);
}

TEST(DisplayScalingTest, Decisions) {
    // Rows are filled by position: inputs up to hiDPISetting, then the expected results. dpi is
    // also the expected systemDpi.
    struct Case {
        const char* what;
        int dpi;
        bool knowsGdiScaled;
        DpiAwarenessContext process;
        bool switchSucceeds;
        bool hiDPISetting;
        bool hiDPI;
        float scale;
        bool selfScaling;
        int switchAttempts;
    };
    const DpiAwarenessContext gdi = DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED;
    const DpiAwarenessContext sys = DPI_AWARENESS_CONTEXT_SYSTEM_AWARE;
    // With the GDI-scaled context known, 192 DPI and the setting on cause one switch: success
    // gives scale 2.0 without self-scaling, failure 1.0 with it. Without that context no switch is
    // tried and the setting stands.
    const Case cases[] = {
        {"high dpi, switch works", 192, true, sys, true, true, true, 2.0f, false, 1},
        {"high dpi, switch fails", 192, true, sys, false, true, false, 1.0f, true, 1},
        {"high dpi, user said no", 192, true, sys, true, false, false, 1.0f, true, 0},
        {"process already gdi-scaled", 192, true, gdi, true, false, true, 2.0f, false, 1},
        {"normal dpi clears the flag", 96, true, sys, true, true, false, 1.0f, true, 0},
        {"no gdi context: setting kept", 192, false, sys, true, true, true, 2.0f, true, 0},
        {"no gdi context, normal dpi", 96, false, sys, true, true, true, 1.0f, true, 0},
        {"134 dpi is not high", 134, false, sys, true, true, true, 1.0f, true, 0},
        {"135 dpi is high", 135, false, sys, true, true, true, 2.0f, true, 0},
    };
    for (const Case& c : cases) {
        // A new fake per row starts switchAttempts at zero again.
        FakeDpiLayer layer;
        layer.dpi = c.dpi;
        layer.knowsGdiScaled = c.knowsGdiScaled;
        layer.processContext = c.process;
        layer.switchSucceeds = c.switchSucceeds;
        const DisplayScaling r = DecideDisplayScaling(&layer, c.hiDPISetting, true);
        EXPECT_EQ(r.hiDPI, c.hiDPI) << c.what;
        EXPECT_EQ(r.scaleFactor, c.scale) << c.what;
        EXPECT_EQ(r.selfScaling, c.selfScaling) << c.what;
        EXPECT_EQ(r.systemDpi, c.dpi) << c.what;
        EXPECT_EQ(layer.switchAttempts, c.switchAttempts) << c.what;
    }
}

// 134 and 135 pin the threshold from both sides.
TEST(DisplayScalingTest, HighDpiThreshold) {
    EXPECT_FALSE(IsHighDpi(96));
    EXPECT_FALSE(IsHighDpi(120));
    EXPECT_FALSE(IsHighDpi(134));
    EXPECT_TRUE(IsHighDpi(135));
    EXPECT_TRUE(IsHighDpi(192));
}

}  // namespace
