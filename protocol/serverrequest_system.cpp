// The system-message entry of the receiver.
#include "protocol/serverrequest.h"

void ServerRequest::ServerMessage()
{
    NotHandled("ServerRequest::ServerMessage()");
}
void ServerRequest::CreateServerMessageHandler()
{
}
