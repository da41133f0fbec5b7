/*
 * Declares a board-results host that takes its common answers from ClientFrameRoles and adds the
 * two that need more.
 */
#pragma once
// The main window as the board-results window sees it.
#include "mainwindow/clientframeroles.h"
#include "tournaments/boardresultframe.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameBoardResultHost : public BoardResultHost, public ClientFrameRoles {
public:
    ClientFrameBoardResultHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    void ShowGameDetail(const CHistory& game) override;
    std::shared_ptr<ActivityProcess> GetCurrentActivity() override;

private:
    // References only: the frame and parts must outlive the host.
    ClientFrame& frame;
    const MainWindowParts& parts;
};
