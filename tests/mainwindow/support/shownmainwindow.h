#pragma once
// The fixture of the tests of the main window on the desktop under a window
// manager that open its dialogs by its menu commands.
#include "clientframefixture.h"
#include "managedesktop.h"

#include "support/eventpump.h"

// The main window shown on the desktop (`main`, as the manager has it),
// alice logged on with the chat connected; its menu commands run as the
// user's would.
class ShownMainWindowTest : public DesktopChatTest {
protected:
    void SetUp() override
    {
        DesktopChatTest::SetUp();
        frame->Show();
        main = Managed(frame->GetTitle().utf8_string());
    }
    void TearDown() override
    {
        PumpEvents();
        DesktopChatTest::TearDown();
    }
    void MenuCommand(int id)
    {
        frame->Parts().menu->Enable(id, true);
        frame->ProcessCommand(id);
    }
    Desktop::Window main = 0;
};
