#pragma once
// The main window as the board-results window sees it.
#include "mainwindow/clientframeroles.h"
#include "tournaments/boardresultframe.h"

class ClientFrame;

class ClientFrameBoardResultHost : public BoardResultHost, public ClientFrameRoles {
public:
    explicit ClientFrameBoardResultHost(ClientFrame& frame) : ClientFrameRoles(frame), frame(frame) {}
    void ShowGameDetail(const CHistory& game) override;
    void ShowServerLog(const CHistory& game) override;
    void ShowIdentity(const std::string& name) override;
    std::shared_ptr<ActivityProcess> GetCurrentActivity() override;

private:
    ClientFrame& frame;
};
