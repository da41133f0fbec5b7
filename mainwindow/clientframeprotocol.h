#pragma once
// ClientFrameProtocol: the main window's own part of the message routes (see
// protocol/messageroutes.h): the connection, the window's menu, panes and
// size, the log-on and the messages to the user. Each call goes to the
// ClientFrame, turning the protocol's UTF-8 texts into the window's texts.
// The other routes go to the features (ClientFrameRoutes).
#include "protocol/messageroutes.h"

class ClientFrame;

class ClientFrameProtocol : public LinkServices,
                            public WindowServices,
                            public SessionServices,
                            public NoticeServices {
public:
    explicit ClientFrameProtocol(ClientFrame& frame) : frame(frame) {}

    // LinkServices
    bool Send(const std::string& frame, bool primary) override;
    void ResumeMessages(bool process) override;
    bool IsHoldingMessages() const override;
    void SetBusy(bool busy) override;
    bool IsBusy() const override;
    void ChangeState(int state) override;
    void SetAutoReconnect(bool on) override;

    // WindowServices
    int GetClientWidth() const override;
    int GetClientHeight() const override;
    void UpdateControls(bool now) override;
    void UpdateChatTargets() override;
    void Attention(bool withSound) override;
    void RefreshWindow() override;
    void RaiseWindow() override;

    // SessionServices
    void LoginSucces(int result) override;
    void LoginFailed(int result, const std::string& text) override;
    void ActivityReconnectFinished() override;
    void Config(const ActivityProcess& activity) override;
    void ServerVersion() override;
    void OnLogout() override;
    void InstallUpdate(const std::string& notice, bool required) override;

    // NoticeServices
    void DisplayMessage(const std::string& text, int style) override;
    void SystemMessage(const std::string& text) override;
    void SystemMessageBox(const std::string& text) override;
    int ShowMessageBox(const std::string& text, int buttons, int defaultButtons) override;
    void ShowTournamentMessageBox(int tournamentId, const std::string& text) override;
    void FollowHyperlink(const std::string& address) override;
    void ShowBrowser(const std::string& address) override;

private:
    ClientFrame& frame;
};
