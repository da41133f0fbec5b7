#pragma once
// The outgoing half of the game-server connection (the command sender).
//
// Every client command goes through Send, which frames it as
//   sequence number 0x02 code 0x02 payload 0x06
// with the next sequence number, keeps an optional reply callback under that
// number, writes the frame through the main window and writes the traffic
// log line (debug mode). The acknowledgement or abort of that sequence
// number calls the callback once; a reset drops the callbacks uncalled.
//
// One command at a time may be the awaited one: SetWaitForReply, called
// directly before a builder, turns the wait cursor on until the reply of the
// next command sent arrives (GetWaitTime measures it). A builder that then
// sends nothing clears the wait again, so it never sticks to a later command.
//
// Every text field of every builder passes through CleanField: the control
// bytes of the wire format (NUL, 0x02, 0x03, 0x06, 0x07) cannot reach the
// wire inside a field, so no text can end a field, a record or a message.
//
// One builder method per client command; each returns true when its frame
// was written.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/async.h"
#include "protocol/clock.h"
#include "protocol/server.h"

class Account;
class Bid;
class Card;
class CHistory;
class ClientFrameServices;
class Contact;
class ContractResult;
class ConventionCard;
class CoreServices;
class Identity;
class Participant;
class RegistrationRequest;
class SettingsServices;
class Table;
class Teams;

class ServerCommand : public Server {
public:
    static constexpr int MAX_SEQUENCE = 2147483646;

    ServerCommand(CoreServices& core, ClientFrameServices& frame, SettingsServices& settings,
                  Clock& clock = SteadyClock());

    // Per-connection reset: sequence 0, no awaited command, callbacks
    // dropped uncalled. The server version stays.
    void Reset() override;

    // Frames and writes one command; true when written.
    bool Send(int code, const std::string& payload, ReplyCallback callback = nullptr);

    // Marks the next command sent as the awaited one; false while the main
    // window is already busy.
    bool SetWaitForReply();
    // Milliseconds the awaited command has waited (it stops at the reply);
    // 0 without an awaited command.
    int GetWaitTime() const;
    void ResetAwaited();
    int GetAwaitedCode() const { return awaitedCode_; }
    int GetAwaitedSequence() const { return awaitedSequence_; }

    void HandleAck(int sequence);
    void HandleAbort(int sequence, const std::string& text);
    void DoCallback(int sequence, const Async& value, bool erase);
    void ReceivedReply(int sequence);

    int GetNextSequence() const { return nextSequence_; }
    int GetKeepAliveSequence() const { return keepAliveSequence_; }
    // For tests and the counter's wrap: the number the next frame carries.
    void SetNextSequence(int sequence) { nextSequence_ = sequence; }
    std::size_t GetCallbackCount() const { return callbacks_.size(); }

    // The one place where text becomes a field: control bytes of the wire
    // format are replaced by a blank.
    static std::string CleanField(std::string_view text);

    // --- log-on ---
    bool Login(const Account& account);

    // --- game play ---
    bool Bid(const ::Bid& call);
    bool PlayCard(int table, int seat, const Card& card);
    bool Claim(const std::string& explanation, int tricks);
    bool ClaimResponse(int claim, int answer);
    bool Undo(int table);
    bool VoteResponse(int voteType, int voteId, int answer);
    bool UserLeaveOpinion(int request, int answer);
    bool NewBoard(int table, int board);
    bool ResetScore();
    bool TableParameters(bool value);
    bool CallTournamentDirector(int table);

private:
    // Sends one command whose fields are given as parts; text parts are
    // cleaned, number parts are written in decimal.
    bool Finish(bool sent);
    void ClearWaitIfPending();
    std::string BlankPassword(const std::string& frame, int code) const;

    CoreServices& core_;
    ClientFrameServices& frame_;
    SettingsServices& settings_;
    Clock& clock_;

    int nextSequence_ = 0;
    int keepAliveSequence_ = -1;
    int awaitedCode_ = 0;
    int awaitedSequence_ = -1;
    Stopwatch awaitedWatch_;
    std::map<int, ReplyCallback> callbacks_;
};

// The one command sender, set by the main window while it exists.
extern ServerCommand* serverCommand;
