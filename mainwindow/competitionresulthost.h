/*
 * Lets the competition results code reach the main window's data and window state through an
 * interface instead of the frame's own class.
 */
#pragma once
// The main window as the competition results window sees it.
#include "tournaments/competitionresulthost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameCompetitionResultHost : public CompetitionResultHost {
public:
    ClientFrameCompetitionResultHost(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}
    std::shared_ptr<Competition> GetCompetition(int kind) override;
    ServerCommand* GetServerCommand() override;
    void FloatOnParent(wxWindow* window, bool on) override;
    bool IsMainWindowMinimised() const override;

private:
    // Both members are references, so the frame and the parts must outlive this object.
    ClientFrame& frame;
    const MainWindowParts& parts;
};
