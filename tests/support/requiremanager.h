#pragma once
// A test that needs a window manager and has none: skipped only where
// openbox is not installed (scripts/install-deps installs it); where it is
// and did not start (another manager holds the screen, it ended, it did not
// answer in time) the test fails with the reason, for a test that skips
// there would pass without testing anything.
#include "support/desktop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

// In a test, its SetUp or a function of it that returns nothing: the start
// (done before, e.g. by a test environment) and why it failed.
#define REQUIRE_WINDOW_MANAGER(started, why)                                  \
    do {                                                                      \
        if (!(started)) {                                                     \
            if (!Desktop::WindowManagerInstalled())                           \
                GTEST_SKIP() << "no openbox (scripts/install-deps)";          \
            FAIL() << "the window manager did not start: " << (why);          \
        }                                                                     \
    } while (false)

// Starts openbox on the desktop, or skips or fails the test as above.
#define START_WINDOW_MANAGER(desktop)                                                           \
    do {                                                                                        \
        std::string whyNot_;                                                                    \
        const bool started_ = (desktop).StartWindowManager(std::chrono::seconds(15), &whyNot_); \
        REQUIRE_WINDOW_MANAGER(started_, whyNot_);                                              \
    } while (false)
