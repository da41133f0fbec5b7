#pragma once
// What the vugraph operator console needs of the main window.
#include <memory>

#include "tournaments/vugraphoperatorframe.h"

class ClientFrame;
struct MainWindowParts;

std::unique_ptr<VugraphOperatorServices> MakeVugraphOperatorServices(ClientFrame& frame, const MainWindowParts& parts);
