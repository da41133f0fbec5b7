/*
 * Turns game and carousel events into what the user sees and may do at the table. A game
 * notification first updates the table view, then mostly runs UpdateTurn, which works out the
 * acting chair, readies or hides the bidding box and alerts the user. Cards go the other way:
 * PlayCard sends one and shows it tentatively, and pendingOwnCard blocks a second until the game
 * reports a card, the turn is worked out again or the command is aborted. The view and the box are
 * made after construction, so methods here check for them before use.
 */
#include "table/tablecontroller.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/urls.h"
#include "controls/unaskedwindow.h"
#include "conventioncards/ccplaycontroller.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/tournament.h"
#include "controls/textctrl.h"
#include "table/biddingboxframe.h"
#include "table/cctablepanel.h"
#include "table/dgtablepanel.h"
#include "table/handpanel.h"
#include "table/tablecardplay.h"
#include "table/carouselpanels.h"
#include "table/quickmenupanel.h"
#include "table/scoreinfopanel.h"
#include "table/tablehost.h"
#include "table/tabletrace.h"
#include "table/votecontroller.h"

#include <wx/log.h>
#include <wx/toplevel.h>

namespace {

bool Setting(bool CConfig::*member)
{
    return TheConfig().*member;
}

bool Beep(int index)
{
    return TheConfig().GetBeep(index);
}

}  // namespace

// The member clock is declared before turnWatch and so is set first; the stopwatch can therefore
// take *clock even when null was passed and the steady clock stepped in. cardTable must exist
// before cardPlay, which is built on it.
TableController::TableController(Game* gameIn, TableHost& hostIn, Clock* clockIn)
    : tableHost(hostIn), clock(clockIn ? clockIn : &SteadyClock()), game(gameIn), turnWatch(*clock)
{
    if (game)
        gameSubscription = game->GetObservers()->Subscribe(this);
    cardTable = std::make_unique<TableCardPlay>(*this);
    cardPlay = std::make_unique<CCPlayController>(*cardTable, tableHost.GetCardServices());
}

// The order matters: subscriptions are dropped before the view goes, so no event reaches a
// half-destroyed controller, and ObserveCarousel(false) needs the panels still alive to detach
// them. The windows are destroyed through wx, not deleted.
TableController::~TableController()
{
    trace.reset();
    gameSubscription.Reset();
    voteController.reset();  // its window goes before the table view
    cardPlay.reset();
    ObserveCarousel(false);
    carouselSubscription.Reset();
    if (tablePanel)
        tablePanel->Destroy();
    if (biddingBox)
        biddingBox->Destroy();
}

void TableController::SetCarousel(Carousel* value)
{
    // The panels are detached while carouselModel still names the old carousel, since
    // ObserveCarousel does nothing without a model. Attaching is likewise skipped until the view
    // exists; CreateTablePanel then does it, so the two calls may come in either order.
    ObserveCarousel(false);
    carouselSubscription.Reset();
    carouselModel = value;
    if (carouselModel)
        carouselSubscription = carouselModel->Subscribe(this);
    ObserveCarousel(true);
}

void TableController::ObserveCarousel(bool on)
{
    if (!carouselModel || !tablePanel)
        return;
    Carousel* observed = on ? carouselModel : nullptr;
    if (QuickMenuPanel* menu = tablePanel->GetQuickMenu())
        menu->ObserveCarousel(observed);
    if (CarouselStatusPanel* status = tablePanel->GetCarouselStatus())
        status->ObserveCarousel(observed);
    // The hands show the fixed-pair link in their captions.
    for (int chair : {Chair::NORTH, Chair::EAST, Chair::SOUTH, Chair::WEST})
        if (HandPanel* hand = tablePanel->GetHand(Chair(chair)))
            hand->ObserveCarousel(observed);
    tablePanel->GetEndRoundPanel()->SetCarousel(on ? carouselModel : nullptr);
}

void TableController::CreateTablePanel(wxWindow* parent)
{
    if (tablePanel)
        return;
    // The view mode is read only here, and a second call returns above, so a changed setting does
    // not replace an existing view.
    const bool diagram = TheConfig().viewMode == 1;
    TablePanel* panel = diagram ? static_cast<TablePanel*>(new DGTablePanel()) : new CCTablePanel();
    panel->SetController(this);
    // Made hidden: a panel made later under a window already on the screen
    // would otherwise be shown and laid out with its parent first.
    panel->Hide();
    panel->CreateControls1st(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxWANTS_CHARS,
                             "TablePanel");
    tablePanel = panel;
    // Only after tablePanel is set, because ObserveCarousel returns at once without it.
    ObserveCarousel(true);
    voteController = std::make_unique<VoteController>(panel, *this);
    CreateBiddingBox();
}

void TableController::CreateBiddingBox()
{
    if (biddingBox)
        return;
    biddingBox = new BiddingBoxFrame(tableHost.GetMainWindow(), 10228, "BiddingBoxFrame", wxDefaultPosition,
                                     DipSize(400, 300),
                                     wxCAPTION | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR);
    biddingBox->SetCallHandler([this](const Bid& call) { MakeCall(call); });
    if (TableTraceWanted()) {
        // The floating box is placed and sized by the desktop after it is
        // shown: its buttons' places are told again once it has settled, and
        // when it goes.
        auto retrace = [this](wxEvent& event) {
            // Skip lets the frame's own handling of the event run as well; CallAfter puts the
            // account off until the current event is done.
            event.Skip();
            biddingBox->CallAfter([this] { TraceTable("box layout"); });
        };
        biddingBox->Bind(wxEVT_SIZE, retrace);
        biddingBox->Bind(wxEVT_MOVE, retrace);
        biddingBox->Bind(wxEVT_SHOW, retrace);
        // The account tells whether the explanation has the keyboard.
        auto retraceKeyboard = [this](wxFocusEvent& event) {
            event.Skip();
            biddingBox->CallAfter([this] { TraceTable("box keyboard"); });
        };
        biddingBox->GetExplanation()->Bind(wxEVT_SET_FOCUS, retraceKeyboard);
        biddingBox->GetExplanation()->Bind(wxEVT_KILL_FOCUS, retraceKeyboard);
        // And which call is selected: the buttons a click on a call enables.
        biddingBox->SetSelectionWatcher([this] { biddingBox->CallAfter([this] { TraceTable("box selection"); }); });
    }
}

void TableController::Reset()
{
    // The base class clears the table record first; the rest returns the view choices and panels
    // to their start. The subscriptions, the view and the box are kept, so the same controller
    // serves the next table.
    Table::Reset();
    number = 1;
    showPlayedCards = false;
    allHandsFaceUp = false;
    declarerView = false;
    hideCardsWhileKibitzing = false;
    viewedChair = Chair();
    attentionCount = 0;
    if (voteController)
        voteController->Reset();
    HideBiddingBox();
    if (tablePanel)
        tablePanel->Reset();
    if (cardPlay)
        cardPlay->Reset();
}

// ---- game notifications ---------------------------------------------------------------

void TableController::OnNewBoard()
{
    allHandsFaceUp = false;
    if (tablePanel)
        tablePanel->NewBoard();
    UpdateTurn();
    UpdateHandVisibility();
    TraceTable("new board");
}

void TableController::OnBid(const Bid& call, const Chair& chair)
{
    if (tablePanel) {
        tablePanel->AddBid(call, chair);
        const CHistory* record = GetHistory();
        // The call that closes the auction is the first moment the trumps are settled, so the
        // cards are refreshed then if moveTrumps asks for it: a seated user's own hand only, all
        // four for anybody else.
        if (record && record->auctionClosed && TheConfig().moveTrumps != 0) {
            const ClientUser* user = GetUser();
            if (user && user->chair.isPlayer()) {
                if (HandPanel* hand = tablePanel->GetHand(user->chair))
                    hand->RefreshCards();
            } else {
                for (int c = 0; c < 4; ++c)
                    tablePanel->GetHand(Chair(c))->RefreshCards();
            }
        }
    }
    UpdateTurn();
    TraceTable("call");
}

void TableController::OnCardPlayed(const Card& card, const Chair& chair)
{
    // Any played card lifts the lock, not just the user's own, because the game has moved on from
    // the state the lock was guarding.
    pendingOwnCard = false;
    if (tablePanel)
        tablePanel->PlayCard(card, chair);
    const CHistory* record = GetHistory();
    // Just the opening lead matches, so a user who opens the bidding review later in the board
    // does not have it closed by the next card.
    if (record && record->cardsPlayed == 1 && Setting(&CConfig::hideBidding))
        tableHost.SetReviewBidding(false);
    UpdateTurn();
    UpdateHandVisibility();
    TraceTable("card");
}

void TableController::OnUndo()
{
    if (tablePanel)
        tablePanel->RedrawAll();
    UpdateTurn();
    // An undone opening lead hides the dummy again.
    UpdateHandVisibility();
    TraceTable("undo");
}

void TableController::OnBoardEnding()
{
    CBoard* board = game ? game->GetBoard() : nullptr;
    if (!board)
        return;
    // A chair the user chose to view from wins over the declarer view; with neither, or with no
    // declarer, the board's view chair is left untouched.
    if (viewedChair.isPlayer()) {
        board->SetViewChair(viewedChair);
    } else if (declarerView) {
        const CHistory* record = GetHistory();
        if (record && record->declarer.isPlayer())
            board->SetViewChair(record->declarer);
    }
}

void TableController::OnGameReset()
{
    allHandsFaceUp = false;
    HideBiddingBox();
    if (tablePanel)
        tablePanel->ClearBoard();
    UpdateHandVisibility();
}

void TableController::OnGamePaused()
{
    HideBiddingBox();
}

void TableController::OnGameResumed()
{
    UpdateTurn();
}

void TableController::OnCarouselChanged(const Carousel& changed)
{
    // The observer interface hands out a const reference, while the panels need a mutable pointer.
    carouselModel = const_cast<Carousel*>(&changed);
    const int registration = changed.GetRegistrationState();
    const int play = changed.playState;
    if (tablePanel) {
        const bool roundOver = registration != 0 && play != 3;
        if (roundOver)
            tablePanel->ShowCarouselStatus(false);
        tablePanel->SetEndRoundShown(roundOver);
    }
    if (play == 2) {
        waitingInQueue = true;
        return;
    }
    // The sound marks the step from waiting to playing: states 2, 2, 3 sound once at the 3, while
    // 3 followed by 3 stays silent, because any state but 2 clears waitingInQueue.
    if (waitingInQueue && play == 3 && Beep(0))
        tableHost.PlaySound(SoundRole::CarouselRound);
    waitingInQueue = false;
}

// ---- turn and cards --------------------------------------------------------------------

void TableController::UpdateTurn()
{
    const CHistory* record = GetHistory();
    const ClientUser* user = GetUser();
    if (game && game->GetBoard() && record && user) {
        // A user who may act for others acts for whichever player is to act, so the box can come
        // up at every call; all others act for their own chair only.
        const bool actForOthers = user->actForOthersRight;
        const Chair acting = actForOthers ? game->GetPlayerToAct() : user->chair;
        pendingOwnCard = false;
        if (!record->auctionClosed) {
            // The offer of a convention card takes precedence over the box;
            // SetConventionCardChoice calls UpdateTurn again, which brings the box back once the
            // offer is gone.
            if (!game->CanBid(acting) || cardChoiceShown || !biddingBox) {
                HideBiddingBox();
            } else {
                const BiddingBoxSetup setup = ReadyBiddingBox(*record, acting, game->CalcDeclarer(),
                                                              Setting(&CConfig::defaultPass), actForOthers);
                biddingBox->Prepare(setup.defaultCall, setup.contract, setup.doubleAllowed, setup.redoubleAllowed,
                                    true, setup.jumpPause);
                BringUpBiddingBox();
                // Somebody acting for the whole table would be alerted at each call, so the
                // attention signal is left to users acting for themselves.
                if (!actForOthers) {
                    tableHost.Attention(Beep(0));
                    ++attentionCount;
                }
            }
        } else {
            const Chair dummy = game->GetDummy();
            const Chair toPlay = game->GetChairToPlay();
            // Dummy gets no alert for his own hand, since declarer plays it. With South declarer
            // and North to play, South matches as dummy's partner and is alerted, while North is
            // skipped here.
            if (!(dummy.isPlayer() && acting == dummy)) {
                const bool myTurn = acting == toPlay || (dummy.isPlayer() && toPlay == dummy && acting == dummy.Partner());
                if (myTurn && !actForOthers && toPlay.isPlayer()) {
                    tableHost.Attention(Beep(1));
                    ++attentionCount;
                }
            }
        }
    }
    // Restarted on each update, even without a board; CanLeaveWithoutWarning reads the time since
    // then.
    turnWatch.Start();
}

bool TableController::CanPlayCard(const Card& card, const Chair& chair) const
{
    if (pendingOwnCard || !game)
        return false;
    return game->CanPlay(card, chair);
}

void TableController::PlayCard(const Card& card, const Chair& chair)
{
    if (pendingOwnCard)
        return;
    // A refusal leaves everything as it was: no lock, nothing sent and no card moved. The lock is
    // set before sending, so CanPlayCard turns down further cards from then on.
    if (!tableHost.SetWaitForReply())
        return;
    pendingOwnCard = true;
    tableHost.SendCard(chair.GetValue(), card);
    if (tablePanel)
        tablePanel->PlayCardTentative(card, chair);
}

void TableController::OnCommandAborted()
{
    // The redraw takes the tentatively played card back to what the game records. The turn is then
    // worked out afresh, which may bring the box up again after a refused call.
    if (pendingOwnCard) {
        if (tablePanel)
            tablePanel->RedrawAll();
        pendingOwnCard = false;
    }
    UpdateTurn();
    if (tablePanel)
        tablePanel->ArrangeChairs();
    UpdateHandVisibility();
    if (tablePanel)
        tablePanel->UpdateSidePanels();
    if (!game || !game->GetBoard())
        HideBiddingBox();
    if (tablePanel) {
        tablePanel->ShowCarouselStatus(false);
        const ClientUser* user = GetUser();
        tablePanel->ShowQuickMenu(user && user->chair.isPlayer());
    }
}

void TableController::ShowBiddingBox(bool show)
{
    if (show && biddingBox)
        BringUpBiddingBox();
    else
        HideBiddingBox();
}

void TableController::BringUpBiddingBox()
{
    // Brought up by the program (his turn, a new board): in sight above the
    // table without the keyboard, which stays where the user may be typing
    // a chat line.
    BringUpUnasked(biddingBox);
    if (!KeyboardWithTable())
        return;
    // With the table or the box (a call chosen in it) the keys go to the
    // chat line. The main window's raise leaves it below the box: a desktop
    // that tiles it never has it above the windows it floats.
    tableHost.RaiseMainWindow();
    tableHost.FocusOnChat();
}

// The first shown and active top-level window decides. When none is active the program does not
// have the keyboard, and the answer is true, so the chat line is readied.
bool TableController::KeyboardWithTable() const
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && top->IsShown() && top->IsActive())
            return top == biddingBox || top == tableHost.GetMainWindow();
    }
    return true;
}

void TableController::HideBiddingBox()
{
    if (biddingBox && biddingBox->IsShown())
        biddingBox->Hide();
}

void TableController::MakeCall(const Bid& call)
{
    // An invalid call leaves the box open for another choice. A valid one hides it without waiting
    // for the server, so the same turn is not answered twice.
    if (!call.IsValid())
        return;
    tableHost.SendBid(call);
    HideBiddingBox();
}

void TableController::SetConventionCardChoice(bool shown)
{
    cardChoiceShown = shown;
    if (tablePanel)
        tablePanel->SetCardChoiceShown(shown);
    UpdateTurn();
    TraceTable("card choice");
}

// ---- queries ----------------------------------------------------------------------------

ClientUser* TableController::GetUser() const
{
    return tableHost.GetUser();
}

CHistory* TableController::GetHistory() const
{
    // Null without a board even if the game exists, so a non-null record tells callers that a
    // board is there too.
    return game && game->GetBoard() ? game->GetHistory() : nullptr;
}

bool TableController::CanUndo() const
{
    const ClientUser* user = GetUser();
    if (!game || !user || !game->HasAuctionStarted())
        return false;
    // Directors and users acting for others need only a started auction. A player also needs undo
    // to be allowed and a call of his own on this board.
    if (user->roleLevel >= ROLE_DIRECTOR || user->directorRight || user->actForOthersRight)
        return true;
    return undoAllowed && user->chair.isPlayer() && game->HasChairCalled(user->chair);
}

bool TableController::CanCallDirector() const
{
    const ClientUser* user = GetUser();
    const int type = TheSession().activityType;
    return type == 3 && user && !user->directorRight && user->chair.isPlayer();
}

bool TableController::CanTransferHost() const
{
    const ClientUser* user = GetUser();
    if (!user)
        return false;
    if (user->roleLevel > 39)
        return true;
    // Below role level 40 the user must be seated or otherwise have a chair value, and be the
    // named host of this table's match; the empty-name test keeps a missing host from matching a
    // nameless user.
    const int type = TheSession().activityType;
    return type == 2 && user->chair != Chair() && !user->userName.empty() &&
           tableHost.GetMatchHost(number) == user->userName;
}

bool TableController::IsPairFixed(int chair) const
{
    return carousel && carouselModel && carouselModel->IsPairFixed(chair);
}

bool TableController::IsAuctionRunning() const
{
    const CHistory* record = GetHistory();
    return record && !record->auctionClosed;
}

bool TableController::IsShowingPreviousTrick() const
{
    return tablePanel && tablePanel->IsShowingPreviousTrick();
}

bool TableController::CanLeaveWithoutWarning() const
{
    const ClientUser* user = GetUser();
    const CHistory* record = GetHistory();
    // Someone without a seat, or at a table without a board, has nothing to abandon. In a carousel
    // a seated player with a board is always warned.
    if (!user || !user->chair.isPlayer() || !record || !game || !game->GetBoard())
        return true;
    if (carousel)
        return false;
    const Chair seat = user->chair;
    // 120000 milliseconds are two minutes: a player whose turn it is not may leave freely once the
    // turn has stood still that long.
    const bool ownTurnOrRecent = game->GetChairToPlay() == seat || turnWatch.Time() < 120000;
    // The seat is counted from the dealer: a player two places after him has position 2 and has
    // called once the record holds at least 3 calls.
    const Chair position = seat - game->GetBoard()->dealer;
    const bool hasCalled = record->auctionClosed || (position.isPlayer() && position.GetValue() < record->CallCount());
    const Chair dummy = record->declarer.isPlayer() ? record->declarer.Partner() : Chair();
    bool seatsTaken = true;
    // Dummy's seat may be empty without ending the warning, as his cards are played by declarer.
    // Before there is a declarer all four names are needed.
    for (int c = 0; c < 4; ++c)
        if (Chair(c) != dummy && (!tablePanel || tablePanel->GetPlayerName(Chair(c)).empty()))
            seatsTaken = false;
    const bool notDummy = seat != dummy;
    // A warning needs all four conditions together; one that fails is enough to let the user go.
    return !(ownTurnOrRecent && hasCalled && seatsTaken && notDummy);
}

// ---- main window ------------------------------------------------------------------------

void TableController::RedrawAll()
{
    // Counted even when there is no view to redraw.
    ++redrawCount;
    if (tablePanel)
        tablePanel->RedrawAll();
}

void TableController::RefreshInfo()
{
    if (tablePanel)
        tablePanel->RefreshInfo();
}

void TableController::UpdateSizes(bool withBiddingBox)
{
    if (tablePanel)
        tablePanel->UpdateAppearance();
    if (withBiddingBox && biddingBox)
        biddingBox->UpdateSize();
}

void TableController::ResetScore()
{
    if (tablePanel)
        tablePanel->GetScoreInfoPanel()->ResetScore();
}

void TableController::SetTableScore(int a, int b, int c, int d, int e)
{
    if (tablePanel)
        tablePanel->GetScoreInfoPanel()->SetTableScore(a, b, c, d, e);
}

void TableController::SetRoundTimer(int seconds)
{
    if (tablePanel)
        tablePanel->GetScoreInfoPanel()->SetCountdown(seconds);
}

void TableController::SetScoreInfoMode(bool tournament)
{
    if (tablePanel)
        tablePanel->GetScoreInfoPanel()->SetTournamentMode(tournament);
}

void TableController::SetRoundInfo(const Tournament& tournament)
{
    ++roundInfoCount;
    if (tablePanel)
        tablePanel->GetScoreInfoPanel()->SetRoundInfo(tournament);
}

void TableController::SetCarouselReady(bool ready)
{
    tableHost.SendCarouselReady(ready);
}

void TableController::SetCarouselQuit(bool quit)
{
    tableHost.SendCarouselQuit(quit);
}

void TableController::OpenVideoBridge(const std::string& token)
{
    if (token.empty() || !TheConfig().urls)
        return;
    const ClientUser* user = GetUser();
    const std::string api = user ? user->userText : std::string();
    const std::string name = user ? user->userName : std::string();
    std::string link;
    if (tableVideoLink) {
        const wxColour colour = GetTableColour();
        // Packs the colour as red, green, blue from the high byte down: red 0, green 128, blue 64
        // gives 0x008040.
        const unsigned long rgb = (static_cast<unsigned long>(colour.Red()) << 16) |
                                  (static_cast<unsigned long>(colour.Green()) << 8) | colour.Blue();
        link = TheConfig().urls->GetVideoTableUrl(token, api, name, rgb, TranslateTableLabel(label));
        // The table link is good for one opening; the next uses the plain video link unless the
        // switch is set again.
        tableVideoLink = false;
    } else {
        link = TheConfig().urls->GetVideoUrl(token, api, name);
    }
    // The link carries the token: it is opened, never logged.
    if (link.empty() || !tableHost.OpenWebPage(link))
        wxLogWarning("The video link was not opened.");
}

void TableController::TraceTable(const char* event)
{
    if (!tablePanel || !TableTraceWanted())
        return;
    // Made at the first wanted event, so a run without tracing never creates one.
    if (!trace)
        trace = std::make_unique<TableTrace>(*this);
    trace->Note(event);
}
