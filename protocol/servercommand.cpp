#include "protocol/servercommand.h"

#include "protocol/askingsession.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/settingsservices.h"

ServerCommand* serverCommand = nullptr;

int CurrentServerVersion()
{
    return serverCommand ? serverCommand->GetServerVersion() : 0;
}

ServerCommand::ServerCommand(CoreServices& core, const MessageRoutes& routes_, SettingsServices& settings,
                             Clock& clock)
    : core_(core), routes(routes_), settings_(settings), clock_(clock), awaitedWatch_(clock)
{
    core_.PurgeActivityProcesses();
}

void ServerCommand::Reset()
{
    // A new connection: what the session before asked goes unanswered.
    askingsession::EndCurrent();
    nextSequence_ = 0;
    awaitedCode_ = 0;
    awaitedSequence_ = -1;
    awaitedWatch_.Start();
    callbacks_.clear();
    callbackCodes_.clear();
    logRequests_.clear();
    core_.PurgeActivityProcesses();
}

std::string ServerCommand::CleanField(std::string_view text)
{
    std::string out(text);
    for (char& ch : out) {
        switch (ch) {
        case '\0':
        case '\x02':
        case '\x03':
        case '\x06':
        case '\x07':
            ch = ' ';
            break;
        default:
            break;
        }
    }
    return out;
}

std::string ServerCommand::BlankPassword(const std::string& frame, int code) const
{
    if (code != CMD_LOGIN)
        return frame;
    // sequence | code | name | password | ...
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        pos = frame.find('\x02', pos);
        if (pos == std::string::npos)
            return frame;
        ++pos;
    }
    std::size_t end = frame.find_first_of("\x02\x03\x06", pos);
    if (end == std::string::npos)
        end = frame.size();
    return frame.substr(0, pos) + frame.substr(end);
}

bool ServerCommand::Send(int code, const std::string& payload, ReplyCallback callback)
{
    const int sequence = nextSequence_;
    // An answer to a question of a session that has ended is not the
    // current session's business: nothing of it goes out.
    if (askingsession::AnswersEndedSession()) {
        core_.Print("Not sent: " + CommandName(code) + " answers a session that has ended.");
        Refuse();
        return false;
    }

    // Any command sent ends the hold that follows the last card of a board.
    routes.link.ResumeMessages(false);

    std::string text;
    text.reserve(payload.size() + 24);
    text += std::to_string(sequence);
    text += '\x02';
    text += std::to_string(code);
    text += '\x02';
    text += payload;
    text += '\x06';

    const bool written = routes.link.Send(text, true);
    if (core_.IsDebug()) {
        if (written && code != CMD_CONNECTION_TEST)
            core_.Print("S " + CommandName(code) + ": \x02" + EscapeForLog(BlankPassword(text, code)));
        else if (!written)
            core_.Print("\nX " + CommandName(code) + ": \x02" + EscapeForLog(BlankPassword(text, code)) + "\n");
    }
    if (!written) {
        // A command not written uses no sequence number (the log-on of the
        // next connection is its first frame, number 0) and waits for no
        // reply: its callback is dropped, and the main window is busy no more.
        Refuse();
        routes.link.SetBusy(false);
        return false;
    }

    if (callback) {
        callbacks_[sequence] = std::move(callback);
        callbackCodes_[sequence] = code;
    }
    if (awaitedSequence_ == sequence) {
        awaitedCode_ = code;
        awaitedWatch_.Start();
    }
    if (code == CMD_CONNECTION_TEST)
        keepAliveSequence_ = sequence;
    nextSequence_ = sequence >= MAX_SEQUENCE ? 0 : sequence + 1;
    return written;
}

bool ServerCommand::SetWaitForReply()
{
    if (routes.link.IsBusy())
        return false;
    awaitedCode_ = -1;
    awaitedSequence_ = nextSequence_;
    awaitedWatch_.Start();
    routes.link.SetBusy(true);
    return true;
}

bool ServerCommand::IsWaitingForReply() const
{
    return routes.link.IsBusy();
}

bool ServerCommand::Refuse()
{
    // The wait asked for this command must not stick to the next one.
    if (awaitedCode_ == -1 && awaitedSequence_ == nextSequence_) {
        awaitedCode_ = 0;
        awaitedSequence_ = -1;
        awaitedWatch_.Start();
        routes.link.SetBusy(false);
    }
    return false;
}

int ServerCommand::GetWaitTime() const
{
    if (awaitedSequence_ < 0)
        return 0;
    return static_cast<int>(awaitedWatch_.Time());
}

void ServerCommand::ResetAwaited()
{
    awaitedCode_ = 0;
    awaitedSequence_ = -1;
    awaitedWatch_.Start();
}

void ServerCommand::ReceivedReply(int sequence)
{
    if (sequence >= 0 && sequence == awaitedSequence_) {
        awaitedWatch_.Pause();
        routes.link.SetBusy(false);
    }
}

void ServerCommand::HandleAck(int sequence)
{
    ReceivedReply(sequence);
    logRequests_.erase(sequence);
    const auto waiting = callbackCodes_.find(sequence);
    if (waiting != callbackCodes_.end() && RepliesWithData(waiting->second)) {
        // The answer is still to come; an empty success would read as an
        // answer without its data (a user name "" that exists).
        core_.Print("ServerCommand::HandleAck(): acknowledgement " + std::to_string(sequence) + " of " +
                    CommandName(waiting->second) + " carries no answer; its callback keeps waiting");
        return;
    }
    DoCallback(sequence, Async(true), true);
}

void ServerCommand::HandleAbort(int sequence, const std::string& text)
{
    ReceivedReply(sequence);
    logRequests_.erase(sequence);
    DoCallback(sequence, Async(false, std::make_shared<std::string>(text)), true);
}

void ServerCommand::DoCallback(int sequence, const Async& value, bool erase)
{
    auto it = callbacks_.find(sequence);
    if (it == callbacks_.end())
        return;
    // Taken out before the call: the callback may send commands or reset
    // the connection, which changes the map.
    ReplyCallback callback = erase ? std::move(it->second) : it->second;
    if (erase) {
        callbacks_.erase(it);
        callbackCodes_.erase(sequence);
    }
    if (callback)
        callback(value);
}

bool ServerCommand::IsAwaitingReply(int sequence, int code) const
{
    const auto it = callbackCodes_.find(sequence);
    return it != callbackCodes_.end() && it->second == code && callbacks_.count(sequence) > 0;
}

bool ServerCommand::DeliverReply(int sequence, int code, const Async& value, const char* where)
{
    if (!IsAwaitingReply(sequence, code)) {
        const auto waiting = callbackCodes_.find(sequence);
        core_.Print(std::string(where) + ": no " + CommandName(code) + " waits under " + std::to_string(sequence) +
                    (waiting != callbackCodes_.end() ? " (" + CommandName(waiting->second) + " does)" : std::string()) +
                    "; the reply is dropped");
        return false;
    }
    DoCallback(sequence, value, true);
    return true;
}

bool ServerCommand::RepliesWithData(int code)
{
    return code == CMD_SEARCH_USER || code == CLI_USERNAME_GET || code == CLI_PARTICIPANT_INFO_GET;
}
