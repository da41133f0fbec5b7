// The system-message entry of the receiver: the handler does the work (see
// systemmessage.h); a standard exception ends the message with a report.
#include "protocol/serverrequest.h"

#include "protocol/systemmessage.h"
#include "protocol/systemmessageservices.h"

void ServerRequest::ServerMessage()
{
    Guarded("ServerRequest::ServerMessage()", [&] { systemMessages_->ServerMessage(data); });
}

void ServerRequest::CreateServerMessageHandler()
{
    systemMessages_ =
        std::make_shared<ServerMessageHandler>(std::make_unique<ServicesSystemMessageHost>(core, routes, settings));
}
