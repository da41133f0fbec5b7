#pragma once
// The connection as the protocol sees it: writing frames, the hold of
// incoming messages, the busy state, the user's connection state and the
// automatic reconnect. The main window, which owns the socket and its
// timers, implements it; tests use a recording fake.
//
// Everything is called on the GUI thread.
#include <string>

class LinkServices {
public:
    virtual ~LinkServices() = default;

    // Writes one frame (UTF-8) to the server socket. False, with nothing
    // written or shown, without a connected socket; false after a write
    // error (which the main window reports itself). Success restarts the
    // keep-alive timer.
    virtual bool Send(const std::string& frame, bool primary) = 0;
    // Ends the hold of incoming messages; with true the buffered messages are
    // also processed at once.
    virtual void ResumeMessages(bool process) = 0;
    // True while the main window holds incoming messages (after the last
    // card of a board, until 2 s later or the next command sent).
    virtual bool IsHoldingMessages() const = 0;
    // Wait cursor on or off on every top-level window; keeps the busy flag.
    virtual void SetBusy(bool busy) = 0;
    virtual bool IsBusy() const = 0;
    // The only writer of the logged-in user's connection state.
    virtual void ChangeState(int state) = 0;
    // The automatic-reconnect flag.
    virtual void SetAutoReconnect(bool on) = 0;
};
