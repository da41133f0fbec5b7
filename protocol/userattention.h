#pragma once
// The user's eye asked for: at the next update of the main window's controls
// the taskbar button flashes when the program is not active, and with sound
// the attention sound plays. The server messages, the system messages and
// the table ask through this role; the main window implements it
// (ClientFrameRoles), tests use FakeUserAttention.
class UserAttention {
public:
    virtual ~UserAttention() = default;
    virtual void Attention(bool withSound) = 0;
};
