// The main window's construction, build order, layout and teardown.
#include "mainwindow/clientframe.h"
#include "mainwindow/desktopplacement.h"

#include "app/dip.h"
#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/gtkframefollow.h"
#include "app/gtkmaps.h"
#include "app/gtksizes.h"
#include "app/modaldialogs.h"
#include "app/soundplayer.h"
#include "controls/chattextctrl.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframecontacts.h"
#include "controls/placement.h"
#include "controls/scrollbars.h"
#include "lobby/lobbypanel.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "mainwindow/clientframelobby.h"
#include "mainwindow/clientframeroutes.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/clientframeclaims.h"
#include "table/claimcontroller.h"
#include "mainwindow/communicationpanel.h"
#include "mainwindow/connectiontiming.h"
#include "user/identitycontroller.h"
#include "mainwindow/identityhostadapter.h"
#include "mainwindow/teamshostadapter.h"
#include "mainwindow/tournamenthostadapter.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "mainwindow/boardresulthostadapter.h"
#include "mainwindow/competitionresulthostadapter.h"
#include "mainwindow/menubar.h"
#include "controls/unaskedboxes.h"
#include "user/contactsframe.h"

#include "mainwindow/serverloghostadapter.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/serversocket.h"
#include "mainwindow/vugraphhostadapter.h"
#include "mainwindow/windowtracker.h"
#include "mainwindow/webframe.h"
#include "mainwindow/invitecontroller.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/weakref.h>

#include <algorithm>

ClientFrame* clientFrame = nullptr;

wxBEGIN_EVENT_TABLE(ClientFrame, wxFrame)
    EVT_TIMER(ClientFrame::ID_CONNECTING_TIMER, ClientFrame::OnConnectingTimer)
    EVT_TIMER(ClientFrame::ID_CONNECTION_TIMER, ClientFrame::OnConnectionTimer)
    EVT_TIMER(ClientFrame::ID_MAIN_TIMER, ClientFrame::OnMainTimer)
    EVT_TIMER(ClientFrame::ID_RETRY_TIMER, ClientFrame::OnRetryTimer)
    EVT_TIMER(ClientFrame::ID_RESUME_TIMER, ClientFrame::OnResumeTimer)
    EVT_SOCKET(ClientFrame::ID_SOCKET, ClientFrame::OnSocketEvent)
    EVT_MENU_RANGE(ClientFrame::ID_MENU_FIRST, ClientFrame::ID_MENU_LAST, ClientFrame::OnMenu)
    EVT_CLOSE(ClientFrame::OnClose)
    EVT_LIST_ITEM_ACTIVATED(ClientFrame::ID_USER_LIST, ClientFrame::OnUserItemActivated)
    EVT_LIST_COL_CLICK(ClientFrame::ID_USER_LIST, ClientFrame::OnUsersColLeftClick)
    EVT_SIZE(ClientFrame::OnSize)
    EVT_ICONIZE(ClientFrame::OnIconize)
wxEND_EVENT_TABLE()

namespace {

// The chat's font at the size in effect (also the user list's).
wxFont ChatFont()
{
    return TheFonts().GetSizedFont2(TheConfig().sizeIndex == 0 ? 1 : 0, 400);
}

// The window icon at one size: a green card table with a white card.
wxIcon MakeIcon(int size)
{
    wxBitmap bitmap(size, size);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(0, 110, 60)));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(20, 20, 20)));
        dc.SetBrush(*wxWHITE_BRUSH);
        const int margin = std::max(2, size / 6);
        dc.DrawRoundedRectangle(margin, margin / 2, size - 2 * margin, size - margin, size / 10.0);
        dc.SetBrush(wxBrush(wxColour(200, 0, 30)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        const int d = std::max(2, size / 4);
        dc.DrawCircle(size / 2, size / 2, d / 2 + 1);
    }
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}

// The program's sound files: "sounds" beside the executable (where the
// build puts them), else in the resource folder.
wxString SoundFolder()
{
    const wxString besideProgram = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/sounds";
    if (wxDirExists(besideProgram))
        return besideProgram;
    wxString resources = TheConfig().GetEnvironment().resourcePath;
    if (resources.empty())
        resources = wxStandardPaths::Get().GetResourcesDir();
    if (wxDirExists(resources + "/sounds"))
        return resources + "/sounds";
    return resources;
}

}  // namespace

ClientFrame::ClientFrame(CoreServices& coreServices, Clock* protocolClock)
    : wxFrame(nullptr, ID_FRAME, "wxTolvenmark", wxDefaultPosition, DipSize(800, 600), wxDEFAULT_FRAME_STYLE,
              "ClientFrame"),
      MainWindowParts(coreServices)
{
    clientFrame = this;
    // Where the user types is known before the first box comes by itself.
    unaskedboxes::WatchTyping();
    // Where the keyboard goes back when the window the user typed in is gone.
    unaskedboxes::SetFallbackHome([this]() -> wxWindow* {
        return communicationPanel ? communicationPanel->GetInput() : nullptr;
    });
    lobbyHost = std::make_unique<ClientFrameLobby>(*this, Parts());
    SetLobbyServices(lobbyHost.get());
    if (protocolClock) {
        clock = protocolClock;
    } else {
        ownedClock = std::make_unique<ScaledClock>(connectiontiming::Scale());
        clock = ownedClock.get();
    }
    for (int size : {48, 32, 16})
        icons.AddIcon(MakeIcon(size));
    SetIcons(icons);
    SetFont(TheFonts().GetSizedFont(1, 400));
}

void ClientFrame::Init()
{
    // 1. Sound player.
    soundPlayer = new SoundPlayer(SoundFolder().utf8_string());

    // 2. Receiver, sender, chat handler and controllers.
    routes = std::make_unique<ClientFrameRoutes>(*this, services);
    CConfig& settings = TheConfig();
    serverRequest = new ServerRequest(services, routes->Routes(), settings, *clock);
    serverCommandOwned = new ServerCommand(services, routes->Routes(), settings, *clock);
    serverCommand = serverCommandOwned;
    chatHandler = new ChatHandler(this, Parts());
    identityController = new IdentityController(std::make_unique<ClientFrameIdentityHost>(*this, Parts()));
    teamsController = new TeamsController(std::make_unique<ClientFrameTeamsHost>(*this, Parts()));
    tournamentController = new TournamentController(MakeTournamentHost(*this, Parts()));
    inviteController = new InviteController(*this, Parts());
    uiController = new UIController(this);

    // 3. Stored geometry.
    storedGeometry = TheConfig().LoadSizeAndPosition(this);

    // 4. Satellite frames (with the rest of the start when deferred).
    if (!deferSecondary)
        satellites.Create();

    // 5. Menu bar.
    menu = new Menu(this, Parts());
    // Under a window manager the toolkit shows a new frame only once it
    // knows the size of the manager's frame, and lays the window out at one
    // pixel first: a menu bar there is a child below its minimum height (GTK
    // reports a failed assertion on every start). The bar comes with the
    // window.
    if (wxMenuBar* bar = GetMenuBar()) {
        bar->Hide();
        Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown())
                CallAfter([this]() { ShowMenuBar(); });
        });
    }

    // 6. Sizer.
    mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);

    // 7. Main splitter.
    mainSplitter = new wxSplitterWindow(this, ID_MAIN_SPLITTER, wxDefaultPosition, wxDefaultSize,
                                        wxSP_3D | wxSP_LIVE_UPDATE, "splitterWindow");
    mainSplitter->SetFont(GetFont());

    // 8. Table controller and its view.
    Game* game = GetGame();
    tableHost = std::make_unique<ClientFrameTable>(*this, Parts());
    tableController = new TableController(game, *tableHost);
    tableController->SetCarousel(serverRequest->GetCarousel());
    if (!deferSecondary)
        tableController->CreateTablePanel(mainSplitter);
    claimHost = std::make_unique<ClientFrameClaims>(*this, Parts());
    claimController = std::make_unique<ClaimController>(*claimHost);
    claims = claimController.get();

    // 9. Lobby panel.
    lobbyPanel = new LobbyPanel(mainSplitter, ID_LOBBY_PANEL, wxDefaultPosition, DipSize(640, 480));
    lobbyPanel->ObserveCarousel(serverRequest->GetCarousel());

    // 10. Communication splitter, communication panel and user list.
    communicationSplitter = new wxSplitterWindow(mainSplitter, ID_COMMUNICATION_SPLITTER, wxDefaultPosition,
                                                 wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE, "CommunicationSplit");
    communicationPanel = new CommunicationPanel(communicationSplitter, ID_COMMUNICATION_PANEL, wxDefaultPosition,
                                                DipSize(500, 500), wxCLIP_CHILDREN | wxBORDER_NONE);
    communicationPanel->SetTableChat(dynamic_cast<TableChatServices*>(tableController));
    if (!deferSecondary)
        CreateUserList();

    // 11. Splits.
    const int minimumCommunication = TheConfig().GetMinimumCommunicationSize().GetHeight();
    mainSplitter->SplitHorizontally(lobbyPanel, communicationSplitter, 350);
    mainSplitter->SetMinimumPaneSize(minimumCommunication);
    mainSplitter->SetSashGravity(1.0);
    communicationSplitter->Initialize(communicationPanel);
    communicationSplitter->SetMinimumPaneSize(20);
    communicationSplitter->SetSashGravity(1.0);
    // The splitter by itself hands every change of its width to the chat: a
    // list squeezed to its least width in a narrow window would stay so once
    // the window widens. Once the splitter has its new width, the list is
    // given its width again (KeepUserListWidth): its own, or the one the
    // user dragged it to.
    communicationSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
        // Only the user's drag asks this, with the position the splitter
        // will take (within its panes' least sizes).
        const int width = communicationSplitter->GetClientSize().GetWidth();
        if (event.GetSashPosition() > 0 && event.GetSashPosition() < width)
            userListWidth = width - event.GetSashPosition();
        event.Skip();
    });
    communicationSplitter->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter(&ClientFrame::KeepUserListWidth);
    });
    mainSizer->Add(mainSplitter, 1, wxEXPAND);
    // At a table the user's sash never takes the height the hands need.
    mainSplitter->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& event) {
        // The drag of the sash beside the user list comes up here too; the
        // table's floor is a height, for this sash alone.
        if (event.GetEventObject() != mainSplitter) {
            event.Skip();
            return;
        }
        // Only the user's drag asks this: from now on the sash is the user's.
        sashSettling = false;
        const int floor = TableSashFloor();
        if (event.GetSashPosition() >= 0 && event.GetSashPosition() < floor)
            event.SetSashPosition(floor);
        event.Skip();
    });

    // 12. Run-time bindings.
    lobbyPanel->Bind(wxEVT_LEFT_UP, &ClientFrame::OnMouseUp, this);

    // 13. Title.
    SetTitle("Tolvenmark");

    // 14. Sizes.
    controlsDirty = true;
    UpdateSize(0);

    // 15. First start: centred at the default size.
    if (!storedGeometry) {
        // Sized first, so that the window is centred at its new size; never
        // larger than the screen (a small or scaled one): a window shown
        // larger and made smaller at once may keep the larger size, the
        // desktop's answer to the first request coming after the second.
        const wxRect area = UsableAreaOf(this);
        wxSize size = TheConfig().GetDefaultClientSize();
        if (!area.IsEmpty())
            size.DecTo(area.GetSize());
        SetSize(size);
        Centre(wxBOTH);
    }
    placedPosition = GetPosition();
    placedSize = GetSize();

    // 15-16. The table sash: the default table height on a first start, the
    // stored position unless the window starts maximised. The panes are laid
    // out at the window's size first: a sash placed while the splitter still
    // has its initial size would be moved by the sash gravity as it grows,
    // leaving the communication area a few lines high.
    Layout();
    const int sash = InitialSashPosition(GetClientSize().GetHeight());
    if (sash >= 0)
        mainSplitter->SetSashPosition(sash);
    // The desktop gives the window its real height only once it shows it,
    // and a loaded desktop may show it at another height first and give it
    // the one asked for much later: until the desktop shows the window at
    // the size the program asked for, the sash follows the window's height
    // instead of the sash gravity. One place keeps it: after each frame of
    // the window from the desktop's map on (KeepStartSash), for every
    // change of the window's size or layout comes with a frame; before the
    // map no sash shows.
    sashSettling = sash >= 0;
    askedSize = GetSize();
    wxWeakRef<ClientFrame> self(this);
    gtkwindows::AfterNextMap(this, &sashSettling, [self]() {
        if (self && !self->IsBeingDeleted())
            gtkframefollow::AfterEachFrame(
                self, [self]() { return self && !self->IsBeingDeleted() && self->KeepStartSash(); });
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        // The size event of a size the program sets: the size it asks the
        // desktop for.
        if (sashSettling && gtkwindows::SizeSetByProgram(this))
            askedSize = GetSize();
    });

    // 17. Logged-off presentation.
    ChangeState(STATE_OFFLINE);
    ConnectionStatus(false);

    // 18.
    TheConfig().ApplyClubFormats();

    // 19. Second observer of the game, after the table controller.
    if (game)
        gameSubscription = game->GetObservers()->Subscribe(&routes->game);
}

void ClientFrame::CreateUserList()
{
    if (userList || !communicationSplitter)
        return;
    userList = new UserListCtrl(communicationSplitter, ID_USER_LIST, wxDefaultPosition, wxDefaultSize,
                                wxLC_REPORT | wxBORDER_NONE);
    userList->Hide();
    // Never narrower than its scroll bars (the chat beside it may need the
    // rest of a narrow window).
    KeepRoomForScrollBars(*userList);
    userList->SetTable(&tableController->GetTable());
    userList->SetFont(ChatFont());
    userList->Bind(wxEVT_KEY_DOWN, &ClientFrame::OnKeyDown, this);
}

void ClientFrame::CreateSecondaryWindows()
{
    if (closing || !tableController || !mainSplitter)
        return;
    if (!tablesFrame) {
        satellites.Create();
        if (ClientUser* user = GetUser(); user && tablesFrame)
            tablesFrame->OnStateChanged(user->state);
        if (boardResultFrame)
            boardResultFrame->UpdateGUI();
        if (competitionResultFrame)
            competitionResultFrame->UpdateGUI();
    }
    if (!tableController->GetTablePanel()) {
        tableController->CreateTablePanel(mainSplitter);
        if (TablePanel* panel = tableController->GetTablePanel())
            panel->SetFont(TheFonts().GetSizedFont(1, 400));
        tableController->UpdateSizes(true);
    }
    CreateUserList();
}

void ClientFrame::ShowTable(bool atTable)
{
    TablePanel* tablePanel = tableController ? tableController->GetTablePanel() : nullptr;
    if (!mainSplitter || !tablePanel)
        return;
    if (atTable) {
        if (mainSplitter->GetWindow1() == lobbyPanel) {
            tablePanel->Show();
            mainSplitter->ReplaceWindow(lobbyPanel, tablePanel);
            lobbyPanel->Hide();
        }
        KeepTableWhole();
        if (!communicationSplitter->IsSplit()) {
            userList->Show();
            // The user list's width is counted from the right edge, and kept
            // so until the window is wide enough for it beside the chat's
            // least width: a window narrow as the table is joined (a tiling
            // desktop puts it beside the Tables window) gives the list the
            // room of its scroll bars, and its own width once it widens.
            userListWidth = USER_LIST_WIDTH;
            communicationSplitter->SplitVertically(communicationPanel, userList, -userListWidth);
        }
    } else {
        if (mainSplitter->GetWindow1() == tablePanel) {
            tablePanel->Hide();
            tableController->Reset();
            mainSplitter->ReplaceWindow(tablePanel, lobbyPanel);
            lobbyPanel->Show();
        }
        if (communicationSplitter->IsSplit())
            communicationSplitter->Unsplit(userList);
    }
    userList->Show(atTable);
}

int ClientFrame::TableSashFloor() const
{
    if (!mainSplitter || !mainSplitter->IsSplit() || !tableController)
        return 0;
    TablePanel* table = tableController->GetTablePanel();
    if (!table || mainSplitter->GetWindow1() != table)
        return 0;
    const int room =
        mainSplitter->GetClientSize().GetHeight() - mainSplitter->GetSashSize() - mainSplitter->GetMinimumPaneSize();
    return std::max(0, std::min(table->GetMinSize().GetHeight(), room));
}

void ClientFrame::KeepTableWhole()
{
    // The table takes the sash the lobby had; its hands may need more height
    // than the lobby did (a small screen, larger cards). The communication
    // area keeps its minimum.
    const int wanted = TableSashFloor();
    if (wanted > 0 && mainSplitter->GetSashPosition() < wanted)
        mainSplitter->SetSashPosition(wanted);
}

void ClientFrame::UpdateSize(int sizeIndex)
{
    Err::Guard("ClientFrame::UpdateSize(int sizeIndex)", [&] {
        const wxFont tableFont = TheFonts().GetSizedFont(1, 400);
        SetFont(tableFont);
        if (mainSplitter)
            mainSplitter->SetFont(tableFont);
        if (tableController && tableController->GetTablePanel())
            tableController->GetTablePanel()->SetFont(tableFont);
        wxLogMessage("table fontsize: %d ps", tableFont.GetPointSize());

        const wxFont chatFont = ChatFont();
        if (userList)
            userList->SetFont(chatFont);
        if (communicationPanel)
            communicationPanel->SetFont(chatFont);
        wxLogMessage("chat fontsize: %d ps", chatFont.GetPointSize());

        // The minimum of the size tables, but never more than the screen
        // (a small screen or a scaled desktop): the window must fit.
        const wxRect area = UsableAreaOf(this);
        wxSize minimum = TheConfig().GetMinimumClientSize();
        if (!area.IsEmpty())
            minimum.DecTo(area.GetSize());
        wxSize size = GetSize();
        size.x = std::max(size.x, minimum.x);
        size.y = std::max(size.y, minimum.y);
        SetMinSize(minimum);
        SetSize(size);

        // Keep the window on the displays: on the usable areas, across two
        // of them where it lies so.
        if (!IsMaximized()) {
            const wxRect fitted = FittedOnDisplays(this, GetRect());
            if (fitted != GetRect())
                SetSize(fitted);
        }

        if (mainSplitter)
            mainSplitter->SetSashPosition(
                std::max(mainSplitter->GetSashPosition(), TheConfig().GetMinimumTableSize().GetHeight()));
        KeepTableWhole();

        if (tableController)
            tableController->UpdateSizes(true);
        if (lobbyPanel) {
            lobbyPanel->UpdateAppearance();
            lobbyPanel->SetMinSize(TheConfig().GetMinimumTableSize());
        }
        if (communicationPanel) {
            communicationPanel->UpdateSize();
            // Larger fonts can need more than the usual minimum height below
            // the table: a pane given less than its controls need squeezes
            // the input line.
            if (mainSplitter)
                mainSplitter->SetMinimumPaneSize(
                    std::max(TheConfig().GetMinimumCommunicationSize().GetHeight(),
                             communicationPanel->GetSizer() ? communicationPanel->GetSizer()->GetMinSize().GetHeight()
                                                            : 0));
        }
        if (boardResultFrame)
            boardResultFrame->UpdateGUI();
        if (competitionResultFrame)
            competitionResultFrame->UpdateGUI();
        Layout();
        Refresh();
    });
}

int ClientFrame::InitialSashPosition(int clientHeight) const
{
    int sash = storedGeometry ? -1 : TheConfig().GetDefaultTableSize().GetHeight();
    if (!TheConfig().LoadMaximized(const_cast<ClientFrame*>(this))) {
        const int stored = TheConfig().ReadFormSetting("splitTable");
        if (stored != -1)
            sash = placement::StoredSashPosition(stored, clientHeight,
                                                 TheConfig().GetMinimumCommunicationSize().GetHeight(),
                                                 TheConfig().GetMinimumLowerAreaSize().GetHeight(),
                                                 TheConfig().GetMinimumTableSize().GetHeight());
    }
    return sash;
}

bool ClientFrame::KeepStartSash()
{
    if (!sashSettling || !mainSplitter || closing)
        return false;
    ShowMenuBar();
    const int wanted = InitialSashPosition(GetClientSize().GetHeight());
    if (wanted >= 0 && wanted != mainSplitter->GetSashPosition())
        mainSplitter->SetSashPosition(wanted);
    // A maximised window has the size the desktop gives it, whatever was
    // asked.
    if (placement::AtDesktopsSize(this) && (GetSize() == askedSize || IsMaximized() || IsFullScreen()))
        sashSettling = false;
    return sashSettling;
}

void ClientFrame::ShowMenuBar()
{
    wxMenuBar* bar = GetMenuBar();
    if (bar && !bar->IsShown() && IsShown() && placement::IsShown(this)) {
        bar->Show();
        Layout();
    }
}

void ClientFrame::SettleOnDesktop()
{
    if (!IsShown() || closing)
        return;
    ShowMenuBar();
    if (IsMaximized() || IsIconized())
        return;
    // A window manager may place a new window by its own rules and ignore
    // the position the build gave: the window goes back there, its frame
    // (now known) wholly on the displays' usable areas (across two of them
    // where it was placed so).
    // The manager's frame is known now and counts in the window's size.
    const wxPoint wanted = placedPosition == wxDefaultPosition ? GetPosition() : placedPosition;
    const wxSize size = placedSize == wxDefaultSize ? GetSize() : placedSize;
    const wxRect placed = FittedOnDisplays(this, wxRect(wanted, size));
    if (placed.GetSize() != GetSize())
        SetSize(placed.GetSize());
    // The size the window keeps from now on, whether the desktop gave it
    // already or has yet to.
    askedSize = placed.GetSize();
    // Asked of the desktop even when the toolkit believes the window is
    // there already: it may not have heard yet where the manager put it.
    MoveOnDesktop(this, placed.GetPosition());
    Layout();
    const int sash = InitialSashPosition(GetClientSize().GetHeight());
    if (sash >= 0 && mainSplitter)
        mainSplitter->SetSashPosition(sash);
}

void ClientFrame::OnSize(wxSizeEvent& event)
{
    if (communicationSplitter && communicationSplitter->IsSplit() &&
        communicationSplitter->GetSashPosition() < 55)
        communicationSplitter->SetSashPosition(55);
    event.Skip();
}

void ClientFrame::KeepUserListWidth()
{
    if (!communicationSplitter || !communicationSplitter->IsSplit())
        return;
    const int width = communicationSplitter->GetClientSize().GetWidth();
    // Counted from the right edge, as far as the chat keeps its least width
    // and the list the room of its scroll bars (the splitter's own limits,
    // the list's first): asked so, the splitter holds no position that it
    // could not take, to take it later in the middle of a drag.
    const int leastPane = communicationSplitter->GetMinimumPaneSize();
    const int chatLeast = std::max(leastPane, communicationSplitter->GetWindow1()->GetMinWidth());
    const int listLeast = std::max(leastPane, communicationSplitter->GetWindow2()->GetMinWidth());
    int position = std::max(width - userListWidth, chatLeast);
    position = std::min(position, width - communicationSplitter->GetSashSize() - listLeast);
    if (position <= 0 || position == communicationSplitter->GetSashPosition())
        return;
    communicationSplitter->SetSashPosition(position);
}

void ClientFrame::OnIconize(wxIconizeEvent& event)
{
    if (event.IsIconized()) {
        for (wxWindow* child : GetChildren()) {
            auto* frame = dynamic_cast<wxFrame*>(child);
            if (!frame || !frame->IsShown())
                continue;
            if (frame->HasFlag(wxFRAME_FLOAT_ON_PARENT))
                continue;
            if (frame->GetPosition() == wxPoint(-8000, -8000))
                continue;
            frame->Hide();
            iconizedFrames.push_back(frame);
        }
    } else {
        const wxWindowList& children = GetChildren();
        for (wxWindow* remembered : iconizedFrames) {
            // A frame destroyed meanwhile is no child any more.
            if (children.Find(remembered) == nullptr)
                continue;
            auto* frame = dynamic_cast<wxFrame*>(remembered);
            if (!frame)
                continue;
            if (frame->IsIconized())
                frame->Iconize(false);
            frame->Show();
        }
        iconizedFrames.clear();
        FocusOnChat();
    }
    event.Skip();
}

void ClientFrame::OnClose(wxCloseEvent& event)
{
    const bool canVeto = event.CanVeto();
    if (canVeto) {
        event.Veto();
    } else if (modalruns::Standing() > 0) {
        // A close that cannot be refused (the session ends, or a signal)
        // while modal runs stand: each is answered with Cancel, innermost
        // first, and the teardown follows once the last has returned, so
        // that no window is destroyed under a running modal loop.
        modalruns::EndAllThen([this] {
            if (!closing)
                ConfirmExit(false);
        });
        return;
    }
    ConfirmExit(canVeto);
}

wxTimer* ClientFrame::GetTimer(int id) const
{
    switch (id) {
    case ID_CONNECTION_TIMER:
        return connectionTimer;
    case ID_MAIN_TIMER:
        return mainTimer;
    case ID_RETRY_TIMER:
        return retryTimer;
    case ID_CONNECTING_TIMER:
        return connectingTimer;
    case ID_RESUME_TIMER:
        return resumeTimer;
    default:
        return nullptr;
    }
}

ClientFrame::~ClientFrame()
{
    unaskedboxes::SetFallbackHome({});
    if (GetLobbyServices() == lobbyHost.get())
        SetLobbyServices(nullptr);
    gameSubscription.Reset();

    for (wxTimer** timer : {&resumeTimer, &retryTimer, &connectionTimer, &mainTimer, &connectingTimer}) {
        if (*timer)
            (*timer)->Stop();
        delete *timer;
        *timer = nullptr;
    }
    delete socket;
    socket = nullptr;

    delete tableController;
    tableController = nullptr;
    delete serverRequest;
    serverRequest = nullptr;
    if (serverCommand == serverCommandOwned)
        serverCommand = nullptr;
    delete serverCommandOwned;
    serverCommandOwned = nullptr;
    delete chatHandler;
    chatHandler = nullptr;
    delete teamsController;
    teamsController = nullptr;
    delete inviteController;
    inviteController = nullptr;
    delete serverLogController;
    serverLogController = nullptr;
    delete uiController;
    uiController = nullptr;
    ClientUser* own = GetUser();
    for (auto& entry : userMap)
        if (entry.second != own)
            delete entry.second;
    userMap.clear();
    delete soundPlayer;
    soundPlayer = nullptr;
    delete identityController;
    identityController = nullptr;
    delete tournamentController;
    tournamentController = nullptr;

    if (clientFrame == this)
        clientFrame = nullptr;
}
