/*
 * Fetches competitions from the receiver held in the parts; with no receiver the result is an
 * empty pointer.
 */
#include "mainwindow/competitionresulthostadapter.h"

#include "mainwindow/clientframe.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

std::shared_ptr<Competition> ClientFrameCompetitionResultHost::GetCompetition(int kind)
{
    ServerRequest* receiver = parts.serverRequest;
    return receiver ? receiver->ShareCompetition(kind) : nullptr;
}

