// The message receiver and every handler behind it, fed arbitrary server
// bytes in reads of varying size, before and after an accepted log-on. The
// receiver is built once and reset between inputs, so that an input of many
// messages costs its messages, not the building of a receiver.
//
// Input: a mode byte (bits 0-1: in the lobby, at a table playing, connecting
// or off-line; bit 2: the activity is a vugraph broadcast; bit 3: the traffic
// log is on), a byte that chooses the read sizes (0: everything in one read),
// then the bytes the server sends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/clientuser.h"
#include "receivercontext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    static const int states[] = {STATE_LOBBY, STATE_TABLE_PLAYING, STATE_CONNECTING, STATE_OFFLINE};
    const int state = states[data[0] & 3];
    static ReceiverContext context;
    context.Reset();
    context.core.user.state = state;
    context.host.activityType = (data[0] & 4) ? 4 : 0;
    context.core.debug = (data[0] & 8) != 0;
    const unsigned sizes = data[1];
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    static ScriptedTransport transport;
    std::uint32_t random = sizes * 2654435761u + 1;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t n = bytes.size() - at;
        if (sizes != 0) {
            random = random * 1664525u + 1013904223u;
            n = std::min<std::size_t>(n, 1 + (random >> 8) % (sizes * 4u));
        }
        context.frame.holding = false;
        transport.chunks.assign(1, bytes.substr(at, n));
        context.request.HandleSocketInput(&transport);
        at += n;

        context.CheckBoards();
        if (!context.core.user.IsLoggedOn())
            context.CheckNothingHandled();
    }
    return 0;
}
