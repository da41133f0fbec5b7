// Commands a player or director uses at the table.
#include <chrono>

#include "model/bid.h"
#include "model/card.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/payload.h"
#include "protocol/protocoltypes.h"
#include "protocol/servercommand.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/votecontrollerservices.h"

using payload::Fields;

// The leading :: is needed because inside the class the plain name Bid means this method, not the
// type.
bool ServerCommand::Bid(const ::Bid& call)
{
    return Send(CLI_BID, Fields(call.GetCodeWithAlert(), call.explanation));
}

bool ServerCommand::PlayCard(int /*table*/, int seat, const Card& card)
{
    // The table argument is ignored and an empty text takes its place, which keeps the seat in the
    // second field and the card index in the third.
    return Send(CMD_PLAY_CARD, Fields("", seat, card.GetIndex()));
}

int ServerCommand::ClaimStamp(std::int64_t ticks)
{
    // The mask drops the upper 32 bits and clears bits 28 to 30, keeping bit 31 and the low 28
    // bits: 0x70000005 gives 5, while 0xFFFFFFFF gives 0x8FFFFFFF, which is -1879048193 as an int.
    // Bit 31 is what makes a stamp negative.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) & 0x8FFFFFFFu);
    return static_cast<int>(low);
}

bool ServerCommand::Claim(const std::string& explanation, int tricks)
{
    using namespace std::chrono;
    const auto since1970 = system_clock::now().time_since_epoch();
    // Dividing nanoseconds by 100 gives the unit ClaimStamp expects, 10,000,000 to the second. The
    // low 28 bits wrap after about 26.8 seconds, so stamps do not put claims in order of time.
    const std::int64_t ticks = duration_cast<nanoseconds>(since1970).count() / 100;
    return Send(CMD_CLAIM, Fields(explanation, tricks, ClaimStamp(ticks)));
}

bool ServerCommand::ClaimResponse(int claim, int answer)
{
    return Send(CMD_CLAIM_RESPONSE, Fields(claim, answer));
}

bool ServerCommand::Undo(int table)
{
    return Send(CLI_UNDO, Fields(table));
}

bool ServerCommand::VoteResponse(const ::Vote& vote, int answer)
{
    return Send(CLI_VOTE_RESPONSE, Fields(vote.type, vote.id, answer));
}

bool ServerCommand::UserLeaveOpinion(int request, int answer)
{
    return Send(CLI_USER_LEAVE_OPINION, Fields(request, answer));
}

bool ServerCommand::NewBoard(int table, int board)
{
    return Send(CMD_NEW_BOARD, Fields(table, board));
}

bool ServerCommand::ResetScore()
{
    return Send(CMD_RESET_SCORE, "");
}

bool ServerCommand::TableParameters(bool value)
{
    // The table number comes from the controller, not from the caller, and is 0 when there is no
    // table controller.
    return Send(CLI_TABLE_PARAMETERS, Fields(TableOnViewNumber(), static_cast<int>(TABLE_PARAMETER_RESERVED), value));
}

bool ServerCommand::CallTournamentDirector(int table)
{
    return Send(CLI_CALL_TOURNAMENT_DIRECTOR, Fields(table));
}
