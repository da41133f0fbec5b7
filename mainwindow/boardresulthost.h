/*
 * Declares the BoardResultHost through which the board-results window reaches the user, the server
 * commands and other services of the main window, without depending on ClientFrame itself.
 */
#pragma once
// The main window as the board-results window sees it.
#include "tournaments/boardresultframe.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameBoardResultHost : public BoardResultHost {
public:
    ClientFrameBoardResultHost(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}
    const ClientUser* GetUser() const override;
    ServerCommand* GetServerCommand() override;
    void ShowGameDetail(const CHistory& game) override;
    void FloatOnParent(wxWindow* window, bool on) override;
    bool IsMainWindowMinimised() const override;
    void ShowServerLog(const CHistory& game) override;
    void ShowIdentity(const std::string& name) override;
    std::shared_ptr<ActivityProcess> GetCurrentActivity() override;

private:
    // Both are references, so the frame and the parts must outlive this host.
    ClientFrame& frame;
    const MainWindowParts& parts;
};
