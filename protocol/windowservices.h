#pragma once
// The main window's own parts that server messages touch: its size (told to
// the server at log-on), the deferred update of its menu and panes, the
// chat targets, and the requests for the user's eye. The main window
// implements it; tests use a recording fake.
#include "protocol/userattention.h"

class WindowServices : public virtual UserAttention {
public:
    virtual ~WindowServices() = default;

    // Width and height of the main window's client area in pixels.
    virtual int GetClientWidth() const = 0;
    virtual int GetClientHeight() const = 0;
    // Marks the menu, the panes and the table view for an update; with true
    // the update runs at once, otherwise after the current batch.
    virtual void UpdateControls(bool now) = 0;
    // Marks the chat targets for an update after the current batch.
    virtual void UpdateChatTargets() = 0;
    // The user's attention is asked for after the current batch
    // (UserAttention).
    // The frame refreshed without erasing its background (nothing without a
    // window).
    virtual void RefreshWindow() {}
    // The desktop asked to mark the main window (it is not raised over the
    // window the user works in); nothing without a window.
    virtual void RaiseWindow() {}
};
