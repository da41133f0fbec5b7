/*
 * Chat lines pass through OnChat, which gathers the facts about the user, lets chatrules choose a
 * route, and then plays the sound, fills the partner's private window and writes to the main
 * window as that route says. Private windows are kept in a map by partner name, and OpenPrivate
 * creates, places and shows them. A window the user closes is only hidden, so its text lasts until
 * a forced close destroys it. Next to the map stand the grid cells the shown windows occupy and
 * the list of recent partners that ShowNext steps through.
 */
#include "mainwindow/chathandler.h"

#include "app/config.h"
#include "app/dip.h"
#include "app/language.h"
#include "app/soundplayer.h"
#include "controls/controlservices.h"
#include "controls/messageframe.h"
#include "mainwindow/chatframe.h"
#include "mainwindow/chatrouting.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframeroutes.h"
#include "model/activityprocess.h"
#include "model/bid.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/table.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"

#include <wx/display.h>
#include <wx/log.h>

namespace {

wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Placements are stored per grid cell, not per partner: cell 2 gives "ChatPos2", whoever's window
// stands there. OpenPrivate loads and OnCloseChat saves under this same name.
wxString CellName(int cell)
{
    return wxString::Format("ChatPos%d", cell);
}

}  // namespace

ChatHandler::ChatHandler(ClientFrame* frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

ChatHandler::~ChatHandler()
{
    // The windows die with the main window; none may call back into here.
    for (auto& entry : windows)
        if (ChatFrame* window = entry.second.get())
            window->Unbind(wxEVT_CLOSE_WINDOW, &ChatHandler::OnCloseChat, this);
}

wxString ChatHandler::GetRoleName(const std::string& name, int role) const
{
    return chatrules::RoleName(name, role);
}

void ChatHandler::OnChat(const std::string& text, const std::string& sender, const std::string& receiver,
                         const std::string& table, int channel, int role)
{
    ClientUser* user = parts.GetUser();
    ChatFacts facts;
    if (user) {
        facts.userName = user->userName;
        facts.directorRight = user->directorRight;
        facts.inLobby = user->state == STATE_LOBBY;
    }
    facts.privateSound = config && config->GetBeep(2);
    // Gives an empty text when the activity process, the table or the language is missing. The
    // shared pointer holds the table while its text is built.
    facts.tableInfo = [this](const std::string& name) {
        ActivityProcess* activity = parts.services.GetActivityProcess();
        Collection<Table>* tables = activity ? activity->GetTables() : nullptr;
        std::shared_ptr<Table> found = tables ? tables->findByName(name) : nullptr;
        return found && language ? language->FormatTableInfo(found.get()) : std::string();
    };

    const ChatLine line{text, sender, receiver, table, channel, role};
    const ChatRoute route = chatrules::RouteIncoming(line, facts);
    if (route.rememberSender)
        lastPrivateSender = sender;
    if (route.playSound && parts.soundPlayer)
        parts.soundPlayer->Play(SoundRole::PrivateMessage);
    if (route.showPrivate)
        ShowPrivate(text, sender, receiver, channel, role);
    if (frame)
        frame->DisplayChat(route.kind, route.header, Utf8(text));
}

// The explanation is made into a chat line and sent through OnChat, so it is routed and shown like
// a line from the server.
void ChatHandler::ShowExplanation(const Bid& call, const std::string& player)
{
    ClientUser* user = parts.GetUser();
    const std::string bidText = language ? language->GetBidText(call, false) : std::string();
    const ChatLine line =
        chatrules::ExplanationLine(bidText, call.explanation, player, user ? user->userName : std::string());
    OnChat(line.text, line.sender, line.receiver, line.table, line.channel, line.role);
}

void ChatHandler::NotDelivered(int reason, const std::string& name)
{
    const wxString text = chatrules::NotDeliveredText(reason, name);
    if (frame)
        frame->SystemMessage(text);
    // A notice never opens a window, but it is added to an existing one even while that is hidden.
    if (ChatFrame* window = FindPrivate(name))
        window->AddLine(KIND_NOT_DELIVERED, text, wxEmptyString);
}

// Null means either that the name is unknown or that its entry no longer holds a window. Callers
// treat both alike.
ChatFrame* ChatHandler::FindPrivate(const std::string& name) const
{
    auto found = windows.find(name);
    return found == windows.end() ? nullptr : found->second.get();
}

// The result tells whether a window was created, not whether it shows. MODE_KEEP leaves a hidden
// window hidden, MODE_SHOW gives the keyboard even to one already shown, and MODE_SHOW_INACTIVE
// leaves a shown one as it is.
bool ChatHandler::OpenPrivate(const std::string& name, int mode)
{
    bool created = false;
    ChatFrame* window = FindPrivate(name);
    if (!window) {
        long style = wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxMAXIMIZE_BOX;
        if (TheConfig().chatOnTop)
            style |= wxFRAME_FLOAT_ON_PARENT;
        window = new ChatFrame(frame, wxID_ANY, Utf8(name), wxDefaultPosition, DipSize(400, 300), style);
        window->Bind(wxEVT_CLOSE_WINDOW, &ChatHandler::OnCloseChat, this);
        // The key must equal the partner name in UTF-8, because OnCloseChat erases the entry by
        // that name.
        windows[name] = window;
        if (serverCommand)
            serverCommand->SystemMessage("Opening chat window to [" + name + "]");
        created = true;
    }

    // Only a hidden window about to show takes a cell here; a shown one stays where the user has
    // it. This must come before the show calls below, which would make IsShown true.
    if (mode != MODE_KEEP && !window->IsShown()) {
        const chatrules::CellPlace place = cells.Take(
            [window](int cell) { return TheConfig().LoadSizeAndPosition(window, CellName(cell)); },
            [this](int cell) { return CalcPositionOf(cell); });
        window->cell = place.cell;
        if (!place.stored) {
            if (place.point != wxPoint(-1, -1))
                window->Move(place.point);
            else if (ChatFrame* active = GetActiveWindow())
                // The grid's place is under the active chat window. Left to
                // itself the desktop may put the window in the screen's
                // corner: it comes one step down and right of that window.
                window->Move(active->GetPosition() + wxPoint(chatrules::GRID_CASCADE, chatrules::GRID_CASCADE));
        }
        // Inside the screen and clear of the line the user types in.
        if (frame)
            frame->KeepClearOfChatInput(window);
        // Shown before, the window would map where it stood last.
        window->PlaceAtNextShow();
    }
    if (mode == MODE_SHOW) {
        window->ShowWithKeyboard();
    } else if (mode == MODE_SHOW_INACTIVE && !window->IsShown()) {
        window->ShowWithoutKeyboard();
    }
    return created;
}

// With autoShowChat off the window is still created, but hidden, and gathers the lines until it is
// opened.
bool ChatHandler::ShowPrivate(const std::string& text, const std::string& sender, const std::string& receiver,
                              int channel, int role)
{
    ClientUser* user = parts.GetUser();
    const ChatLine line{text, sender, receiver, std::string(), channel, role};
    const PrivateRoute route = chatrules::RoutePrivate(line, user ? user->userName : std::string());
    OpenPrivate(route.partner, TheConfig().autoShowChat ? MODE_SHOW_INACTIVE : MODE_KEEP);
    ChatFrame* window = FindPrivate(route.partner);
    if (!window)
        return false;
    window->AddLine(route.kind, Utf8(text), route.header);
    wxLogVerbose("Private line (%d) in the window of '%s'.", route.kind, Utf8(route.partner));
    // Only the partner's own lines move him to the front; what the user writes leaves the order
    // alone.
    if (route.fromPartner)
        MakeRecent(route.partner);
    return true;
}

// Moves the name to the front without leaving a duplicate and restarts the stepping: A, B, C
// becomes C, A, B when C writes.
void ChatHandler::MakeRecent(const std::string& name)
{
    for (auto it = recent.begin(); it != recent.end();) {
        if (*it == name)
            it = recent.erase(it);
        else
            ++it;
    }
    recent.insert(recent.begin(), name);
    cursor = 0;
}

bool ChatHandler::IsPrivateShown(const std::string& name) const
{
    ChatFrame* window = FindPrivate(name);
    return window && window->IsShown();
}

// Steps through the recent partners, passing over the window the user is in. With A, B, C and the
// cursor at 0, a call from A shows B and sets the cursor to 2, the next shows C and sets it to 3,
// and the one after wraps to A. If the current partner is the only one, his own window comes up
// again.
void ChatHandler::ShowNext(const wxString& currentName)
{
    std::string current = currentName.utf8_string();
    while (!recent.empty()) {
        if (cursor >= recent.size())
            cursor = 0;
        size_t index = cursor;
        if (recent[index] == current)
            index = (index + 1) % recent.size();
        ChatFrame* window = FindPrivate(recent[index]);
        if (!window) {
            // Erasing moves the following name to this index, so the search goes on from there.
            // The list shrinks on each such turn, which ends the loop.
            recent.erase(recent.begin() + static_cast<std::ptrdiff_t>(index));
            cursor = index;
            current.clear();
            continue;
        }
        if (frame)
            frame->ShowFrame(window, true, true);
        else
            window->Show();
        cursor = index + 1;
        return;
    }
}

// Does nothing until a route has asked for a sender to be remembered.
void ChatHandler::ReplyToLast()
{
    if (!lastPrivateSender.empty())
        OpenPrivate(lastPrivateSender, MODE_SHOW);
}

ChatFrame* ChatHandler::GetActiveWindow() const
{
    for (const auto& entry : windows)
        if (ChatFrame* window = entry.second.get(); window && window->IsActive())
            return window;
    return nullptr;
}

wxPoint ChatHandler::CalcPositionOf(int cell)
{
    chatrules::GridFacts facts;
    facts.anyOccupied = !cells.Taken().empty();
    if (frame)
        facts.mainWindow = frame->GetPosition();
    for (const auto& entry : windows) {
        ChatFrame* window = entry.second.get();
        // Only a window that stands on the grid marks its origin.
        if (window && window->IsShown() && window->cell == 0 && cells.Taken().count(0)) {
            facts.hasCellZero = true;
            facts.cellZero = window->GetPosition();
            break;
        }
    }
    facts.display = wxDisplay(0u).GetGeometry().GetSize();
    if (ChatFrame* active = GetActiveWindow()) {
        facts.hasActive = true;
        facts.active = active->GetRect();
    }
    return chatrules::GridPosition(cell, facts, origin);
}

// A close that can be vetoed hides the window, keeping its conversation and any unsent line for
// the next OpenPrivate. A forced one, as from CloseAll, removes it for good.
void ChatHandler::OnCloseChat(wxCloseEvent& event)
{
    auto* window = dynamic_cast<ChatFrame*>(event.GetEventObject());
    if (!window) {
        event.Skip();
        return;
    }
    // A hidden window gave its cell back earlier, and another may stand there now, so only a shown
    // one frees it. The test has to come before Hide.
    if (window->IsShown())
        cells.Free(window->cell, [window](int cell) { TheConfig().SaveSizeAndPosition(window, CellName(cell)); });
    if (event.CanVeto()) {
        event.Veto();
        window->Hide();
        return;
    }
    // The entry goes first, so that no lookup can return a window being destroyed.
    windows.erase(window->GetPartnerName().utf8_string());
    window->Destroy();
}

void ChatHandler::AskJoinTable(const wxString& tableName)
{
    ClientUser* user = parts.GetUser();
    if (!frame || !user || user->state == STATE_OFFLINE)
        return;
    const UserPermission permission = user->GetPermission(PERMISSION_JOIN_TABLE);
    if (!permission.allowed) {
        frame->HandlePermissionDenied(permission, nullptr);
        return;
    }
    // One question window serves all requests: a later one replaces the text and the callback of
    // the one before.
    if (!joinTableWindow) {
        joinTableWindow = new MessageFrame(frame, wxEmptyString, wxEmptyString, wxYES | wxNO, wxYES);
        joinTableWindow->keepOnClose = true;
    }
    joinTableWindow->SetMessage(controlsvc::Text("FDIALOGINPUT_JOIN_TABLE_MSG", tableName),
                                controlsvc::Text("FDIALOGINPUT_JOIN_TABLE_TITLE"), wxYES | wxNO, wxYES);
    const std::string name = tableName.utf8_string();
    joinTableWindow->SetCallback([this, name](int answer) {
        if (answer != wxYES)
            return;
        ClientUser* own = parts.GetUser();
        if (!own)
            return;
        // The user's state may have changed while the question stood open, so the permission is
        // asked for again at the answer.
        const UserPermission again = own->GetPermission(PERMISSION_JOIN_TABLE);
        if (!again.allowed) {
            frame->HandlePermissionDenied(again, nullptr);
            return;
        }
        // The join is sent only after CheckAndConfirmLeave returns true.
        if (frame->GetRoutes()->activities.CheckAndConfirmLeave(true) && serverCommand)
            serverCommand->JoinTableByName(name, 0);
    });
    frame->ShowFrame(joinTableWindow, true, true);
}

void ChatHandler::CloseJoinTable()
{
    if (joinTableWindow)
        joinTableWindow->Close(true);
}

void ChatHandler::CloseAll()
{
    // Close(true) runs OnCloseChat at once, which erases from the map. Looping over the map itself
    // would break its iterator, so the windows are copied out first.
    std::vector<ChatFrame*> open;
    for (auto& entry : windows)
        if (ChatFrame* window = entry.second.get())
            open.push_back(window);
    for (ChatFrame* window : open)
        window->Close(true);
    cells.Clear();
    windows.clear();
}
