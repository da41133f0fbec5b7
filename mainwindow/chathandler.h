#pragma once
// ChatHandler: the chat router. Every chat line of the server comes here
// (through the protocol's ChatHandlerServices): it is headed by channel and
// sender role, coloured by kind, may sound the private-message bell, goes
// to the communication area, and private lines also go into one private
// chat window per partner. Every request to open a private window, from
// whatever window, goes through OpenPrivate. Shown windows take cells of a
// 400 x 300 grid on the screen; closing one by the user only hides it, and
// CloseAll (log-out, exit, update) closes them for good.
//
// A table link in a chat line asks, in one kept window, whether to join
// that table (AskJoinTable).
//
// The rules themselves are in chatrouting.h; this class applies them to
// the windows. The main window owns the one instance.
#include "mainwindow/chatrouting.h"
#include "protocol/usercontrollerservices.h"

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class Bid;
class ChatFrame;
class ClientFrame;
class MessageFrame;
struct MainWindowParts;
class wxCloseEvent;

class ChatHandler : public ChatHandlerServices {
public:
    // OpenPrivate modes.
    enum { MODE_KEEP = 0, MODE_SHOW = 1, MODE_SHOW_INACTIVE = 2 };

    ChatHandler(ClientFrame* frame, const MainWindowParts& parts);
    ~ChatHandler() override;
    ChatHandler(const ChatHandler&) = delete;
    ChatHandler& operator=(const ChatHandler&) = delete;

    // An incoming chat line (the receiver's field order is sender, table,
    // receiver, text, channel, role).
    void OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                const std::string& table, int channel, int role) override;
    // The server's notice that a line to `name` was not delivered.
    void NotDelivered(int reason, const std::string& name) override;
    // An explained call as a line of the player who made it.
    void ShowExplanation(const Bid& call, const std::string& player);

    // Finds or makes (hidden) the private window of the name; MODE_SHOW
    // shows and raises it, MODE_SHOW_INACTIVE shows it without activating
    // it. True when the window was made by this call.
    bool OpenPrivate(const std::string& name, int mode);
    // Puts a private line into the partner's window; true when one took it.
    bool ShowPrivate(const std::string& text, const std::string& sender, const std::string& receiver, int channel,
                     int role);
    bool IsPrivateShown(const std::string& name) const;
    // Brings the window of the next recent partner after `current` forward.
    void ShowNext(const wxString& current);
    // Opens the window of the last user who sent a private line.
    void ReplyToLast();
    // The first window, in name order, that is active; null when none.
    ChatFrame* GetActiveWindow() const;
    // Where the window of a grid cell goes; (-1, -1): where the system puts it.
    wxPoint CalcPositionOf(int cell);
    // Closes every private window for good.
    void CloseAll();
    wxString GetRoleName(const std::string& name, int role) const;
    // The question whether to join the table named in a chat link (not
    // asked offline or without the permission to join; the permission is
    // checked again on the answer).
    void AskJoinTable(const wxString& tableName);
    // Closes the join question for good (the program's end).
    void CloseJoinTable();
    MessageFrame* GetJoinTableWindow() const { return joinTableWindow.get(); }

    // State others read.
    ChatFrame* FindPrivate(const std::string& name) const;
    const std::string& GetLastPrivateSender() const { return lastPrivateSender; }
    const std::vector<std::string>& GetRecentPartners() const { return recent; }
    const std::set<int>& GetOccupiedCells() const { return cells.Taken(); }

private:
    void OnCloseChat(wxCloseEvent& event);
    void MakeRecent(const std::string& name);

    ClientFrame* frame;
    const MainWindowParts& parts;
    // By partner name (case-sensitive); the toolkit owns the windows.
    std::map<std::string, wxWeakRef<ChatFrame>> windows;
    chatrules::ChatCells cells;
    std::vector<std::string> recent;  // most recent first
    size_t cursor = 0;
    std::string lastPrivateSender;
    // The join question, made on the first link and kept (a child of the
    // main window).
    wxWeakRef<MessageFrame> joinTableWindow;
    wxPoint origin{-1, -1};
};
