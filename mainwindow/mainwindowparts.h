#pragma once
// MainWindowParts: the parts of the main window that the windows and
// adapters beside it use (the receiver and the sender, the controllers, the
// panes and the satellite frames, the user map). ClientFrame owns them and
// fills them in its build order; an adapter gets the parts at construction
// and reads a part when it needs it, so nothing reaches back through the
// frame for them.
//
// A part is null until the frame has built it (the deferred windows of the
// start come later) and again once the frame has let it go: read it each
// time, never keep a copy of the pointer.
#include <wx/string.h>

#include <map>

class BoardResultFrame;
class ChatHandler;
class ClaimController;
class ClientUser;
class CommunicationPanel;
class CompetitionResultFrame;
class ContactsFrame;
class CoreServices;
class Game;
class IdentityController;
class InviteController;
class LobbyPanel;
class Menu;
class ServerCommand;
class ServerLogController;
class ServerRequest;
class SoundPlayer;
class TableController;
class TablesFrame;
class TeamsController;
class TournamentController;
class TournamentDirectorFrame;
class UIController;
class User;
class UserListCtrl;
class VugraphOperatorFrame;
class wxSplitterWindow;

struct MainWindowParts {
    explicit MainWindowParts(CoreServices& coreServices) : services(coreServices) {}
    MainWindowParts(const MainWindowParts&) = delete;
    MainWindowParts& operator=(const MainWindowParts&) = delete;

    // The logged-in user and the game, held by the application object.
    ClientUser* GetUser() const;
    Game* GetGame() const;
    // The one command sender.
    ServerCommand* GetServerCommand() const { return serverCommandOwned; }

    // What the protocol needs of the application object.
    CoreServices& services;
    ServerRequest* serverRequest = nullptr;
    ServerCommand* serverCommandOwned = nullptr;
    SoundPlayer* soundPlayer = nullptr;

    // The controllers.
    ChatHandler* chatHandler = nullptr;
    IdentityController* identityController = nullptr;
    InviteController* inviteController = nullptr;
    TeamsController* teamsController = nullptr;
    TableController* tableController = nullptr;
    ClaimController* claims = nullptr;  // the table's claims
    TournamentController* tournamentController = nullptr;
    ServerLogController* serverLogController = nullptr;
    UIController* uiController = nullptr;

    // The menu bar and the panes.
    Menu* menu = nullptr;
    LobbyPanel* lobbyPanel = nullptr;
    wxSplitterWindow* mainSplitter = nullptr;
    wxSplitterWindow* communicationSplitter = nullptr;
    CommunicationPanel* communicationPanel = nullptr;
    UserListCtrl* userList = nullptr;

    // The satellite frames (children of the main window).
    TablesFrame* tablesFrame = nullptr;
    BoardResultFrame* boardResultFrame = nullptr;
    CompetitionResultFrame* competitionResultFrame = nullptr;
    VugraphOperatorFrame* vugraphOperatorFrame = nullptr;
    TournamentDirectorFrame* tournamentDirectorFrame = nullptr;
    ContactsFrame* contactsFrame = nullptr;

    // The users the client knows, by name (the frame makes and frees them).
    std::map<wxString, User*> userMap;
};
