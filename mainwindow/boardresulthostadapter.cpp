/*
 * Shows a game's details in the board-results window and finds the shared owner of the current
 * activity.
 */
#include "mainwindow/boardresulthostadapter.h"

#include "mainwindow/clientframe.h"
#include "tournaments/boardresultframe.h"
#include "model/activityprocess.h"
#include "protocol/coreservices.h"
#include "user/identitycontroller.h"

void ClientFrameBoardResultHost::ShowGameDetail(const CHistory& game)
{
    BoardResultFrame* window = frame.Satellites().BoardResults();
    if (!window)
        return;
    // The window gets its game before it is shown.
    window->ShowGameDetail(game);
    frame.ShowFrame(window, true, true);
}

std::shared_ptr<ActivityProcess> ClientFrameBoardResultHost::GetCurrentActivity()
{
    CoreServices& services = parts.services;
    const ActivityProcess* current = services.GetActivityProcess();
    Collection<ActivityProcess>* activities = services.GetActivities();
    if (!current || !activities)
        return nullptr;
    // The services give only a plain pointer, so the matching record supplies the shared
    // ownership; an activity not listed yields null.
    for (const auto& [id, record] : activities->records())
        if (record.get() == current)
            return record;
    return nullptr;
}
