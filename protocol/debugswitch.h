#pragma once
// The program's debug switch ("-debug") as the features ask for it: with it
// on they write the traffic log and the extra lines a developer reads, and
// the debug printer that takes those lines.
// The application object implements it (CoreServices), the main window once
// for the feature hosts (ClientFrameRoles); tests use FakeDebugSwitch.
#include <string>

class DebugSwitch {
public:
    virtual ~DebugSwitch() = default;
    virtual bool IsDebug() const = 0;
    // One line for the debug printer (written only in debug or log mode).
    virtual void Print(const std::string& line) = 0;
};
