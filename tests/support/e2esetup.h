#pragma once
// What every end-to-end test prepares around the real program: its settings
// file (the scripted server's club on 127.0.0.1, several instances allowed),
// the command line that logs a user on at the scripted server's port, and the
// small waits and reports the tests share.
#include "support/gtkcomplaints.h"
#include "support/patience.h"
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// The whole file ("" where it cannot be read).
std::string ReadFile(const std::string& path);

// The main window's entry "ClientFrame=x;y;width;height;flags" as the
// program's settings file holds it ("" where it holds none), and as a
// test writes one for a window at that place, not maximised.
std::string SavedMainWindowEntry(const ProgramRunner& program);
std::string MainWindowEntryOf(int x, int y, int width, int height);

// Writes the program's settings file with exactly this text.
void WriteSettingsFile(const ProgramRunner& program, const std::string& text);
// The settings of a test against the scripted server ([Hosts] HostsTS on
// 127.0.0.1, [Debug] MultipleInstances), then the extra lines as they stand
// (a [Preferences] section, window sizes).
void WriteTestSettings(const ProgramRunner& program, const std::string& extra);

// Logs `user` on with the password "s3cret" at the scripted server's port,
// with the log on standard error.
std::vector<std::string> LogOnArgs(const std::string& user, std::uint16_t port);

// The command codes of the frames, in order.
std::vector<int> Codes(const std::vector<ScriptedServer::ClientFrame>& frames);

// The bytes of a server frame whose texts hold '#' (the notation's 0x07),
// written as '^'.
std::string WithHashes(const std::string& notation);

// Waits until the flag is set (the server thread sets it).
bool WaitFlag(const std::atomic<bool>& flag, std::chrono::milliseconds timeout);

// Waits until the desktop shows what the condition asks, looking again
// after each short pause; false when it did not within the bound.
template <typename Condition>
bool ShownWithin(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto end = PatientDeadline(timeout);
    while (std::chrono::steady_clock::now() < end) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// The program's main window as a wait for it found it (`found`; 0 when it
// did not come within the bound), and on that time-out a failure of the
// test that holds the program's evidence (ProgramRunner::Evidence: its
// log and where each of its threads waits), taken while it still runs.
unsigned long MainWindowOrEvidence(unsigned long found, const ProgramRunner& program, const std::string& title);

// The root window saved under $TOLVENMARK_SCREENSHOT_DIR when it is set.
void Screenshot(const std::string& name);
// The root window saved into the file (a picture for the documentation);
// true when saved.
bool PictureOfScreen(const std::string& path);

// The server's failures, what it received and the program's log: what a
// failed wait reports.
std::string Describe(const ScriptedServer& server, const ProgramRunner& program);
