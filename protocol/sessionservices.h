#pragma once
// The reactions to the log-on and the session: the log-on outcome, the
// server's configuration and version, the log-out and the update notice.
// The main window owns the log-on and implements it; tests use a recording
// fake.
#include <string>

class ActivityProcess;

class SessionServices {
public:
    virtual ~SessionServices() = default;

    virtual void LoginSucces(int result) = 0;
    virtual void LoginFailed(int result, const std::string& text) = 0;
    virtual void ActivityReconnectFinished() = 0;
    virtual void Config(const ActivityProcess& activity) = 0;
    virtual void ServerVersion() = 0;
    virtual void OnLogout() = 0;
    virtual void InstallUpdate(const std::string& notice, bool required) = 0;
};
