#pragma once
// Menu: the main window's menu bar. It builds the seven menus (Club,
// Hosting, Location, Playing, View, Debug in debug mode only, Help) with their
// translated labels once, installs itself in the main window together with
// the window's keyboard accelerators, and recomputes which items are usable,
// checked and how the relabelled items read whenever the main window applies
// its deferred control update. The rules live in menustate.h; this class only
// gathers their facts from the main window and applies the result.
//
// Choosing an item sends a menu command with the item's id to the main
// window (ClientFrame::OnMenu, clientframe_commands.cpp).
#include "mainwindow/menustate.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include <array>
#include <string>
#include <vector>

class ClientFrame;
struct MainWindowParts;

class Menu : public wxMenuBar {
public:
    // Older names of some ids, used across the main window.
    enum {
        ID_ENTER_CLUB = MENU_LOGIN,
        ID_LEAVE_CLUB = MENU_LEAVE_CLUB,
        ID_TOURNAMENT = MENU_TOURNEY,
        ID_EXIT = MENU_EXIT,
        ID_SHOW_BIDDING = MENU_SHOW_BIDDING,
        ID_SHOW_LAST_TRICK = MENU_LAST_TRICK,
        ID_PLAYED_CARDS = MENU_PLAYED_CARDS,
        ID_COMPETITION_RESULTS = MENU_COMPETITION_RESULTS,
    };

    // One keyboard accelerator of the main window.
    struct Accelerator {
        int modifiers;  // wxACCEL_ALT, wxACCEL_CTRL, wxACCEL_SHIFT
        int key;        // WXK_F1.. or a character
        int command;
    };
    // The window's accelerators in their order. F1 opens the web site, the
    // item that shows F1.
    static const std::vector<Accelerator>& Accelerators();

    // Builds the menus, installs the bar and the accelerators in the frame.
    // The items keep the toolkit's initial state until the first update.
    Menu(ClientFrame* frame, const MainWindowParts& parts);
    ~Menu() override;

    // Login usable when not connected; Leave, Identity, Tables, Played Board
    // and Contacts when connected.
    void SetConnected(bool connected);
    bool IsConnected() const { return connected; }
    // Applies the menu rules to the items (ends with UpdateFollowPlayer).
    void UpdateControls();
    // The Follow Player submenu alone.
    void UpdateFollowPlayer();

    // What the rules read, gathered from the main window.
    MenuFacts GatherFacts() const;

    // Item operations that ignore ids without an item.
    void Enable(int id, bool enable);
    void Check(int id, bool check);
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;
    void SetItemLabel(int id, const wxString& label);

    // The player an item 6043-6046 follows (UTF-8; empty: a free seat).
    std::string GetFollowName(int id) const;

private:
    void Apply(const MenuState& state, bool followOnly);

    ClientFrame* frame;
    const MainWindowParts& parts;
    wxMenu* clubMenu = nullptr;
    wxMenu* tourneyMenu = nullptr;
    wxMenu* hostingMenu = nullptr;
    wxMenu* moderatorMenu = nullptr;
    wxMenu* courseMenu = nullptr;
    wxMenu* locationMenu = nullptr;
    wxMenu* sitMenu = nullptr;
    wxMenu* followMenu = nullptr;
    wxMenu* playingMenu = nullptr;
    wxMenu* viewMenu = nullptr;
    wxMenu* debugMenu = nullptr;
    wxMenu* helpMenu = nullptr;
    bool connected = false;
    std::array<std::string, 4> followNames;
};
