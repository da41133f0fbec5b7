// User lookups, contacts, identities and played-board results.
#include <algorithm>
#include <utility>

#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"

using payload::Fields;

// Sends the name first and the sequence number second, the reverse of UsernameGet. The argument
// list is built before Send runs, so the field carries nextSequence_ as it stands before this
// command goes out.
bool ServerCommand::SearchUser(const std::string& user, ReplyCallback callback)
{
    return Send(CMD_SEARCH_USER, Fields(user, nextSequence_), std::move(callback));
}

bool ServerCommand::UsernameGet(const std::string& user, ReplyCallback callback)
{
    return Send(CLI_USERNAME_GET, Fields(nextSequence_, user), std::move(callback));
}

// Packs the four switches into one number, one bit each, in the form ContactSet takes as
// notificationBits. With soundEnter and messageLeave on and the others off, the result is 1 | 8 =
// 9.
int ServerCommand::NotificationBits(bool soundEnter, bool soundLeave, bool messageEnter, bool messageLeave)
{
    return (soundEnter ? 1 : 0) | (soundLeave ? 2 : 0) | (messageEnter ? 4 : 0) | (messageLeave ? 8 : 0);
}

// The first field is 1 for flag 0 and 2 for flag 1. Keep flag to those two values: a flag of 2
// would give 3, the value ContactRemove sends under this same command.
bool ServerCommand::ContactSet(const std::string& user, int code, int notificationBits, const std::string& note,
                               int flag)
{
    return Send(CLI_CONTACT, Fields(1 + flag, user, code, notificationBits, note));
}

bool ServerCommand::ContactRemove(const std::string& user)
{
    return Send(CLI_CONTACT, Fields(3, user));
}

bool ServerCommand::IdentityGet(const std::string& user)
{
    const ClientUser* own = core_.GetUser();
    // Without a current user this is false, so the request goes out with 1, as it does for another
    // player's name.
    const bool self = own && own->userName == user;
    return Send(CMD_IDENTITY_GET, Fields(self ? 2 : 1, user));
}

bool ServerCommand::IdentityUpdate(const std::string& fullName, const std::string& secondText,
                                   const std::string& information, int firstNumber, int secondNumber)
{
    const ClientUser* own = core_.GetUser();
    const std::string ownName = own ? own->userName : std::string();
    // The empty fifth field is a fixed placeholder in the field order; without it both numbers
    // would move up one position.
    return Send(CMD_IDENTITY_UPDATE, Fields(ownName, fullName, secondText, information, "", firstNumber, secondNumber));
}

bool ServerCommand::HistoryResult(int first, int second)
{
    return Send(CMD_HISTORY_RESULT, Fields(first, second));
}

// The flag is the last parameter but the first field on the wire, here and in BoardResultGetByNr.
bool ServerCommand::BoardResultGetById(int id, bool flag)
{
    return Send(CMD_BOARD_RESULT_GET_BY_ID, Fields(flag, id));
}

bool ServerCommand::BoardResultGetByNr(int first, int second, bool flag)
{
    return Send(CMD_BOARD_RESULT_GET_BY_NR, Fields(flag, first, second));
}

bool ServerCommand::GetHistoryByPlayername(int number, const std::string& user)
{
    return Send(CLI_HISTORY_GET_BY_PLAYERNAME, Fields(number, user));
}

// Flattens the played board into twelve fields whose order is the message format. Missing parts
// get neutral values so that no field drops out: board id 0 without a board, and an empty lead
// text when the opening lead is no card. A negative bid code is raised to 0, so -1 is sent as 0
// while 15 stays 15.
bool ServerCommand::HistoryResultSet(const CHistory& history, const std::string& reason, ReplyCallback callback)
{
    const int boardId = history.board ? history.board->id : 0;
    const Card lead = history.GetOpeningLead();
    const std::string leadText = lead.IsCard() ? lead.GetChar() : std::string();
    return Send(CLI_HISTORY_RESULT_SET,
                Fields(boardId, history.id, std::max(0, history.contract.bid.GetCode()), history.contract.penalty,
                       history.declarer.GetValue(), history.GetDeclarerTricks(), leadText, history.score,
                       history.scoreStatus, history.resultNS, history.resultEW, reason),
                std::move(callback));
}
