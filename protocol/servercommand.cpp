#include "protocol/servercommand.h"

#include "protocol/clientframeservices.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/settingsservices.h"

ServerCommand* serverCommand = nullptr;

ServerCommand::ServerCommand(CoreServices& core, ClientFrameServices& frame, SettingsServices& settings, Clock& clock)
    : core_(core), frame_(frame), settings_(settings), clock_(clock), awaitedWatch_(clock)
{
    core_.PurgeActivityProcesses();
}

void ServerCommand::Reset()
{
    nextSequence_ = 0;
    awaitedCode_ = 0;
    awaitedSequence_ = -1;
    awaitedWatch_.Start();
    callbacks_.clear();
    core_.PurgeActivityProcesses();
}
