/*
 * Builds the table view's child windows, places them, and passes game events, player changes and
 * mouse input between them and the controller held in delegate. CreateControls1st makes the window
 * and runs CreateControls; the game event methods need both done, since they use the children
 * without null tests. DoLayout turns the configured sizes into display pixels, lets
 * ComputeTableLayout work out the places and applies them. The bidding and trick lists exist
 * twice, docked and in a floating frame, and both copies get the same updates, so docking only
 * switches which one is visible. The game record is fetched through delegate at each use and not
 * kept here.
 */
#include "table/tablepanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/ccplaychoicepanel.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/user.h"
#include "table/biddingframe.h"
#include "table/biddingpanel.h"
#include "table/floatingframes.h"
#include "table/handpanel.h"
#include "table/playpanel.h"
#include "table/carouselpanels.h"
#include "table/gameinfopanel.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "table/trickcounterpanel.h"
#include "table/trickspanel.h"

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

// Reports a null member in builds with assertions and then returns, so callers still have to test
// the pointer before using it. The casts to void keep the parameters used where the assertion
// compiles to nothing.
void CheckMember(const void* member, const char* name)
{
    wxASSERT_MSG(member, name);
    (void)member;
    (void)name;
}

}  // namespace

TablePanel::TablePanel()
{
    Init();
}

TablePanel::~TablePanel()
{
    // The floating frames are top-level windows: the parent chain does not
    // destroy them.
    if (biddingFrame)
        biddingFrame->Destroy();
    if (tricksFrame)
        tricksFrame->Destroy();
}

// Nulls the child pointers before any window exists, because UpdateAppearance, DoLayout and the
// destructor tell by null which children are there.
void TablePanel::Init()
{
    playArea = nullptr;
    for (auto& hand : hands)
        hand = nullptr;
    frameBiddingPanel = biddingPanel = nullptr;
    biddingFrame = nullptr;
    tricksPanel = frameTricksPanel = nullptr;
    tricksFrame = nullptr;
    trickCounter = nullptr;
    carouselStatus = nullptr;
    quickMenu = nullptr;
    endRound = nullptr;
    cardChoice = nullptr;
    // No seat yet: DoLayout reads this as North, while the first ArrangeChairs that gets a seat
    // sees a difference and sets up all the panels for it.
    topChair = Chair();
    gameInfo = nullptr;
    scoreInfo = nullptr;
    endRoundShown = cardChoiceShown = false;
}

// Second step of the two-step creation. The font is derived from the parent argument because this
// panel has no parent of its own until Create succeeds; on failure no child has been made.
bool TablePanel::CreateControls1st(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style, const wxString& name)
{
    SetBackgroundColour(GetTableColour());
    SetFont(TheFonts().GetRelativeFont(parent, 1, 700));
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    CheckMember(delegate, "delegate");
    // The two centre panels are made before CreateControls, which raises them without a null test
    // and runs the first layout.
    endRound = new CarouselEndRoundPanel(this, ID_CENTRE_PANEL, wxDefaultPosition, DipSize(400, 300),
                                         wxCLIP_CHILDREN);
    endRound->SetController(delegate);
    endRound->Hide();
    endRoundShown = false;
    cardChoice = new CCPlayChoicePanel(this, ID_CENTRE_PANEL);
    cardChoice->Hide();
    cardChoice->SetController(delegate ? delegate->GetCardPlay() : nullptr);
    cardChoiceShown = false;
    CreateControls();
    SetName("TablePanel");
    // Size events lay the table out only from here on; CreateControls has already made the first
    // arrangement.
    Bind(wxEVT_SIZE, &TablePanel::OnSize, this);
    // The two ids are the ends of a range, so ID_CONTEXT_CLAIM must not be the larger one. An id
    // lying between them would reach OnMenu too, which therefore compares the id itself.
    Bind(wxEVT_MENU, &TablePanel::OnMenu, this, ID_CONTEXT_CLAIM, ID_CONTEXT_PREVIOUS_TRICK);
    return true;
}

// Expects the four hands and the play area to exist already: they are checked and given the
// controller here, not created. The remaining children are made, then stacked, arranged and bound
// to the mouse handler, in that order.
void TablePanel::CreateControls()
{
    for (int c = 0; c < 4; ++c)
        CheckMember(hands[c], wxString::Format("hand[%d]", c).c_str());
    CheckMember(playArea, "playArea");
    CheckMember(delegate, "delegate");
    for (HandPanel* hand : hands)
        if (hand)
            hand->SetController(delegate);
    if (playArea)
        playArea->SetController(delegate);

    gameInfo = new GameInfoPanel(this, ID_GAME_INFO);
    scoreInfo = new ScoreInfoPanel(this, ID_GAME_INFO);
    gameInfo->SetController(delegate);
    scoreInfo->SetController(delegate);
    gameInfo->UpdateInfo();
    scoreInfo->SetCaptions();
    scoreInfo->UpdateBoard();
    trickCounter = new TrickCounterPanel(this, ID_TRICK_COUNTER, wxDefaultPosition, DipSize(400, 300), 0);
    // The counter reads the record of the controller in place at each use.
    trickCounter->SetHistorySource([this]() -> const CHistory* { return delegate ? delegate->GetHistory() : nullptr; });
    // Shared by both list frames: they stay above the main window and get no taskbar button of
    // their own. wxFRAME_FLOAT_ON_PARENT needs a parent, which is this panel.
    const long floating =
        wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW |
        wxFRAME_NO_TASKBAR;
    // The frame brings its own bidding list, and a second one is made below as a direct child of
    // the table. Code that changes the auction's content has to reach both, or the hidden copy is
    // out of date when the user docks or undocks.
    biddingFrame = new BiddingFrame(this, ID_FLOATING_LIST, "BiddingFrame", wxDefaultPosition, DipSize(400, 300),
                                    floating);
    frameBiddingPanel = biddingFrame->GetPanel();
    biddingPanel = new BiddingPanel();
    biddingPanel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                         "BiddingPanel");
    // The configuration gives only the starting state; later changes come through
    // SetBiddingDocked. An undocked list starts with neither copy opened here.
    biddingDocked = TheConfig().dockBidding;
    biddingPanel->Show(biddingDocked);
    tricksFrame = new TricksFrame(this, ID_FLOATING_LIST, DipSize(400, 300), floating | wxMINIMIZE_BOX);
    frameTricksPanel = tricksFrame->GetPanel();
    tricksPanel = new TricksPanel();
    tricksPanel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "TricksPanel");
    tricksDocked = TheConfig().dockTricks;
    tricksPanel->Show(tricksDocked);
    for (BTBasePanel* list : Lists())
        list->SetController(delegate);
    // Takes the same rectangle as the docked bidding list, as the quick menu does with the docked
    // trick list, so both start hidden.
    carouselStatus = new CarouselStatusPanel(this, ID_CAROUSEL_STATUS, wxDefaultPosition, DipSize(400, 400),
                                             wxCLIP_CHILDREN);
    carouselStatus->SetController(delegate);
    carouselStatus->Hide();
    quickMenu = new QuickMenuPanel(this, ID_QUICK_MENU, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN);
    quickMenu->SetController(delegate);
    quickMenu->Hide();

    // The centre panels paint over the hands and the play area.
    endRound->Raise();
    cardChoice->Raise();
    // Raising a panel sets only the stacking order. On Windows a sibling without wxCLIP_SIBLINGS
    // can still draw over the panels above it when it repaints itself.
    for (HandPanel* hand : hands)
        if (hand)
            hand->SetWindowStyleFlag(hand->GetWindowStyleFlag() | wxCLIP_SIBLINGS);
    if (playArea)
        playArea->SetWindowStyleFlag(playArea->GetWindowStyleFlag() | wxCLIP_SIBLINGS);

    ArrangeHands();

    // Mouse events do not travel up to the parent window, so a click on a child reaches OnMouse
    // only if it is bound on that child.
    wxWindow* clickable[] = {this,         playArea,    gameInfo,   scoreInfo,
                             trickCounter, biddingPanel, tricksPanel, quickMenu};
    for (wxWindow* window : clickable) {
        if (!window)
            continue;
        window->Bind(wxEVT_RIGHT_DOWN, &TablePanel::OnMouse, this);
        window->Bind(wxEVT_LEFT_DOWN, &TablePanel::OnMouse, this);
        window->Bind(wxEVT_LEFT_UP, &TablePanel::OnMouse, this);
    }
    // Double clicks are taken on the play area alone. The hands bind just the left release, so
    // this handler opens no context menu for a right click on a hand.
    if (playArea)
        playArea->Bind(wxEVT_LEFT_DCLICK, &TablePanel::OnMouse, this);
    for (HandPanel* hand : hands)
        if (hand)
            hand->Bind(wxEVT_LEFT_UP, &TablePanel::OnMouse, this);
}

// Docked copy before floating copy, for both lists. The entries are null until CreateControls has
// run, which is why UpdateAppearance tests each one.
std::array<BTBasePanel*, 4> TablePanel::Lists() const
{
    return {biddingPanel, frameBiddingPanel, tricksPanel, frameTricksPanel};
}

// Scales each coordinate on its own and passes negative ones through, since they are marks and not
// lengths: DoLayout looks for a negative info height. At 150% scaling (200, -1) becomes (300, -1).
wxSize TablePanel::Display(const wxSize& design) const
{
    return wxSize(design.x < 0 ? design.x : FromDIP(design.x), design.y < 0 ? design.y : FromDIP(design.y));
}

// Applies changed colours, fonts and sizes to the children that exist. The layout comes last
// because the configured panel sizes may have changed as well.
void TablePanel::UpdateAppearance()
{
    SetBackgroundColour(GetTableColour());
    for (HandPanel* hand : hands)
        if (hand)
            hand->SetBackgroundColour(GetTableColour());
    if (playArea)
        playArea->SetBackgroundColour(GetTableColour());
    // Replaces the bold font set at creation by the parent's font in normal weight. This has to
    // precede the loop over the lists, which hands them this panel's font.
    if (GetParent()) {
        wxFont font = GetParent()->GetFont();
        font.SetWeight(wxFONTWEIGHT_NORMAL);
        SetFont(font);
    }
    // Only the configured minimum; DoLayout raises it again if the table's parts need more.
    SetMinSize(Display(TheConfig().GetMinimumTableSize()));
    if (gameInfo)
        gameInfo->UpdateAppearance();
    if (scoreInfo)
        scoreInfo->UpdateAppearance();
    for (BTBasePanel* list : Lists()) {
        if (!list)
            continue;
        list->SetFont(GetFont());
        list->ApplyAppearance();
    }
    if (quickMenu)
        quickMenu->UpdateFonts();
    if (carouselStatus)
        carouselStatus->UpdateFonts();
    if (endRound)
        endRound->UpdateFonts();
    if (cardChoice)
        cardChoice->UpdateLayout();
    if (biddingFrame)
        biddingFrame->UpdateAppearance();
    if (tricksFrame)
        tricksFrame->UpdateAppearance();
    ArrangeHands();
}

// Does nothing without a play area, so an early call is harmless. Otherwise it collects the input,
// computes all places in one go and then moves the windows, so no place depends on a half-applied
// layout.
void TablePanel::DoLayout(int gap)
{
    if (!playArea)
        return;
    ++layoutCount;
    TableLayoutInput in;
    in.client = GetClientSize();
    in.playArea = Display(TheConfig().GetPlayPanelSize());
    in.hand = Display(TheConfig().GetHandPanelSize());
    in.info = Display(TheConfig().GetInfoPanelSize());
    in.scorePanelHeight = scoreInfo ? scoreInfo->GetSize().y : 0;
    // The panel's current height is what an earlier layout gave it, possibly cut back to keep a
    // hand free. When the design leaves the height open, the best size is used so that such a cut
    // does not carry over.
    if (in.info.y < 0 && scoreInfo)
        in.scorePanelHeight = scoreInfo->GetBestSize().y;
    in.review = Display(TheConfig().GetReviewPanelSize());
    in.endRound = Display(TheConfig().GetEndRoundPanelSize());
    in.cardChoice = Display(TheConfig().GetCCChoicePanelSize());
    in.maxOffset = TheConfig().maxPanelOffsetToHand;
    in.gap = gap;
    in.diagram = diagram;
    // The counter's height follows its width (a hand, or three quarters of
    // one in the cards view).
    in.counterHeight = TrickCounterPanel::GetBestClientHeight(diagram ? in.hand.x : in.hand.x * 3 / 4);
    in.topChair = topChair.isPlayer() ? topChair : Chair(Chair::NORTH);
    in.dummy = ShownDummy();
    // In a short table the trick's cards are drawn down to half their size.
    if (!diagram)
        in.playAreaLeast = in.playArea.y / 2;
    // Example in the cards view with gap 2, hands of 200 x 100, a play area of 200 x 200 and a
    // client of 800 x 600: the 412 pixels needed fit, the play area goes to (300, 163), the top
    // hand to y 61 and the bottom one to y 365. At height 400 the table is short: the bottom hand
    // sits at y 298, the play area at y 96 in full height, and a top hand that is not the dummy is
    // lowered to 94 pixels at y 0.
    const TableLayout out = ComputeTableLayout(in);
    lastLayout = out;
    // Remembers which dummy this layout was made for; FollowDummy compares against it.
    lastDummy = in.dummy;
    // The table is never made smaller than its hands, play area and trick
    // counter need.
    const wxSize configured = Display(TheConfig().GetMinimumTableSize());
    const wxSize parts = TableLayoutMinimumSize(in);
    // The larger value wins on each axis separately. With the sizes of the example above and a
    // counter height of 40 the parts need 605 x 449, so a configured 500 x 500 becomes 605 x 500.
    const wxSize least(std::max(configured.x, parts.x), std::max(configured.y, parts.y));
    if (GetMinSize() != least)
        SetMinSize(least);

    // Windows already in place are left alone, which spares them a resize and repaint when a
    // layout changes nothing for them.
    if (playArea->GetRect() != wxRect(out.playArea, out.playAreaSize))
        playArea->SetSize(wxRect(out.playArea, out.playAreaSize));
    for (int c = 0; c < 4; ++c)
        if (hands[c] && hands[c]->GetRect() != wxRect(out.hands[c], out.handSizes[c]))
            hands[c]->SetSize(wxRect(out.hands[c], out.handSizes[c]));
    // The hands kept whole lie above everything but the centre panels.
    if (out.shortTable) {
        for (int c = 0; c < 4; ++c)
            if (hands[c] && out.whole[c])
                hands[c]->Raise();
        // Raising the whole hands has also put them above the centre panels, so those must be
        // raised again afterwards.
        if (endRound)
            endRound->Raise();
        if (cardChoice)
            cardChoice->Raise();
    }
    if (trickCounter)
        trickCounter->SetSize(wxRect(out.trickCounter.GetPosition(),
                                     wxSize(std::max(0, out.trickCounter.width), std::max(0, out.trickCounter.height))));
    auto place = [](wxWindow* window, wxRect rect) {
        if (!window)
            return;
        // A window smaller than the table's parts gets empty places, never
        // negative ones.
        rect.width = std::max(0, rect.width);
        // The review column's height is what remains below its top, H - ry - 8: with a client
        // height of 5 and ry at 0 that is -3.
        rect.height = std::max(0, rect.height);
        // Position and size are compared separately, so a panel that only shifts is moved without
        // being resized.
        if (window->GetPosition() != rect.GetPosition())
            window->Move(rect.GetPosition());
        if (window->GetSize() != rect.GetSize())
            window->SetSize(rect.GetSize());
    };
    place(gameInfo, out.gameInfo);
    place(scoreInfo, out.scoreInfo);
    place(biddingPanel, out.biddingList);
    place(tricksPanel, out.tricksList);
    place(carouselStatus, out.carouselStatus);
    place(quickMenu, out.quickMenu);
    place(endRound, out.endRound);
    place(cardChoice, out.cardChoice);
    Refresh(false);
}

// The declarer's partner once the auction is closed, otherwise no seat. A closed auction without a
// declarer gives no seat either, and then only the bottom hand is kept whole.
Chair TablePanel::ShownDummy() const
{
    const CHistory* record = delegate ? delegate->GetHistory() : nullptr;
    if (!record || !record->auctionClosed || !record->declarer.isPlayer())
        return Chair();
    return record->declarer.Partner();
}

void TablePanel::FollowDummy()
{
    // The dummy's hand is kept whole in a short table: the table is laid
    // out again when the dummy changes, not with every call.
    if (ShownDummy() != lastDummy)
        ArrangeHands();
}

// ---- game events -----------------------------------------------------------------

void TablePanel::NewBoard()
{
    // From here on the methods driven by the game rely on CreateControls having run with all four
    // hands and the play area set.
    for (HandPanel* hand : hands)
        hand->SetHistory(nullptr);
    playArea->NewBoard();
    for (BTBasePanel* list : Lists())
        list->SetHistory(nullptr);
    gameInfo->UpdateInfo();
    scoreInfo->UpdateBoardRow();
    // Undoes the false set by ClearBoard; without it the counter would stay marked as having no
    // board.
    trickCounter->SetBoardShown(true);
    trickCounter->Repaint();
    FollowDummy();
}

// Both copies of the bidding list get the call. The contract, the tricks row and the dummy come
// from the controller's record, so the record must already hold the call when this runs; the
// closing call can then bring a new layout through FollowDummy.
void TablePanel::AddBid(const Bid& call, const Chair& chair)
{
    (void)chair;  // the lists know whose call comes next
    biddingPanel->AddBid(call, true);
    frameBiddingPanel->AddBid(call, true);
    // The last call also starts the tricks row.
    gameInfo->UpdateContract();
    gameInfo->UpdateTricks();
    trickCounter->Repaint();
    for (HandPanel* hand : hands)
        hand->RefreshState();
    FollowDummy();
}

// Moves the card from the hand to the play area and advances both trick lists. GetHand gives null
// for a chair that is not a seat, in which case no hand loses a card.
void TablePanel::PlayCard(const Card& card, const Chair& chair)
{
    playArea->AddCard(card, chair);
    if (HandPanel* hand = GetHand(chair))
        hand->RemoveCard(card);
    tricksPanel->Play(true);
    frameTricksPanel->Play(true);
    gameInfo->UpdateTricks();
    for (HandPanel* hand : hands)
        hand->RefreshState();
    trickCounter->Repaint();
}

// Changes only the play area and the hand; the trick lists, the trick count and the counter wait
// for PlayCard. When PlayCard follows for the same card, RemoveCard is called for it a second
// time.
void TablePanel::PlayCardTentative(const Card& card, const Chair& chair)
{
    playArea->AddTentativeCard(card, chair);
    if (HandPanel* hand = GetHand(chair))
        hand->RemoveCard(card);
}

// Brings the contents of the hands, the play area, the information panels and all list copies up
// to date, but moves no window: a changed dummy or top chair needs FollowDummy or ArrangeChairs.
void TablePanel::RedrawAll()
{
    ++redrawCount;
    for (HandPanel* hand : hands)
        hand->RefreshCards();
    playArea->Redraw();
    gameInfo->UpdateInfo();
    scoreInfo->UpdateInfo();
    for (BTBasePanel* list : Lists())
        list->Rebuild();
    trickCounter->Repaint();
}

void TablePanel::ClearBoard()
{
    // The board is gone: nothing painted from here on may read it.
    trickCounter->SetBoardShown(false);
    // The trick list is put away with the board, in whichever place it is used. Only the docked
    // one takes part in the table's layout, so only hiding that one arranges the table again. The
    // bidding list keeps its visibility.
    if (tricksDocked) {
        if (tricksPanel->IsShown()) {
            tricksPanel->Hide();
            ArrangeHands();
        }
    } else {
        tricksFrame->ShowFloating(false);
    }
    for (HandPanel* hand : hands)
        hand->ClearHistory();
    playArea->Clear();
    for (BTBasePanel* list : Lists())
        list->ClearHistory();
    gameInfo->UpdateInfo();
    scoreInfo->UpdateBoardRow();
    trickCounter->SetBoardShown(false);
    trickCounter->Repaint();
    FollowDummy();
}

// Empties the table of its board first and then of its players and scores.
void TablePanel::Reset()
{
    ClearBoard();
    for (HandPanel* hand : hands) {
        hand->SetPlayer(nullptr);
        hand->HideCards();
    }
    scoreInfo->ResetScore();
    // Goes straight to the frame, because ShowBidding refuses to hide the list while an auction is
    // running.
    biddingFrame->ShowAuction(false);
    tricksFrame->ShowFloating(false);
    endRoundShown = false;
    UpdateCentre();
}

void TablePanel::RefreshInfo()
{
    gameInfo->UpdateInfo();
    scoreInfo->UpdateInfo();
    for (HandPanel* hand : hands)
        hand->Refresh(false);
}

// Does nothing if the hand already has the wanted face; new cards for a hand that is already face
// up need ShowHand, which redraws it.
void TablePanel::ShowHandFaceUp(const Chair& chair, bool faceUp)
{
    HandPanel* hand = GetHand(chair);
    if (!hand || hand->AreCardsShown() == faceUp)
        return;
    if (faceUp)
        hand->ShowCards();
    else
        hand->HideCards();
}

void TablePanel::ShowHand(const Chair& chair)
{
    HandPanel* hand = GetHand(chair);
    if (!hand)
        return;
    // The server shows the dummy after the opening lead, when the panel has
    // already turned face up with cards it could not see: a shown hand is
    // drawn again with the cards it brings, whatever the panel's face.
    if (!hand->AreCardsShown()) {
        hand->ShowCards();
        return;
    }
    hand->RefreshCards();
    hand->Refresh(false);
}

// A null user empties the seat: the lists then get an empty name. User names are held as UTF-8 and
// converted for the lists.
void TablePanel::SetPlayer(const User* user, const Chair& chair)
{
    HandPanel* hand = GetHand(chair);
    if (!hand)
        return;
    hand->SetPlayer(user);
    for (BTBasePanel* list : Lists())
        list->SetPlayerName(user ? wxString::FromUTF8(user->userName) : wxString(), chair);
}

// Finds the seat through the user's own chair, so it must be called before that chair is changed;
// a user without a seat is ignored.
void TablePanel::RemovePlayer(const User* user)
{
    if (!user || !user->chair.isPlayer())
        return;
    if (HandPanel* hand = GetHand(user->chair))
        hand->SetPlayer(nullptr);
    for (BTBasePanel* list : Lists())
        list->SetPlayerName(wxString(), user->chair);
}

void TablePanel::ClearPlayers()
{
    for (int c = 0; c < 4; ++c) {
        hands[c]->SetPlayer(nullptr);
        for (BTBasePanel* list : Lists())
            list->SetPlayerName(wxString(), Chair(c));
    }
}

std::string TablePanel::GetPlayerName(const Chair& chair) const
{
    HandPanel* hand = GetHand(chair);
    return hand ? hand->GetPlayerName() : std::string();
}

// Null for a spectator, a visitor or no chair, so that only the four seat values ever index hands.
HandPanel* TablePanel::GetHand(const Chair& chair) const
{
    return chair.isPlayer() ? hands[chair.GetValue()] : nullptr;
}

// Turns the table so that the controller's top chair is at the top, and returns early if it is
// there already.
void TablePanel::ArrangeChairs()
{
    CheckMember(delegate, "delegate");
    const Chair top = delegate ? Chair(delegate->GetTopChair()) : Chair(Chair::NORTH);
    if (top == topChair)
        return;
    // Set before ArrangeHands, since DoLayout reads it. With West on top the places run clockwise:
    // North goes right, East to the bottom and South left.
    topChair = top;
    ArrangeHands();
    for (BTBasePanel* list : Lists())
        list->SetViewChair(top);
    // The counter is given the chair at the bottom, the one opposite the top chair.
    trickCounter->SetChair(top.Partner());
    trickCounter->Repaint();
    // The play area's places follow the top chair.
    playArea->Refresh(false);
}

void TablePanel::UpdateSidePanels()
{
    scoreInfo->RedrawScore();
    quickMenu->UpdateButtons();
}

void TablePanel::RefreshPanels()
{
    Refresh(false);
    for (HandPanel* hand : hands)
        hand->Refresh(false);
    playArea->Refresh(false);
}

// ---- centre and side ---------------------------------------------------------------

void TablePanel::UpdateCentre()
{
    // The three windows share the centre, and at most one is shown. The card choice has
    // precedence: with both flags set only it appears, and the end of round panel comes back when
    // the card choice is closed.
    playArea->Show(!endRoundShown && !cardChoiceShown);
    endRound->Show(endRoundShown && !cardChoiceShown);
    cardChoice->Show(cardChoiceShown);
    Refresh(false);
}

void TablePanel::SetEndRoundShown(bool shown)
{
    endRoundShown = shown;
    UpdateCentre();
}

void TablePanel::SetCardChoiceShown(bool shown)
{
    cardChoiceShown = shown;
    UpdateCentre();
}

void TablePanel::ShowCarouselStatus(bool show)
{
    carouselStatus->Show(show);
}

void TablePanel::ShowQuickMenu(bool show)
{
    quickMenu->Show(show);
}

// Returns false, leaving everything as it is, when asked to hide the list during a running
// auction. Showing is not refused.
bool TablePanel::ShowBidding(bool show)
{
    if (!show && delegate && delegate->IsAuctionRunning())
        return false;
    // The docked list shares the table with the other children, so a change of its visibility
    // needs a new layout; the frame is a window of its own and needs none.
    if (biddingDocked) {
        if (biddingPanel->IsShown() != show) {
            biddingPanel->Show(show);
            ArrangeHands();
        }
    } else {
        biddingFrame->ShowAuction(show);
    }
    return true;
}

bool TablePanel::ShowTricks(bool show)
{
    if (tricksDocked) {
        if (tricksPanel->IsShown() != show) {
            tricksPanel->Show(show);
            ArrangeHands();
        }
    } else {
        tricksFrame->ShowFloating(show);
    }
    return true;
}

bool TablePanel::IsBiddingShown() const
{
    return biddingPanel->IsShown() || biddingFrame->IsOnScreen();
}

bool TablePanel::AreTricksShown() const
{
    return tricksPanel->IsShown() || tricksFrame->IsOnScreen();
}

// Moves a visible list to its other place and leaves a hidden one hidden, so that then only the
// flag changes. The new state is not written to the configuration here.
void TablePanel::SetBiddingDocked(bool dock)
{
    if (dock == biddingDocked)
        return;
    biddingDocked = dock;
    if (dock && biddingFrame->IsOnScreen()) {
        biddingFrame->ShowAuction(false);
        biddingPanel->Show();
        ArrangeHands();
    } else if (!dock && biddingPanel->IsShown()) {
        biddingPanel->Hide();
        biddingFrame->ShowAuction(true);
    }
}

// Works as SetBiddingDocked does: the flag is set first, then the visible copy is swapped for the
// other one.
void TablePanel::SetTricksDocked(bool dock)
{
    if (dock == tricksDocked)
        return;
    tricksDocked = dock;
    if (dock && tricksFrame->IsOnScreen()) {
        tricksFrame->ShowFloating(false);
        tricksPanel->Show();
        ArrangeHands();
    } else if (!dock && tricksPanel->IsShown()) {
        tricksPanel->Hide();
        tricksFrame->ShowFloating(true);
    }
}

// Returns whether the previous trick is on show afterwards, which may differ from what was asked;
// OnMenu passes that answer on to the host.
bool TablePanel::ShowPreviousTrick(bool show)
{
    if (show)
        return playArea->ShowPreviousTrick();
    playArea->ShowCurrentTrick();
    return false;
}

bool TablePanel::IsShowingPreviousTrick() const
{
    return playArea && playArea->IsShowingPreviousTrick();
}

// ---- mouse and menus ---------------------------------------------------------------

void TablePanel::OnMouse(wxMouseEvent& event)
{
    if (delegate) {
        TableHost& host = delegate->GetHost();
        const ClientUser* user = delegate->GetUser();
        const int chair = user ? user->chair.GetValue() : Chair::NONE;
        // A double click arrives as press, release, double click, release. If the previous trick
        // is on show, the first press puts it away and the double click asks for it again.
        if (event.LeftDClick()) {
            // The range test relies on the chair values of the four seats and the spectator
            // following one another; a visitor asks for a spectator's place instead.
            if (chair >= Chair::NORTH && chair <= Chair::SPECTATOR)
                host.ShowPreviousTrick(true);
            else if (chair == Chair::VISITOR)
                host.RequestSit(Chair::SPECTATOR);
        } else if (event.LeftDown() && IsShowingPreviousTrick()) {
            host.ShowPreviousTrick(false);
        } else if (event.LeftUp()) {
            // A release over a card is the card's own: it plays the card and
            // leaves the keyboard where the press put it.
            const HandPanel* hand = dynamic_cast<const HandPanel*>(event.GetEventObject());
            if (!hand || !hand->CardAt(event.GetPosition()))
                host.FocusOnChat();
        } else if (event.RightDown()) {
            wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
            // The event's position is relative to the clicked child, while the menu is placed
            // relative to this panel. A click at (10, 5) in a child at (300, 163) becomes (310,
            // 168).
            const wxPoint at = source && source != this ? ScreenToClient(source->ClientToScreen(event.GetPosition()))
                                                        : event.GetPosition();
            ShowContextMenu(at);
        }
    }
    // Skip lets the clicked window's own handlers still receive the event, such as the hand's for
    // playing a card; StopPropagation keeps it from the parents.
    event.Skip();
    event.StopPropagation();
}

void TablePanel::ShowContextMenu(const wxPoint& at)
{
    const CHistory* record = delegate ? delegate->GetHistory() : nullptr;
    if (!record)
        return;
    wxMenu menu;
    menu.Append(ID_CONTEXT_CLAIM, wxString::FromUTF8(TheLanguage().Get("FMAIN_MENU_PLAYING_CLAIM")));
    menu.AppendCheckItem(ID_CONTEXT_PREVIOUS_TRICK,
                         wxString::FromUTF8(TheLanguage().Get("FMAIN_MENU_PLAYING_VIEW_PREVIOUS_TRICK")));
    // Both entries start disabled and are enabled only once the auction is closed: the previous
    // trick needs a completed trick and a seated or watching user, the claim needs the declarer or
    // a user with actForOthersRight.
    menu.Enable(ID_CONTEXT_CLAIM, false);
    menu.Enable(ID_CONTEXT_PREVIOUS_TRICK, false);
    if (record->auctionClosed) {
        const ClientUser* user = delegate->GetUser();
        const int chair = user ? user->chair.GetValue() : Chair::NONE;
        const bool seatedOrWatching = chair >= Chair::NORTH && chair <= Chair::SPECTATOR;
        menu.Enable(ID_CONTEXT_PREVIOUS_TRICK, record->GetTricksPlayed() > 0 && seatedOrWatching);
        menu.Check(ID_CONTEXT_PREVIOUS_TRICK, IsShowingPreviousTrick());
        menu.Enable(ID_CONTEXT_CLAIM, user && (user->actForOthersRight || user->chair == record->declarer));
    }
    // Returns only after the menu has closed, so the menu can live on the stack.
    PopupMenu(&menu, at);
}

// Reads the record again and repeats the basic tests, as the game may have moved on since the menu
// was opened.
void TablePanel::OnMenu(wxCommandEvent& event)
{
    const CHistory* record = delegate ? delegate->GetHistory() : nullptr;
    if (!record || !record->auctionClosed)
        return;
    if (event.GetId() == ID_CONTEXT_CLAIM) {
        delegate->GetHost().ShowClaim();
    } else if (event.GetId() == ID_CONTEXT_PREVIOUS_TRICK && record->GetTricksPlayed() > 0) {
        // The host is told what the play area really shows now, not what the toggle asked for.
        const bool shown = ShowPreviousTrick(!IsShowingPreviousTrick());
        delegate->GetHost().ShowPreviousTrick(shown);
    }
}

void TablePanel::OnSize(wxSizeEvent& event)
{
    ArrangeHands();
    if (delegate && delegate->GetHost().IsDebug())
        ShowDebugSizes();
    event.Skip();
}

// ---- the debug size box -------------------------------------------------------------

namespace {

constexpr int DEBUG_BOX_WIDTH = 70;
constexpr int DEBUG_BOX_HEIGHT = 30;

}  // namespace

// Fixed to the lower right corner: a client of 800 x 600 puts the box at (730, 570).
wxRect TablePanel::GetDebugBox() const
{
    const wxSize size = GetClientSize();
    return wxRect(size.x - DEBUG_BOX_WIDTH, size.y - DEBUG_BOX_HEIGHT, DEBUG_BOX_WIDTH, DEBUG_BOX_HEIGHT);
}

// Needs a controller, which OnSize has tested. Without a main window its size is written as 0 x 0.
void TablePanel::ShowDebugSizes()
{
    // The sizes are written in the box in the lower right corner, where no
    // other window of the table covers them; the paint writes them again
    // until the next resize.
    const wxWindow* main = delegate->GetHost().GetMainWindow();
    const wxSize mainSize = main ? main->GetSize() : wxSize();
    const wxSize own = GetSize();
    debugSizes = {wxString::Format("%d x %d", mainSize.x, mainSize.y), wxString::Format("%d x %d", own.x, own.y)};
    // The paint handler is bound once, on first use, so a table that never shows the sizes has no
    // paint handler from here.
    if (!debugPaintBound) {
        debugPaintBound = true;
        Bind(wxEVT_PAINT, &TablePanel::OnDebugPaint, this);
    }
    RefreshRect(GetDebugBox(), false);
}

void TablePanel::OnDebugPaint(wxPaintEvent&)
{
    // Created even when there is nothing to write: a paint handler must make its wxPaintDC, or on
    // Windows the area stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    if (debugSizes.empty())
        return;
    const wxRect box = GetDebugBox();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(box);
    // Two lines share the 30 pixel box: the font is 30 / 2 - 2 = 13 pixels high, and the lines
    // start 1 and 16 pixels below the box's top.
    dc.SetFont(wxFont(wxFontInfo(wxSize(0, DEBUG_BOX_HEIGHT / 2 - 2))));
    dc.SetTextForeground(GetForegroundColour());
    dc.SetClippingRegion(box);
    for (std::size_t line = 0; line < debugSizes.size(); ++line)
        dc.DrawText(debugSizes[line], box.x + 1, box.y + 1 + static_cast<int>(line) * DEBUG_BOX_HEIGHT / 2);
}
