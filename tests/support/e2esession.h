#pragma once
// Small helpers of the end-to-end tests around one session of the real
// program with the scripted server: what to print when a check fails, a
// bounded wait for a flag the script sets, and a picture of the screen.
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

// The server's failures, every frame it read, then the program's log.
inline std::string SessionState(const ScriptedServer& server, const ProgramRunner& program)
{
    std::string text = testing::PrintToString(server.Failures()) + "\n";
    for (const ScriptedServer::ClientFrame& f : server.Received())
        text += f.text + "\n";
    return text + program.Log();
}

// Waits until the flag is set or the time is up; returns the flag.
inline bool WaitForFlag(const std::atomic<bool>& flag, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!flag && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return flag;
}

// With TOLVENMARK_SCREENSHOT_DIR set, saves the whole screen under that
// folder (imagemagick's import).
inline void SaveScreenshot(const std::string& name)
{
    const char* dir = std::getenv("TOLVENMARK_SCREENSHOT_DIR");
    if (!dir)
        return;
    const std::string command = "import -window root '" + std::string(dir) + "/" + name + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "screenshot %s failed\n", name.c_str());
}
