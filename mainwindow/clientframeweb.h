#pragma once
// The main window as the web window's host: the user's log-on state, the
// club's web hosts, the guest log-on and re-log-on, status lines and the
// default browser.
#include "mainwindow/webframe.h"

#include <memory>

class ClientFrame;
struct MainWindowParts;

std::unique_ptr<WebFrameHost> MakeClientFrameWebHost(ClientFrame& frame, const MainWindowParts& parts);
