#pragma once
// SatelliteWindows: the main window's tool windows and how they are made.
// The tables list, the competition results, the vugraph console and the
// contacts window are made together (at the build, or with the rest of the
// start when the program defers them); the board results and the directors'
// tools are made when first needed, a message for them or the user opening
// them. Each window becomes a part of the main window (mainwindowparts.h)
// as it is made.
#include <memory>

class BoardResultFrame;
class ClientFrame;
class ContactsHost;
class TournamentDirectorFrame;

class SatelliteWindows {
public:
    explicit SatelliteWindows(ClientFrame& frame);
    ~SatelliteWindows();
    SatelliteWindows(const SatelliteWindows&) = delete;
    SatelliteWindows& operator=(const SatelliteWindows&) = delete;

    // Makes the tables list, the competition results, the vugraph console
    // (shown to a user who may act for others) and the contacts window.
    void Create();
    // The board results and the directors' tools, made on the first call.
    // Null while the main window closes.
    BoardResultFrame* BoardResults();
    TournamentDirectorFrame* DirectorTools();

private:
    ClientFrame& frame;
    // What the contacts window asks of the main window.
    std::unique_ptr<ContactsHost> contactsHost;
};
