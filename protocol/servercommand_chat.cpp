// Chat, the client's report lines, the keep-alive, log-out and board logs.
#include "protocol/commandcodes.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"

using payload::Append;
using payload::Fields;

// The recipient goes out as the third field whatever the channel is; nothing here checks that the
// two fit together.
bool ServerCommand::Chat(int channel, const std::string& text, const std::string& recipient)
{
    return Send(CMD_CHAT, Fields(channel, text, recipient));
}

bool ServerCommand::SystemMessage(const std::string& text)
{
    // A payload of one text skips Fields, so it is cleaned here directly: a 0x02 inside the text
    // becomes a blank and the payload stays a single field.
    return Send(CMD_SYSTEM_MESSAGE, CleanField(text));
}

bool ServerCommand::Error(const std::string& text)
{
    return Send(CMD_ERROR, CleanField(text));
}

bool ServerCommand::ConnectionTest(bool waiting, int count)
{
    return Send(CMD_CONNECTION_TEST, Fields(waiting, count));
}

bool ServerCommand::Logout()
{
    // Only writes the command; sequence numbers and waiting callbacks stay as they are until
    // Reset.
    return Send(CMD_LOGOUT, "");
}

bool ServerCommand::LogGet(int board, int record, ReplyCallback callback)
{
    return Send(CLI_LOG_GET, Fields(board, record), std::move(callback));
}

bool ServerCommand::LogGet(int board, int record, ServerLogCallback onLog, ReplyCallback onReply)
{
    // Read before Send, which moves the counter on; afterwards nextSequence_ would name the
    // following command and DeliverLog would not find this request.
    const int sequence = nextSequence_;
    if (!Send(CLI_LOG_GET, Fields(board, record), std::move(onReply)))
        return false;
    // An empty onLog is not stored, so DeliverLog never calls an empty function, which would
    // throw.
    if (onLog)
        logRequests_[sequence] = std::move(onLog);
    return true;
}

bool ServerCommand::DeliverLog(int sequence, std::shared_ptr<ServerLog> log)
{
    const auto it = logRequests_.find(sequence);
    if (it == logRequests_.end())
        return false;
    // Taken out before the call: the callback may send or reset.
    ServerLogCallback callback = std::move(it->second);
    logRequests_.erase(it);
    callback(std::move(log));
    return true;
}
