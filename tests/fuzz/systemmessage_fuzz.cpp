// The system-message handler behind the real receiver: one system message
// (an id and text arguments, ids 98 and 99 with inner messages) made of
// arbitrary bytes. The handler never changes the bridge model and never
// builds a text out of all proportion to the message it was given.
//
// Input: the message's fields after the command code (0x06 inside it is
// read as a field end, so that the input stays one message).
#include <cstddef>
#include <cstdint>
#include <string>

#include "receivercontext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string message = "19\x02";
    for (std::size_t i = 0; i < size; ++i)
        message += data[i] == 0x06 ? '\x02' : static_cast<char>(data[i]);
    message += '\x06';

    ReceiverContext context;
    context.core.user.state = STATE_LOBBY;
    context.core.user.chair = Chair::SOUTH;
    context.request.HandleData(message);

    Check(context.core.game.GetBoard() == nullptr, "a system message set up a board");
    // Texts may grow by the client's own words and repeated arguments, never
    // without bound.
    const std::size_t limit = 64 * message.size() + 64 * 1024;
    for (const auto& [text, style] : context.frame.messages)
        Check(text.size() <= limit, "a status line of " + std::to_string(text.size()) + " bytes");
    for (const std::string& call : context.frame.calls)
        Check(call.size() <= limit, "a call of " + std::to_string(call.size()) + " bytes");
    return 0;
}
