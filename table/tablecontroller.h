#pragma once
// TableController: the one controller of the table the user is at, whether
// he plays, watches or operates a vugraph table. It is that table's record
// (it derives from Table, filled by the table-parameter messages), the first
// observer of the game and an observer of the carousel; it owns the table
// view and the floating bidding box.
//
// After every game event it decides whose turn it is, readies and raises the
// bidding box and alerts the user; it sends the user's card and shows it at
// once, takes it back when the server aborts it, turns the seats around the
// user's chair and decides which hands are face up. It owns the votes at the
// table (VoteController) and takes calls and cards typed in the chat.
//
// The main window makes it once, hands it the carousel, lets it create the
// table view (CreateTablePanel) and reaches it through the protocol's
// TableControllerServices; everything it needs of the main window goes
// through TableHost.
//
// Files: tablecontroller.cpp (life cycle, game notifications, turn, cards,
// carousel, video link), tablecontroller_seats.cpp (seats, view chair,
// visible hands), tablecontroller_keyboard.cpp (typed calls and cards).
#include "model/carousel.h"
#include "model/gameobserver.h"
#include "model/table.h"
#include "protocol/clock.h"
#include "protocol/tablechatservices.h"
#include "protocol/tablecontrollerservices.h"
#include "table/seatrules.h"
#include "table/tablemessagedialog.h"

#include <memory>
#include <string>

class BiddingBoxFrame;
class CCPlayController;
class TableCardPlay;
class CHistory;
class ClientUser;
class Game;
class TableHost;
class TableTrace;
class TablePanel;
class Tournament;
class User;
class VoteController;
class wxWindow;

class TableController : public Carousel::Observer,
                        public GameObserver,
                        public Table,
                        public TableControllerServices,
                        public TableChatServices {
public:
    // Registers itself as the first observer of the game and creates the
    // bidding box under the host's main window. clock: the turn stopwatch's
    // clock (null: the steady clock).
    TableController(Game* game, TableHost& host, Clock* clock = nullptr);
    ~TableController() override;
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    // ---- life cycle -----------------------------------------------------------
    void SetCarousel(Carousel* carousel);
    // Makes the table view of the ViewMode setting under parent, hidden, and
    // the floating bidding box.
    void CreateTablePanel(wxWindow* parent);
    TablePanel* GetTablePanel() const { return tablePanel; }
    // With TOLVENMARK_TABLE_TO_LOG=1: the table's account after the event
    // goes to the log once the windows are laid out (see tabletrace.h).
    void TraceTable(const char* event);
    BiddingBoxFrame* GetBiddingBox() const { return biddingBox; }
    TableMessageDialog* GetTableMessageDialog() { return &tableMessage; }
    // The votes at the table (null until the table view exists).
    VoteController* GetVoteController() const { return voteController.get(); }
    // The user left the table, joined another or the connection ended.
    void Reset();

    // ---- game notifications -----------------------------------------------------
    void OnNewBoard() override;
    void OnBid(const Bid& call, const Chair& chair) override;
    void OnCardPlayed(const Card& card, const Chair& chair) override;
    void OnUndo() override;
    void OnBoardEnding() override;
    void OnGameReset() override;
    void OnGamePaused() override;
    void OnGameResumed() override;
    void OnCarouselChanged(const Carousel& carousel) override;

    // ---- turn and cards ---------------------------------------------------------
    void UpdateTurn();
    bool CanPlayCard(const Card& card, const Chair& chair) const;
    // The user clicked a card that CanPlayCard accepted.
    void PlayCard(const Card& card, const Chair& chair);
    // The server aborted the last command.
    void OnCommandAborted();
    void ShowBiddingBox(bool show);
    // A call chosen in the bidding box: sent, the box hidden.
    void MakeCall(const Bid& call);
    void SetConventionCardChoice(bool shown);
    // Which convention card each pair at the table plays.
    CCPlayController* GetCardPlay() const { return cardPlay.get(); }
    bool IsCardChoiceShown() const { return cardChoiceShown; }
    bool IsCardPending() const { return pendingOwnCard; }

    // ---- queries ----------------------------------------------------------------
    bool CanUndo() const;
    bool CanCallDirector() const;
    bool CanTransferHost() const;
    bool IsPairFixed(int chair) const;
    bool IsAuctionRunning() const;
    bool IsShowingPreviousTrick() const;
    CHistory* GetHistory() const;
    Game* GetGame() const { return game; }
    ClientUser* GetUser() const;
    TableHost& GetHost() const { return tableHost; }
    // The clock of the table's stopwatches and locks.
    Clock& GetClock() const { return *clock; }
    int GetAttentionCount() const { return attentionCount; }
    // Milliseconds since the last turn update.
    std::int64_t GetTurnTime() const { return turnWatch.Time(); }
    bool CanLeaveWithoutWarning() const;

    // ---- main window ------------------------------------------------------------
    void RedrawAll();
    // How often the whole table was redrawn (the options dialog's rule is
    // checked against it).
    int GetRedrawCount() const { return redrawCount; }
    void RefreshInfo();
    void UpdateSizes(bool withBiddingBox);
    void SetRoundTimer(int seconds);
    void SetScoreInfoMode(bool tournament);
    // Round n of m (and the half) of the tournament, for the score panel.
    void SetRoundInfo(const Tournament& tournament);
    int GetRoundInfoCount() const { return roundInfoCount; }
    void SetCarouselReady(bool ready);
    void SetCarouselQuit(bool quit);
    void SetTableVideoLink(bool once) { tableVideoLink = once; }

    // ---- seats and views (tablecontroller_seats.cpp) ----------------------------
    void ViewFromChair(const Chair& chair);
    void SetDeclarerView(bool on);
    void UpdateHandVisibility();
    User* OnUserMoved(User* user, const Chair& chair);
    void RemovePlayer(User* user);
    void ClearPlayers();
    Chair FindChairOfPlayer(const std::string& name) const;
    std::string GetPartnerName(const std::string& name) const;
    User* GetPartnerUser() const;
    std::string GetPlayerName(const Chair& chair) const override;
    Chair GetViewedChair() const { return viewedChair; }
    bool IsDeclarerView() const { return declarerView; }
    bool GetDeclarerView() const { return declarerView; }
    bool IsHidingCardsWhileKibitzing() const { return hideCardsWhileKibitzing; }
    bool GetHideCardsDuringKibitz() const { return hideCardsWhileKibitzing; }
    // The view as the seat rules see it.
    TableView GetView() const;

    // ---- TableControllerServices -------------------------------------------------
    Table& GetTable() override { return *this; }
    void ShowHand(int chair) override;
    int GetTopChair() const override;
    void UpdateSeats() override;
    void FollowPlayer(const std::string& name) override;
    void SetTableScore(int a, int b, int c, int d, int e) override;
    void ResetScore() override;
    void OpenVideoBridge(const std::string& token) override;
    void SetHideCardsDuringKibitz(bool hide) override;

    // ---- chat (typed calls and cards: tablecontroller_keyboard.cpp) ----------------
    // A call or card typed in the chat input, sent when it parses: true when
    // the text was taken as one (sent, or refused with a system line), false
    // when it may go out as chat.
    bool ExecuteKeyboardCommand(const std::string& text) override;
    // The strain (suit) of a letter: 1-5 from "cdhsn" ("krhsn" with Dutch
    // card letters), 0 for "*", -1 for anything else.
    static int StrainFromLetter(char letter);
    // The video switches of the chat commands.
    void SetVideoMode(int mode) override { videoMode = mode; }
    void SetVideoLink(bool on) override { tableVideoLink = on; }
    int GetVideoMode() const { return videoMode; }

    // The main window's menu toggle that shows the played cards.
    bool showPlayedCards = false;
    // Set while an automatic-claim vote shows every hand.
    bool allHandsFaceUp = false;

private:
    void CreateBiddingBox();
    // Shows the bidding box on top without the keyboard; then raises the
    // main window and gives its chat input the keyboard only when the
    // keyboard was in the main window or the box, or in no window of the
    // program: a line half typed in another of its windows (a private chat,
    // an input window, a dialog) stays aimed where the user aimed it.
    void BringUpBiddingBox();
    // Whether the program's window that has the keyboard, if any, is the
    // main window or the bidding box.
    bool KeyboardWithTable() const;
    void HideBiddingBox();
    // Adds the table view's carousel panels to the carousel's observers, or
    // removes them.
    void ObserveCarousel(bool on);

    TableHost& tableHost;
    Clock* clock = nullptr;
    Game* game = nullptr;
    Carousel* carouselModel = nullptr;
    Subscription gameSubscription;
    Subscription carouselSubscription;
    TablePanel* tablePanel = nullptr;
    BiddingBoxFrame* biddingBox = nullptr;
    int redrawCount = 0;
    int roundInfoCount = 0;
    TableMessageDialog tableMessage{game, tableHost};
    Stopwatch turnWatch;
    bool tableVideoLink = false;
    int videoMode = 0;
    bool pendingOwnCard = false;
    bool waitingInQueue = false;
    bool cardChoiceShown = false;
    bool declarerView = false;
    bool hideCardsWhileKibitzing = false;
    Chair viewedChair;
    int attentionCount = 0;
    std::unique_ptr<TableCardPlay> cardTable;  // the table as the card controller sees it
    std::unique_ptr<CCPlayController> cardPlay;
    std::unique_ptr<VoteController> voteController;
    std::unique_ptr<TableTrace> trace;
};
