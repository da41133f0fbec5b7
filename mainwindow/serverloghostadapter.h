#pragma once
// The main window as the server-log controller and its window see it: the
// shared roles only.
#include "mainwindow/clientframeroles.h"
#include "table/serverloghost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameServerLogHost : public ServerLogHost, public ClientFrameRoles {
public:
    ClientFrameServerLogHost(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
