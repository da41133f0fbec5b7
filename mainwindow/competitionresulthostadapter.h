/*
 * Adds the competition lookup to what the two bases provide, passing the frame on to
 * ClientFrameRoles.
 */
#pragma once
// The main window as the competition results window sees it.
#include "mainwindow/clientframeroles.h"
#include "tournaments/competitionresulthost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameCompetitionResultHost : public CompetitionResultHost, public ClientFrameRoles {
public:
    ClientFrameCompetitionResultHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    std::shared_ptr<Competition> GetCompetition(int kind) override;

private:
    ClientFrame& frame;
    // Held by reference, so a receiver set later is found by the next lookup.
    const MainWindowParts& parts;
};
