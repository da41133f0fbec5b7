#pragma once
// Messages to the user as every feature sends them: status lines in the
// communication area. Texts are UTF-8. The main window implements it once
// (ClientFrameRoles); tests use FakeUserMessages.
#include <string>

class UserMessages {
public:
    virtual ~UserMessages() = default;
    // A status line in a style of the main window (4 chat, 5 the system's).
    virtual void DisplayMessage(const std::string& text, int style) = 0;
    // A status line in the system's style (5).
    virtual void SystemMessage(const std::string& text) = 0;
};
