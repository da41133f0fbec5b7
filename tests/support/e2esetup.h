#pragma once
// What every end-to-end test prepares around the real program: its settings
// file (the scripted server's club on 127.0.0.1, several instances allowed),
// the command line that logs a user on at the scripted server's port, and the
// small waits and reports the tests share.
#include "support/gtkcomplaints.h"
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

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

// The bound of a wait for the program: several times longer in the build
// with the sanitizers, where the program starts and runs several times
// slower. A wait still ends at its event; only a failing test waits it out.
std::chrono::milliseconds Patience(std::chrono::milliseconds bound);

// The root window saved under $TOLVENMARK_SCREENSHOT_DIR when it is set.
void Screenshot(const std::string& name);
// The root window saved into the file (a picture for the documentation);
// true when saved.
bool PictureOfScreen(const std::string& path);

// The server's failures, what it received and the program's log: what a
// failed wait reports.
std::string Describe(const ScriptedServer& server, const ProgramRunner& program);
