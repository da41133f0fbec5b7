#pragma once
// The Options command of the main window's menu: the options dialog over the
// main window. OK stores the settings at once; a change of appearance then
// redraws every window in the new fonts and colours (the satellite frames,
// the tournament and identity windows, the main window's sizes, the table).
// Cancel stores nothing.
class ClientFrame;
struct MainWindowParts;

void ShowOptions(ClientFrame& frame, const MainWindowParts& parts);
