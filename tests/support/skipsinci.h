#pragma once
// Under continuous integration (CI set in the environment, as CI services
// do) a GUI, window manager or end-to-end test that skips fails the run: there
// every tool it needs is installed, and a skip would pass without testing.
// Only the tests that skip by design are let skip: those that write pictures
// when asked for them, and the scene of the scaled table, which runs only
// within its comparison. This list is the one place that says which.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace skipsinci {

// Suite.Name of each test that skips by design.
inline const char* const kSkipByDesign[] = {
    "BitmapsTest.WritesCardSheetsWhenAsked",
    "ViewerTest.PictureForTheDocumentation",
    "TemplateTest.PicturesOfTheDialogs",
    "ScaledTableScene.WrittenForTheComparison",
};

inline bool UnderCi()
{
    const char* ci = std::getenv("CI");
    return ci && *ci && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0;
}

// After RUN_ALL_TESTS: under CI, each test that skipped and is not let skip
// is reported; the test program's exit code, failed when one was.
inline int Checked(int exitCode)
{
    if (!UnderCi())
        return exitCode;
    int refused = 0;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.should_run() || !test.result()->Skipped())
                continue;
            const std::string name = std::string(suite.name()) + "." + test.name();
            bool byDesign = false;
            for (const char* allowed : kSkipByDesign)
                byDesign = byDesign || name == allowed;
            if (byDesign)
                continue;
            std::fprintf(stderr, "skipped under CI, which fails the run: %s\n", name.c_str());
            ++refused;
        }
    }
    std::fflush(stderr);
    return refused > 0 && exitCode == 0 ? 1 : exitCode;
}

}  // namespace skipsinci
