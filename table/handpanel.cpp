/*
 * Shows one player's hand at the table, a caption with the player's name above or among the cards,
 * and turns clicks on cards into plays. SetHistory picks the record, either a fixed one or the
 * controller's live one; UpdateCards deals its cards onto the card panels, and RemoveCard takes
 * them off one by one. The hand paints the cards itself and finds the one under the pointer, so
 * OnMouse hands mouse events on to OnCardMouse, which asks the controller whether a card may be
 * played. A short click lock follows each play. RefreshState brings caption, cards and highlight
 * back in line with the record.
 */
#include "table/handpanel.h"

#include "app/config.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/ccplaycontroller.h"
#include "model/activitytype.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/hand.h"
#include "model/history.h"
#include "model/user.h"
#include "table/cardpanel.h"
#include "table/handrules.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "table/tablepanel.h"
#include "table/tabledrawing.h"
#include "table/titlepanel.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/region.h>
#include <wx/utils.h>

#include <exception>

HandPanel::HandPanel()
{
    Clear();
}

HandPanel::~HandPanel()
{
    // A timer left running could notify a hand that no longer exists.
    if (clickLock)
        clickLock->Stop();
}

void HandPanel::Clear()
{
    // Until CreateControls makes the timer again there is no click lock, which IsClickLocked reads
    // as unlocked.
    clickLock.reset();
    record = nullptr;
    showsLive = false;
    playerName.clear();
    playerConnected = true;
    controller = nullptr;
    name.clear();
    faceUp = true;
    // These arrays only point at card panels; the panels themselves belong to ownedCards, which is
    // not emptied here.
    cards.fill(nullptr);
    rows.fill(nullptr);
    title = nullptr;
}

bool HandPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // With this style wx does not erase the background before a paint event, which avoids flicker;
    // OnPaint's buffer therefore has to supply the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(TheFonts().GetRelativeFont(parent, 0, 400));
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    record = nullptr;
    showsLive = false;
    vulnerable = false;
    UpdateCards(nullptr);
    return true;
}

void HandPanel::CreateControls()
{
    clickLock = std::make_unique<wxTimer>(this, ID_CLICK_LOCK);
    Bind(wxEVT_PAINT, &HandPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &HandPanel::OnSize, this);
    Bind(wxEVT_TIMER, &HandPanel::OnTimer, this, ID_CLICK_LOCK);
    // This binds the whole id range from ID_ADD_CONTACT to ID_SHOW_IDENTITY. ID_EDIT_PARTICIPANT
    // gets a binding of its own, as would any new menu id outside the range.
    Bind(wxEVT_MENU, &HandPanel::OnMenu, this, ID_ADD_CONTACT, ID_SHOW_IDENTITY);
    Bind(wxEVT_MENU, &HandPanel::OnMenu, this, ID_EDIT_PARTICIPANT);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MOTION,
                      wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(type, &HandPanel::OnMouse, this);
    if (title) {
        title->Bind(wxEVT_LEFT_DCLICK, &HandPanel::OnTitleMouse, this);
        title->Bind(wxEVT_RIGHT_DOWN, &HandPanel::OnTitleMouse, this);
    }
    for (CardPanel* card : cards) {
        if (!card)
            continue;
        for (auto type : {wxEVT_LEFT_UP, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN})
            card->Bind(type, &HandPanel::OnCardMouse, this);
    }
}

void HandPanel::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void HandPanel::OnPaint(wxPaintEvent&)
{
    // The paint DC is made before the early returns: a paint event handled without one leaves the
    // area invalid on some platforms, and the event comes again and again.
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    // The caption and the cards are drawn off-screen and reach the window in
    // one copy: every picture drawn on the window itself is a transfer to
    // the display of its own.
    const wxRect area = tabledraw::PaintArea(*this);
    if (area.IsEmpty())
        return;
    tabledraw::PaintBuffer buffer(dc, area, tabledraw::Scale(dc),
                                  background.IsOk() ? background : GetBackgroundColour());
    // The caption goes into the buffer first, so a card that overlaps it is drawn on top.
    PaintTitle(buffer.dc);
    PaintCards(buffer.dc, GetUpdateRegion());
}

void HandPanel::PaintCards(wxDC& dc, const wxRegion& damaged)
{
    for (const std::unique_ptr<CardPanel>& card : ownedCards) {
        if (!card->IsShown())
            continue;
        const wxRect place = card->GetRect();
        // A card wholly outside the damaged region is skipped. An empty region gives no
        // information, so then all shown cards are drawn.
        if (place.IsEmpty() || (!damaged.IsEmpty() && damaged.Contains(place) == wxOutRegion))
            continue;
        // The clip is set while the origin is still the hand's, because the rectangle is in the
        // hand's coordinates. Only then does the origin move, so that a card at (40, 20) can paint
        // from its own (0, 0). Both are undone before the next card, whose rectangle is again
        // relative to the hand.
        dc.SetClippingRegion(place);
        dc.SetDeviceOrigin(place.x, place.y);
        card->Paint(dc);
        dc.SetDeviceOrigin(0, 0);
        dc.DestroyClippingRegion();
    }
}

CardPanel* HandPanel::CardAt(const wxPoint& point) const
{
    for (const std::unique_ptr<CardPanel>& card : ownedCards)
        if (card->IsShown() && card->GetRect().Contains(point))
            return card.get();
    return nullptr;
}

namespace {

// Hands a mouse event of the hand on to a card as the card's own.
void SendToCard(CardPanel* card, wxEventType type, const wxMouseEvent& event)
{
    wxMouseEvent forwarded(event);
    // The type may differ from the original: a plain motion over the hand can become an enter for
    // one card and a leave for another.
    forwarded.SetEventType(type);
    forwarded.SetEventObject(card);
    // Turns the hand's coordinates into the card's: a pointer at (50, 30) over a card at (40, 20)
    // becomes (10, 10). OnCardMouse adds the card's position back when it tests for the caption.
    forwarded.SetPosition(event.GetPosition() - card->GetPosition());
    card->ProcessEvent(forwarded);
}

}  // namespace

// Finds the card under the pointer and makes up the enter and leave events that separate windows
// would receive. The remembered card, hovered, is compared with the new one, so they are sent only
// on a change. Releases, double clicks and right clicks on a card go to that card; away from the
// cards they belong to the caption or the table.
void HandPanel::OnMouse(wxMouseEvent& event)
{
    const wxEventType type = event.GetEventType();
    // A leave into the caption window still has the pointer over the hand.
    pointerOver = type != wxEVT_LEAVE_WINDOW || wxRect(GetClientSize()).Contains(event.GetPosition());
    CardPanel* under = type == wxEVT_LEAVE_WINDOW ? nullptr : CardAt(event.GetPosition());
    if (under != hovered) {
        CardPanel* left = hovered;
        hovered = under;
        if (left)
            SendToCard(left, wxEVT_LEAVE_WINDOW, event);
        // A card lit while the pointer rested (a new turn, the end of the
        // click lock) need not be the one it last moved over.
        DimAllBut(under);
        if (under)
            SendToCard(under, wxEVT_ENTER_WINDOW, event);
    }
    if (under && type == wxEVT_LEFT_DOWN) {
        // A press on a card takes the keyboard from the chat, as a click on
        // a window of its own would: Alt with a suit's initial then reaches
        // the menu bar instead of typing the suit's symbol into the chat.
        if (!HasFocus())
            SetFocusIgnoringChildren();
        event.Skip();
        return;
    }
    if (under && (type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DOWN)) {
        SendToCard(under, type, event);
        return;
    }
    if (type == wxEVT_LEFT_DCLICK)
        OnRightClick(event);
    else if (type == wxEVT_RIGHT_DOWN)
        OnTitleMouse(event);
    else
        event.Skip();
}

// ---- the record and the player ------------------------------------------------------

void HandPanel::SetPlayer(const User* user)
{
    playerName = user ? user->userName : std::string();
    // An empty seat counts as connected, so the caption does not take on the look of a lost
    // connection.
    playerConnected = !user || user->connected;
    name = wxString::FromUTF8(playerName);
    RefreshTitle();
}

std::string HandPanel::GetPlayerName() const
{
    // This is the name in the caption, which may come from the record's names and not from a
    // seated player.
    return name.utf8_string();
}

CHistory* HandPanel::Record() const
{
    if (showsLive)
        return controller && controller->GetGame() ? controller->GetGame()->GetHistory() : nullptr;
    return record;
}

// Compares with the game's present record at each call, so a record set as fixed also counts as
// live while the game holds that same one.
bool HandPanel::IsLive() const
{
    const Game* game = controller ? controller->GetGame() : nullptr;
    return Record() && game && game->GetHistory() == Record();
}

const CHand* HandPanel::RecordHand() const
{
    const CHistory* shown = Record();
    const CBoard* board = shown ? shown->board : nullptr;
    return board && chair.isPlayer() ? board->GetHand(chair) : nullptr;
}

void HandPanel::SetHistory(CHistory* value)
{
    // The live record is looked up each time: the game replaces it.
    const Game* game = controller ? controller->GetGame() : nullptr;
    // Null means to follow the game. A record that is the game's own is followed too, and its
    // pointer is not kept, since it would go stale when the game replaces the record.
    showsLive = !value || (game && game->GetHistory() == value);
    record = showsLive ? nullptr : value;
    vulnerable = false;
    CHistory* shown = Record();
    // With no record to show, the cards and the caption stay as they are; ClearHistory is the call
    // that empties the hand.
    if (!shown)
        return;
    const CBoard* board = shown->board;
    vulnerable = board && handrules::IsVulnerable(board->vulnerability, chair);
    UpdateCards(RecordHand());
    // A seated player's name takes precedence; the names in the record serve only when nobody sits
    // here.
    if (HasPlayer())
        name = wxString::FromUTF8(playerName);
    else if (chair.isPlayer())
        name = wxString::FromUTF8(shown->names[chair.GetValue()]);
    RefreshTitle();
}

void HandPanel::ClearHistory()
{
    // The record goes before UpdateCards runs: were one still set, a face-down hand would be given
    // its card backs again.
    record = nullptr;
    showsLive = false;
    vulnerable = false;
    UpdateCards(nullptr);
    RefreshTitle();
}

void HandPanel::RefreshCards()
{
    if (Record())
        UpdateCards(RecordHand());
}

void HandPanel::RefreshState()
{
    RestoreLostCards();
    // Every card and call refreshes the state of all four hands: the caption
    // is painted again only when what it shows changed.
    wxString look = CaptionLook();
    if (look != shownCaption) {
        shownCaption = std::move(look);
        RefreshTitle();
    }
    UpdateHighlights();
}

void HandPanel::NoteCaptionPainted()
{
    // Called once the caption is painted, so that RefreshState compares with what is on the screen
    // and not with an earlier request to repaint.
    shownCaption = CaptionLook();
    turnShown = GetTurnColour() == handrules::TurnColour(true);
}

wxString HandPanel::CaptionLook() const
{
    // This text stands for everything the caption shows. Whatever else the caption comes to depend
    // on must be added here, or RefreshState will see no change and leave the old picture
    // standing.
    return wxString::Format("%d %d %d %d %d %d %s|", chair.GetValue(), vulnerable ? 1 : 0, controller ? 1 : 0,
                            IsPairFixed() ? 1 : 0, PlaysOwnCard() ? 1 : 0,
                            static_cast<int>(GetTurnColour().GetRGB()),
                            GetCaptionTextColour().GetAsString(wxC2S_HTML_SYNTAX)) +
           GetCaptionText();
}

// ---- cards ------------------------------------------------------------------------------

void HandPanel::UpdateCards(const CHand* hand)
{
    Err::Guard("void HandPanel::UpdateCards(const Card*)", [&] {
        // Every panel is first hidden and blanked, so the result depends only on the hand and
        // record given and not on what was shown before. A null hand thus leaves a face-up hand
        // empty.
        for (CardPanel* panel : cards) {
            if (!panel)
                continue;
            panel->Hide();
            panel->SetCard(Card());
            panel->Unhighlight();
        }
        if (faceUp) {
            for (int& count : suitCounts)
                count = 0;
            const bool showPlayed = controller && controller->showPlayedCards;
            for (int i = 0; hand && i < CHand::SIZE; ++i) {
                const Card& card = hand->cards[i];
                // Played cards are left out unless the controller asks for them to stay visible.
                if (!card.IsCard() || (card.played && !showPlayed))
                    continue;
                CardPanel* panel = cards[PanelIndex(card)];
                if (!panel)
                    continue;
                panel->SetCard(card);
                panel->ShowFace();
                panel->Show();
                ++suitCounts[card.suit - 1];
            }
        } else if (Record() && TheConfig().showBackOfCard) {
            // The number of backs follows from the cards played, the trick's leader and this
            // chair, so the hand's own cards need not be known. The backs fill panels 0 to held -
            // 1, whatever card each panel stands for when face up.
            const int held = handrules::BacksHeld(Record()->cardsPlayed, Record()->GetCurrentTrickLeader(), chair);
            for (int i = 0; i < held && i < CARDS; ++i) {
                if (!cards[i])
                    continue;
                cards[i]->ShowBack();
                cards[i]->Show();
            }
            // Face down, the first suit count holds the number of backs; RemoveCard counts it
            // down.
            suitCounts[0] = held;
        }
    });
    // The panels were all dimmed above, so the card under a resting pointer has to be lit again if
    // it may be played.
    UpdateHighlights();
}

bool HandPanel::RemoveCard(const Card& card)
{
    if (faceUp) {
        if (!card.IsCard())
            return false;
        CardPanel* panel = cards[PanelIndex(card)];
        // A card already marked as played is refused, so a second call for it does not lower the
        // suit count twice.
        if (!panel || panel->IsPlayed())
            return false;
        // The mark is set whether the card stays visible or not: RestoreLostCards compares it with
        // the record.
        panel->SetPlayed(true);
        --suitCounts[card.suit - 1];
        if (controller && controller->showPlayedCards)
            panel->Refresh(false);
        else
            panel->Hide();
        return true;
    }
    if (TheConfig().showBackOfCard) {
        // Which card was played does not matter here; the last back goes. From 13 backs the count
        // drops to 12 and panel 12, the thirteenth, is hidden. The range test covers more removals
        // than there were backs.
        const int left = --suitCounts[0];
        if (left >= 0 && left < CARDS && cards[left])
            cards[left]->Hide();
        return true;
    }
    return false;
}

void HandPanel::ShowCardsFaceUp()
{
    faceUp = true;
    if (Record())
        UpdateCards(RecordHand());
    Refresh(false);
}

void HandPanel::ShowCards()
{
    if (!faceUp)
        ShowCardsFaceUp();
}

void HandPanel::HideCards()
{
    if (!faceUp)
        return;
    // Set before UpdateCards, which decides by this flag between faces and backs.
    faceUp = false;
    if (Record())
        UpdateCards(RecordHand());
    Refresh(false);
}

std::vector<CardPanel*> HandPanel::GetShownCards() const
{
    std::vector<CardPanel*> shown;
    for (int suit : ShownSuitOrder())
        for (int rank = 1; rank <= 13; ++rank) {
            // Suits and ranks count from 1 and each suit takes 13 places: suit 3, rank 5 is at 2 *
            // 13 + 5 - 1 = 30, and the highest index is 3 * 13 + 13 - 1 = 51.
            CardPanel* panel = cards[(suit - 1) * 13 + rank - 1];
            if (panel && panel->IsShown())
                shown.push_back(panel);
        }
    return shown;
}

// Looks for cards that the panels show as played while the record still has them in the hand,
// reports each one, and deals the hand again from the record. The reverse case, a card played in
// the record but not on its panel, is not looked for.
bool HandPanel::RestoreLostCards()
{
    const CHand* hand = RecordHand();
    if (!hand || !faceUp)
        return false;
    // The user's own card waits for the server's echo: it is shown played
    // before the record has it.
    if (controller && controller->IsCardPending())
        return false;
    bool lost = false;
    for (const Card& card : hand->cards) {
        if (!card.IsCard() || card.played)
            continue;
        const CardPanel* panel = cards[PanelIndex(card)];
        if (panel && panel->IsPlayed()) {
            lost = true;
            if (controller)
                controller->GetHost().SendSystemMessage("Client (wx) lost a card [" + card.ToString() + "]. Restoring hand.");
        }
    }
    // One new deal puts back all lost cards together, so it waits until the loop has reported
    // them.
    if (lost)
        UpdateCards(hand);
    return lost;
}

// ---- playing by mouse -------------------------------------------------------------------

bool HandPanel::IsClickLocked() const
{
    if (!clickLock || !clickLock->IsRunning())
        return false;
    // The timer only wakes the hand; the clock decides, so that a test can
    // set the time by hand.
    return !controller || controller->GetClock().NowMs() - lockStart < CLICK_LOCK_MS;
}

bool HandPanel::CanPlayCard(const Card& card) const
{
    // The lock is asked before the controller, so for its duration no card of this hand can be
    // played or lit by the mouse, whoever is on turn.
    if (IsClickLocked() || !controller)
        return false;
    return controller->CanPlayCard(card, chair);
}

void HandPanel::OnCardMouse(wxMouseEvent& event)
{
    // SendToCard made the card the event's object; that is how the handler knows which card is
    // meant.
    auto* panel = dynamic_cast<CardPanel*>(event.GetEventObject());
    if (!controller || !panel)
        return;
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_ENTER_WINDOW) {
        if (!panel->IsHighlighted() && CanPlayCard(panel->GetCard())) {
            panel->Highlight();
            panel->Refresh(false);
        }
    } else if (type == wxEVT_LEAVE_WINDOW) {
        if (panel->IsHighlighted()) {
            panel->Unhighlight();
            panel->Refresh(false);
        }
    }
    // Back to the hand's coordinates, as the caption's rectangle is given in those. The caption is
    // tested before any play, so a release on the part of a card that lies in the caption does not
    // play it.
    const wxPoint at = panel->GetPosition() + event.GetPosition();
    if (GetTitleRect().Contains(at)) {
        wxMouseEvent caption(event);
        caption.SetEventObject(this);
        caption.SetPosition(at);
        OnTitleMouse(caption);
        return;
    }
    // A card is played on release, not on press, and only if the release is inside the card and
    // the controller allows it at that moment.
    if (type == wxEVT_LEFT_UP && wxRect(panel->GetClientSize()).Contains(event.GetPosition()) &&
        CanPlayCard(panel->GetCard())) {
        // The lock starts before the card is played, so a second click that arrives while the play
        // is being handled already meets it.
        lockStart = controller->GetClock().NowMs();
        clickLock->StartOnce(CLICK_LOCK_MS);
        // A copy, because UpdateCards blanks the panels and the panel's own card could change
        // during the play.
        const Card card = panel->GetCard();
        panel->Highlight();
        controller->PlayCard(card, chair);
    }
}

void HandPanel::OnTimer(wxTimerEvent&)
{
    if (IsClickLocked()) {
        // Woken early by the clock's measure: wait for the rest.
        const std::int64_t left = CLICK_LOCK_MS - (controller->GetClock().NowMs() - lockStart);
        clickLock->StartOnce(static_cast<int>(std::max<std::int64_t>(1, left)));
        return;
    }
    // A pointer that rested through the lock sends no new mouse event, so the card under it is lit
    // from here if it may now be played.
    UpdateHighlights();
    // The table's account tells which hands take clicks.
    if (controller)
        controller->TraceTable("click lock end");
}

void HandPanel::UpdateHighlights()
{
    // The display is asked for the pointer (a round trip) only when it was
    // last seen over the hand; then once, not once per card.
    if (!pointerOver)
        return;
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    for (CardPanel* panel : cards) {
        if (!panel || !panel->IsShown() || !panel->GetRect().Contains(mouse))
            continue;
        DimAllBut(panel);
        // Without a controller, or during the click lock, no card counts as playable, and one
        // still lit is dimmed. Panels are repainted only when their highlight changes.
        const bool playable = !IsClickLocked() && controller && controller->CanPlayCard(panel->GetCard(), chair);
        if (playable && !panel->IsHighlighted()) {
            panel->Highlight();
            panel->Refresh(false);
        } else if (!playable && panel->IsHighlighted()) {
            panel->Unhighlight();
            panel->Refresh(false);
        }
    }
}

void HandPanel::DimAllBut(const CardPanel* lit)
{
    // With null every lit card is dimmed, which is what OnMouse needs when the pointer is over no
    // card.
    for (CardPanel* card : cards)
        if (card && card != lit && card->IsHighlighted()) {
            card->Unhighlight();
            card->Refresh(false);
        }
}

// ---- caption --------------------------------------------------------------------------------

wxString HandPanel::GetCaptionText() const
{
    return handrules::CaptionText(name, controller != nullptr, controller && controller->reserved);
}

wxColour HandPanel::GetCaptionTextColour() const
{
    return handrules::CaptionTextColour(name.empty(), !HasPlayer() || playerConnected);
}

wxColour HandPanel::GetTurnColour() const
{
    bool onTurn = false;
    if (Record()) {
        // In a live game the mark follows the player to act; in any other record it stays on the
        // declarer. IsLive has already made sure that the controller and its game exist.
        if (IsLive())
            onTurn = controller->GetGame()->GetPlayerToAct() == chair;
        else
            onTurn = Record()->declarer == chair;
    }
    return handrules::TurnColour(onTurn);
}

bool HandPanel::PlaysOwnCard() const
{
    const CCPlayController* cards = controller ? controller->GetCardPlay() : nullptr;
    return cards && !name.empty() && cards->PlaysOwnCard(name.utf8_string());
}

bool HandPanel::IsPairFixed() const
{
    // The chair is tested first, so only a player's chair is passed on as a number.
    return controller && chair.isPlayer() && controller->IsPairFixed(chair.GetValue());
}

// Serves the caption window's own events as well as those passed on by the panel and by cards
// lying over the caption. A double click opens the identity of a named player, or asks for the
// seat if it has no name; a right click opens the player menu.
void HandPanel::OnTitleMouse(wxMouseEvent& event)
{
    if (event.LeftDClick()) {
        if (!name.empty()) {
            if (controller)
                controller->GetHost().ShowIdentity(name.utf8_string());
            else if (identityOpener)
                identityOpener(name.utf8_string());
        } else if (controller && chair.isPlayer()) {
            const ClientUser* user = controller->GetUser();
            // At a table that is not reserved anyone may ask for the seat. At a reserved one only
            // a user in state STATE_TABLE may; with no user known, nothing is asked.
            if (!controller->reserved || (user && user->state == STATE_TABLE))
                controller->GetHost().RequestSit(chair.GetValue());
        }
        return;
    }
    if (event.RightDown()) {
        const std::vector<int> items = PlayerMenuItems();
        if (items.empty())
            return;
        wxMenu menu;
        for (int id : items) {
            // An id without a branch of its own gets the identity caption, so a new menu item
            // needs a line here as well as one in OnMenu.
            const char* key = id == ID_PRIVATE_CHAT      ? "FMAIN_MENU_POPUP_OPEN_PRIVATE_CHAT"
                              : id == ID_ADD_CONTACT     ? "FMAIN_MENU_POPUP_ADD_TO_CONTACTS"
                              : id == ID_UNFOLLOW        ? "FMAIN_MENU_POPUP_UNFOLLOW_PLAYER"
                              : id == ID_FOLLOW          ? "FMAIN_MENU_POPUP_FOLLOW_PLAYER"
                              : id == ID_EDIT_PARTICIPANT ? "MENU_POPUP_EDIT_PARTICIPANT"
                                                         : "MENU_POPUP_SHOW_IDENTITY";
            if (id == ID_EDIT_PARTICIPANT)
                menu.AppendSeparator();
            menu.Append(id, wxString::FromUTF8(TheLanguage().Get(key)));
        }
        // The pointer is asked for its place because the event may come from the caption window,
        // whose coordinates are not the hand's.
        PopupMenu(&menu, ScreenToClient(wxGetMousePosition()));
    }
}

std::vector<int> HandPanel::PlayerMenuItems() const
{
    const ClientUser* user = controller ? controller->GetUser() : nullptr;
    // An empty seat has no menu, and neither has the user's own.
    if (!HasPlayer() || (user && user->userName == playerName))
        return {};
    std::vector<int> items;
    const bool vugraph = TheSession().activityType == ACTIVITY_VUGRAPH;
    // While a vugraph is watched, chat, contacts and following are left out, and only the identity
    // and possibly the director's item remain.
    if (!vugraph) {
        items.push_back(ID_PRIVATE_CHAT);
        items.push_back(ID_ADD_CONTACT);
        const bool followed = !name.empty() && TheSession().followPlayer == name;
        items.push_back(followed ? ID_UNFOLLOW : ID_FOLLOW);
    }
    items.push_back(ID_SHOW_IDENTITY);
    // Directors edit the player as a tournament participant.
    const bool tournament = TheSession().activityType == ACTIVITY_TOURNAMENT;
    // The director right is enough in any activity; the role level counts only in a tournament.
    if (user && (user->directorRight || (user->roleLevel >= ROLE_DIRECTOR && tournament)))
        items.push_back(ID_EDIT_PARTICIPANT);
    return items;
}

void HandPanel::OnMenu(wxCommandEvent& event)
{
    Err::Guard("HandPanel::OnMenu(wxCommandEvent& )", [&] {
        if (!controller || name.empty())
            return;
        TableHost& host = controller->GetHost();
        const std::string who = name.utf8_string();
        switch (event.GetId()) {
        case ID_ADD_CONTACT: host.AddContact(who, host.GetMainWindow()); break;
        case ID_PRIVATE_CHAT: host.OpenPrivateChat(who); break;
        case ID_FOLLOW: host.FollowPlayer(who, true); break;
        case ID_UNFOLLOW: host.FollowPlayer(who, false); break;
        case ID_SHOW_IDENTITY: host.ShowIdentity(who); break;
        case ID_EDIT_PARTICIPANT: host.EditParticipant(who, this); break;
        default: break;
        }
    });
}

void HandPanel::OnRightClick(wxMouseEvent& event)
{
    // A double click on the panel outside the cards: inside the caption it
    // is the caption's, elsewhere the table's.
    Err::Guard("HandPanel::OnRightClick(wxMouseEvent & )", [&] {
        // Only events of the hand itself go on; those made out to another object end here.
        if (event.GetEventObject() != this)
            return;
        if (GetTitleRect().Contains(event.GetPosition())) {
            OnTitleMouse(event);
            return;
        }
        // The table's own double click: the last trick, or a visitor's
        // request to watch.
        if (auto* table = dynamic_cast<TablePanel*>(GetParent()))
            table->OnMouse(event);
        event.Skip();
    });
}

void HandPanel::OnCarouselChanged(const Carousel&)
{
    // The caption shows the fixed-pair link: it follows at once.
    Refresh(false);
    RefreshTitle();
}
