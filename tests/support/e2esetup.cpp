/*
 * Prepares a run of the program against the scripted server and reports on it. The settings text
 * and the arguments go in before a run; during it the waits look again at short intervals until a
 * deadline, and the reports join the server's record with the program's log. No state is kept here
 * between calls: it all lives in the runner, the server, the environment and the files.
 */
#include "support/e2esetup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

void WriteSettingsFile(const ProgramRunner& program, const std::string& text)
{
    program.WriteSettingsFile(text);
}

void WriteTestSettings(const ProgramRunner& program, const std::string& extra)
{
    // The extra text follows directly on the [Debug] lines, so keys at its head without a section
    // line of their own land in [Debug].
    WriteSettingsFile(program, "[Hosts]\nHostsTS=127.0.0.1\n[Debug]\nMultipleInstances=1\n" + extra);
}

std::vector<std::string> LogOnArgs(const std::string& user, std::uint16_t port)
{
    return {"-log", "-C", "TS", "-u", user, "-p", "s3cret", "--port", std::to_string(port)};
}

std::vector<int> Codes(const std::vector<ScriptedServer::ClientFrame>& frames)
{
    std::vector<int> codes;
    for (const ScriptedServer::ClientFrame& f : frames)
        codes.push_back(f.code);
    return codes;
}

std::string WithHashes(const std::string& notation)
{
    // The swap must follow the conversion: a '#' written in the notation itself would become 0x07.
    std::string bytes = ScriptedServer::FromNotation(notation + "$");
    for (char& c : bytes)
        if (c == '^')
            c = '#';
    return bytes;
}

bool WaitFlag(const std::atomic<bool>& flag, std::chrono::milliseconds timeout)
{
    const auto end = PatientDeadline(timeout);
    while (!flag && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Read once more, so a flag set during the last pause still counts.
    return flag;
}

void Screenshot(const std::string& name)
{
    const char* dir = std::getenv("TOLVENMARK_SCREENSHOT_DIR");
    if (!dir)
        return;
    if (!PictureOfScreen(std::string(dir) + "/" + name))
        std::fprintf(stderr, "screenshot %s failed\n", name.c_str());
}

bool PictureOfScreen(const std::string& path)
{
    // Only when a picture is asked for, and no check rests on it: nothing
    // tells when the toolkit has painted what it has shown, so the picture
    // is taken a moment later.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string command = "import -window root '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

std::string Describe(const ScriptedServer& server, const ProgramRunner& program)
{
    std::string text = testing::PrintToString(server.Failures()) + "\n";
    for (const ScriptedServer::ClientFrame& f : server.Received())
        text += f.text + "\n";
    return text + program.Log();
}

unsigned long MainWindowOrEvidence(unsigned long found, const ProgramRunner& program, const std::string& title)
{
    // This records the failure without leaving the test: the caller still gets 0 and has to stop
    // by itself.
    if (found == 0)
        ADD_FAILURE() << "the main window \"" << title << "\" did not come within the bound\n" << program.Evidence();
    return found;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string SavedMainWindowEntry(const ProgramRunner& program)
{
    const std::string settings = ReadFile(program.ConfigDir() + "/tolvenmark/tolvenmark.conf");
    const size_t at = settings.find("ClientFrame=");
    // On a last line without a newline, npos less `at` exceeds what remains, and substr stops at
    // the end.
    return at == std::string::npos ? std::string() : settings.substr(at, settings.find('\n', at) - at);
}

std::string MainWindowEntryOf(int x, int y, int width, int height)
{
    return "ClientFrame=" + std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(width) + ";" +
           std::to_string(height) + ";0";
}
