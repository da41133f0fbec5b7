#pragma once
// The main window's side of the contacts window: status lines, floating,
// joining tables and activities, private chats and identities, reached
// through the window's own host interface.
#include "mainwindow/clientframeroles.h"
#include "user/contactshost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameContacts : public ContactsHost, public ClientFrameRoles {
public:
    ClientFrameContacts(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}
    void JoinTable(int table) override;
    SoundService* GetSoundService() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
