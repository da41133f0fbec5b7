// Test main for end-to-end tests (the real program on a display of the
// test's own): every GoogleTest case, a skip under CI failing the run.
#include "support/skipsinci.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return skipsinci::Checked(RUN_ALL_TESTS());
}
