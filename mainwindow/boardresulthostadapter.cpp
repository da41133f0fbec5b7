#include "mainwindow/boardresulthostadapter.h"

#include "mainwindow/clientframe.h"
#include "model/activityprocess.h"
#include "protocol/coreservices.h"
#include "table/serverlogcontroller.h"
#include "user/identitycontroller.h"

void ClientFrameBoardResultHost::ShowGameDetail(const CHistory& game)
{
    frame.ShowGameDetail(game);
}

void ClientFrameBoardResultHost::ShowServerLog(const CHistory& game)
{
    if (ServerLogController* controller = parts.serverLogController)
        controller->Show(&game);
}

std::shared_ptr<ActivityProcess> ClientFrameBoardResultHost::GetCurrentActivity()
{
    CoreServices& services = parts.services;
    const ActivityProcess* current = services.GetActivityProcess();
    Collection<ActivityProcess>* activities = services.GetActivities();
    if (!current || !activities)
        return nullptr;
    for (const auto& [id, record] : activities->records())
        if (record.get() == current)
            return record;
    return nullptr;
}
