#pragma once
// The program's debug switch ("-debug") as the features ask for it: with it
// on they write the traffic log and the extra lines a developer reads.
// The application object implements it (CoreServices), the main window once
// for the feature hosts (ClientFrameRoles); tests use FakeDebugSwitch.
class DebugSwitch {
public:
    virtual ~DebugSwitch() = default;
    virtual bool IsDebug() const = 0;
};
