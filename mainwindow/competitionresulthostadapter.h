#pragma once
// The main window as the competition results window sees it.
#include "mainwindow/clientframeroles.h"
#include "tournaments/competitionresulthost.h"

class ClientFrame;

class ClientFrameCompetitionResultHost : public CompetitionResultHost, public ClientFrameRoles {
public:
    explicit ClientFrameCompetitionResultHost(ClientFrame& frame) : ClientFrameRoles(frame), frame(frame) {}
    std::shared_ptr<Competition> GetCompetition(int kind) override;

private:
    ClientFrame& frame;
};
