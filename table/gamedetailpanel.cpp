/*
 * Shows one played board on a scrolling page: four hands around a centre, the auction, result and
 * score, the directors' buttons, the tricks and two links. Create builds the controls once, and
 * the update methods then set fonts, texts and visibility. ShowGame takes a record, and FillGame
 * and FillResult spread it over the controls, seen from one bottom seat. The record and the owner
 * are plain pointers that are not deleted here; the owner supplies the user, the link data and the
 * actions behind the buttons.
 */
#include "table/gamedetailpanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "app/urls.h"
#include "controls/scrollbars.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "table/biddingpanel.h"
#include "table/dghandpanel.h"
#include "table/gamedetailowner.h"
#include "table/trickspanel.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(GameDetailPanel, wxPanel);

// The buttons are children of the scrolled window, but command events travel up the parents and so
// reach this panel.
wxBEGIN_EVENT_TABLE(GameDetailPanel, wxPanel)
    EVT_BUTTON(GameDetailPanel::ID_EDIT_SCORE, GameDetailPanel::OnEditScore)
    EVT_BUTTON(GameDetailPanel::ID_SHOW_LOG, GameDetailPanel::OnShowLog)
wxEND_EVENT_TABLE()

namespace {

const wxColour WHITE(255, 255, 255);
// The text colour role of both links, visited or not.
constexpr int LINK_COLOUR_ROLE = 23;

}  // namespace

GameDetailPanel::GameDetailPanel()
{
    Init();
}

GameDetailPanel::GameDetailPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // Must run before Create, or it would wipe the pointers to controls already made.
    Init();
    Create(parent, id, pos, size, style);
}

void GameDetailPanel::Init()
{
    scrolled = nullptr;
    column = nullptr;
    boardLabel = hiddenLabel = dealerLabel = nullptr;
    topHand = leftHand = rightHand = bottomHand = nullptr;
    auction = nullptr;
    resultCaption = resultValue = scoreCaption = scoreValue = nullptr;
    editScoreButton = showLogButton = nullptr;
    tricks = nullptr;
    replayLink = doubleDummyLink = nullptr;
    for (HandPanel*& hand : hands)
        hand = nullptr;
    game = nullptr;
    owner = nullptr;
}

bool GameDetailPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    SetBackgroundColour(WHITE);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The controls must exist before the three updates below: UpdateTexts and UpdateButtons use
    // them without a null test.
    CreateControls();
    Centre();
    UpdateFonts();
    UpdateTexts();
    UpdateButtons();
    return true;
}

void GameDetailPanel::CreateControls()
{
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(panelSizer);
    scrolled = new wxScrolledWindow(this, ID_SCROLLED, wxDefaultPosition, wxDefaultSize,
                                    wxHSCROLL | wxVSCROLL | wxBORDER_NONE);
    scrolled->SetMinSize(DipSize(300, 400));
    scrolled->SetScrollRate(50, 50);
    // The page is taller than the window: its scroll bar shows that the
    // directors' buttons and the tricks lie further down.
    KeepScrollBarsInSight(*scrolled);
    panelSizer->Add(scrolled, 1, wxEXPAND);

    column = new wxBoxSizer(wxVERTICAL);
    scrolled->SetSizer(column);
    // Makes a hand in two steps, default constructor and then Create. The size of 50 x 50 is
    // provisional, as UpdateFonts sets the real one.
    auto makeHand = [this](wxWindowID id) {
        auto* hand = new DGHandPanel();
        hand->Create(scrolled, id, wxDefaultPosition, DipSize(50, 50), wxBORDER_NONE);
        // A double click on a name opens that player's identity.
        hand->SetIdentityOpener([this](const std::string& name) {
            // The owner is looked up at the time of the click, so it may be set or changed after
            // the hands are made.
            if (owner)
                owner->ShowIdentity(name);
        });
        return hand;
    };
    // Empty panels that take up spare width. Given the same proportion on both sides of a hand,
    // they keep it in the middle of its row.
    auto filler = [this](wxWindowID id, const wxSize& size) {
        return new wxPanel(scrolled, id, wxDefaultPosition, size, wxBORDER_NONE);
    };

    // Row 1: the board box, the top hand, a filler.
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row1, 0, wxEXPAND | wxALL, 5);
    auto* boardBox = new wxPanel(scrolled, ID_BOARD_BOX, wxDefaultPosition, DipSize(100, -1), wxBORDER_NONE);
    auto* boardSizer = new wxBoxSizer(wxVERTICAL);
    boardBox->SetSizer(boardSizer);
    boardLabel = new wxStaticText(boardBox, wxID_STATIC, wxEmptyString);
    hiddenLabel = new wxStaticText(boardBox, wxID_STATIC, wxEmptyString);
    dealerLabel = new wxStaticText(boardBox, wxID_STATIC, wxEmptyString);
    hiddenLabel->Hide();
    for (wxStaticText* label : {boardLabel, hiddenLabel, dealerLabel})
        boardSizer->Add(label, 0, wxALL, 2);
    row1->Add(boardBox, 1, wxALL, 5);
    topHand = makeHand(ID_HAND_TOP);
    row1->Add(topHand, 0, wxALIGN_BOTTOM | wxALL, 5);
    row1->Add(filler(ID_FILLER_TOP, DipSize(40, -1)), 1, wxALL, 5);

    // Row 2: left hand, centre, right hand.
    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row2, 0, wxEXPAND | wxALL, 5);
    leftHand = makeHand(ID_HAND_LEFT);
    row2->Add(leftHand, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The only stretching item of this row: it pushes the left and right hands out to the edges
    // and leaves the middle of the diagram empty.
    row2->Add(filler(ID_CENTRE, DipSize(30, 30)), 1, wxALL, 5);
    rightHand = makeHand(ID_HAND_RIGHT);
    row2->Add(rightHand, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Row 3: the bottom hand between two fillers.
    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row3, 0, wxEXPAND | wxALL, 5);
    row3->Add(filler(ID_FILLER_BOTTOM_LEFT, wxDefaultSize), 1, wxALL, 5);
    bottomHand = makeHand(ID_HAND_BOTTOM);
    row3->Add(bottomHand, 0, wxALL, 5);
    row3->Add(filler(ID_FILLER_BOTTOM_RIGHT, wxDefaultSize), 1, wxALL, 5);

    // Row 4: the auction.
    auction = new BiddingPanel(scrolled, ID_AUCTION, wxDefaultPosition, wxDefaultSize,
                               wxTAB_TRAVERSAL | wxBORDER_NONE, "BiddingPanel");
    column->Add(auction, 0, wxEXPAND | wxALL, 5);

    // Row 5: result and score.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    // The values in the second column get the spare width, while the captions stay as narrow as
    // their text.
    grid->AddGrowableCol(1);
    column->Add(grid, 0, wxEXPAND | wxALL, 5);
    resultCaption = new wxStaticText(scrolled, wxID_STATIC, wxEmptyString);
    resultValue = new wxStaticText(scrolled, ID_RESULT, wxEmptyString);
    scoreCaption = new wxStaticText(scrolled, wxID_STATIC, wxEmptyString);
    scoreValue = new wxStaticText(scrolled, wxID_STATIC, wxEmptyString);
    for (wxStaticText* label : {resultCaption, resultValue, scoreCaption, scoreValue})
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    // Row 6: the directors' buttons, right-aligned.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    editScoreButton = new wxButton(scrolled, ID_EDIT_SCORE, Tr("BUTTON_EDIT_SCORE"));
    showLogButton = new wxButton(scrolled, ID_SHOW_LOG, Tr("BUTTON_SHOW_LOG"));
    buttons->Add(editScoreButton, 0, wxALL, 5);
    buttons->Add(showLogButton, 0, wxALL, 5);

    // Row 7: the tricks.
    tricks = new TricksPanel();
    tricks->Create(scrolled, ID_TRICKS, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "TricksPanel");
    column->Add(tricks, 0, wxEXPAND | wxALL, 5);

    // Rows 8 and 9: the links, without an address until a game is shown.
    const long linkStyle = wxHL_ALIGN_RIGHT | wxNO_BORDER;
    // The label is given at once because the control does not accept an empty label together with
    // an empty address. SetHyperlinks fills in the address later.
    replayLink = new wxHyperlinkCtrl(scrolled, ID_REPLAY_LINK, Tr("HYP_REPLAYER_DESC"), wxEmptyString,
                                     wxDefaultPosition, wxDefaultSize, linkStyle);
    column->Add(replayLink, 0, wxALIGN_RIGHT | wxALL, 5);
    doubleDummyLink = new wxHyperlinkCtrl(scrolled, ID_DOUBLE_DUMMY_LINK, Tr("HYP_DOUBLE_DUMMY_DESC"),
                                          wxEmptyString, wxDefaultPosition, wxDefaultSize, linkStyle);
    column->Add(doubleDummyLink, 0, wxALIGN_RIGHT | wxALL, 5);
    column->AddStretchSpacer();

    // The element type is spelled out since the windows are of different classes, from which no
    // common type could be deduced.
    for (wxWindow* window : std::initializer_list<wxWindow*>{tricks, auction, resultCaption, resultValue,
                                                              scoreCaption, scoreValue})
        window->SetBackgroundColour(WHITE);
    // From here on the hands are reached by their place on the page; UpdateFonts, ShowGame and
    // FillGame loop over this array.
    hands[gamedetail::TOP] = topHand;
    hands[gamedetail::RIGHT] = rightHand;
    hands[gamedetail::BOTTOM] = bottomHand;
    hands[gamedetail::LEFT] = leftHand;
}

// A value outside TOP to LEFT gives null, and so does a valid one before the controls are made.
HandPanel* GameDetailPanel::GetHand(gamedetail::Position position) const
{
    return position >= gamedetail::TOP && position <= gamedetail::LEFT ? hands[position] : nullptr;
}

// Covers the fixed captions only. Board, dealer, result and score texts are written by FillGame,
// so after a change of language they follow when ShowGame is called with force.
void GameDetailPanel::UpdateTexts()
{
    resultCaption->SetLabel(Tr("STR_RESULT") + ": ");
    scoreCaption->SetLabel(Tr("STR_SCORE") + ": ");
    editScoreButton->SetLabel(Tr("BUTTON_EDIT_SCORE"));
    showLogButton->SetLabel(Tr("BUTTON_SHOW_LOG"));
    doubleDummyLink->SetLabel(Tr("HYP_DOUBLE_DUMMY_DESC"));
    replayLink->SetLabel(Tr("HYP_REPLAYER_DESC"));
}

void GameDetailPanel::UpdateFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL);
    // The null tests let this method run before CreateControls, when Init has left the pointers
    // empty.
    for (wxWindow* window : std::initializer_list<wxWindow*>{
             editScoreButton, showLogButton, boardLabel, hiddenLabel, dealerLabel, resultCaption, resultValue,
             scoreCaption, scoreValue, scrolled})
        if (window)
            window->SetFont(font);
    SetFont(font);
    if (auction)
        auction->ApplyAppearance();
    if (tricks)
        tricks->ApplyAppearance();
    const gamedetail::HandSize size = gamedetail::HandPanelSize(TheConfig().chatSizeIndex);
    for (HandPanel* hand : hands) {
        if (!hand)
            continue;
        // The minimum size is what the sizers respect at the next layout; SetSize takes effect
        // now, so the hand can fit its rows to the new height.
        hand->SetMinSize(wxSize(size.width, size.height));
        hand->SetSize(wxSize(size.width, size.height));
        hand->SetFont(TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL));
        hand->Layout();
    }
    const wxColour linkColour = GetTextColour(LINK_COLOUR_ROLE);
    for (wxHyperlinkCtrl* link : {replayLink, doubleDummyLink}) {
        if (!link)
            continue;
        link->SetFont(TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL));
        // A visited link looks like one not yet visited.
        link->SetForegroundColour(linkColour);
        link->SetNormalColour(linkColour);
        link->SetVisitedColour(linkColour);
    }
    Refresh();
    Layout();
}

void GameDetailPanel::ShowButtonsByRights()
{
    // Without an owner there is no user, and the rule is asked with null.
    const bool show = gamedetail::ShowsDirectorButtons(owner ? owner->GetUser() : nullptr);
    editScoreButton->Show(show);
    showLogButton->Show(show);
}

// Showing or hiding controls does not move their neighbours. Layout here arranges only the panel's
// own sizer; the column inside the scrolled window is laid out by ShowGame and Clear.
void GameDetailPanel::UpdateButtons()
{
    ShowButtonsByRights();
    SetHyperlinks();
    Layout();
}

void GameDetailPanel::SetHyperlinks()
{
    // Both addresses are built from the board, so a record without one hides the links as if there
    // were no game.
    if (!game || !game->board) {
        replayLink->Hide();
        doubleDummyLink->Hide();
        return;
    }
    // Without an owner the links are built with an empty user name and a default place, whose
    // activity type is -1.
    const ClientUser* user = owner ? owner->GetUser() : nullptr;
    const GameLinkPlace place = owner ? owner->GetLinkPlace() : GameLinkPlace();
    std::string replay;
    std::string doubleDummy;
    if (TheConfig().urls) {
        replay = TheConfig().urls->QuorvelReplayer(*game, user ? user->userName : std::string(),
                                               Tr("LANG_CODE").utf8_string(), place.server, place.activityType);
        doubleDummy = TheConfig().urls->DoubleDummySolver(*game, place.clubCode);
    }
    replayLink->SetURL(W(replay));
    doubleDummyLink->SetURL(W(doubleDummy));
    wxLogDebug("Replayer url: %s", W(replay));
    wxLogDebug("Double Dummy url: %s", W(doubleDummy));
    replayLink->Show();
    doubleDummyLink->Show();
}

// Passing null blanks the page but keeps the game pointer, and UpdateButtons below still reads
// that record for the links. The record must therefore outlive the hidden page; Clear is the call
// that lets go of it. With force, the record already shown is filled in again, which is needed
// when its contents have changed.
void GameDetailPanel::ShowGame(const CHistory* shown, bool force)
{
    {
        // Holds back painting while many controls change. The inner block ends its life before the
        // final Refresh.
        wxWindowUpdateLocker frozen(this);
        if (!shown) {
            // The game is kept: the links keep their addresses while hidden.
            scrolled->Hide();
            for (HandPanel* hand : hands)
                hand->ClearHistory();
            auction->ClearHistory();
            tricks->ClearHistory();
        } else {
            if (!scrolled->IsShown())
                scrolled->Show();
            // A complete record does not change while it is shown.
            const bool same = !force && shown == game && !shown->names[Chair::NORTH].empty();
            // Filling is skipped only for the same record with a name for North and without force.
            // An empty North name marks the record as incomplete, so it is read again on each
            // call.
            if (!same) {
                // Set before FillGame, which takes the record from this member and not from a
                // parameter.
                game = shown;
                FillGame();
            }
        }
        UpdateButtons();
        // The order matters: the column is arranged for the new contents, then FitInside sets the
        // scrollable area from it, and last the panel arranges itself.
        scrolled->Layout();
        scrolled->FitInside();
        Layout();
    }
    Refresh(false);
}

// Expects game to be set. The board may be null: its labels are then emptied and South is taken as
// the bottom seat, while auction, hands and result are still filled.
void GameDetailPanel::FillGame()
{
    CBoard* board = game->board;
    // The page shows the records of the board store; the lists and hands
    // read them and change nothing but the board's played marks.
    auto* record = const_cast<CHistory*>(game);
    // Marks left from an earlier look at this board are removed before the lists and hands read
    // the cards.
    if (board)
        board->ClearPlayedFlags();
    // The user's name goes into the choice of the bottom seat, so the same record can be turned
    // differently for different users.
    const ClientUser* user = owner ? owner->GetUser() : nullptr;
    const Chair bottom =
        board ? gamedetail::BottomSeat(*board, user ? user->userName : std::string()) : Chair(Chair::SOUTH);
    const std::array<Chair, 4> seats = gamedetail::DiagramSeats(bottom);
    // Auction and tricks get the chair at the top of the diagram as their view chair, so that they
    // are turned the same way as the hands.
    const Chair top = seats[gamedetail::TOP];

    if (board) {
        dealerLabel->SetLabel(W(gamedetail::DealerVulnerabilityLabel(TheLanguage(), *board)));
        boardLabel->SetLabel(W(gamedetail::BoardLabel(TheLanguage(), *board)));
    } else {
        dealerLabel->SetLabel(wxEmptyString);
        boardLabel->SetLabel(wxEmptyString);
    }

    auction->ClearHistory();
    auction->SetViewChair(top);
    auction->SetHistory(record);
    const bool hasContract = gamedetail::HasContract(*game);
    // Without a contract the trick list is just hidden and is not given the record.
    tricks->Show(hasContract);
    if (hasContract) {
        tricks->ClearHistory();
        tricks->SetViewChair(top);
        tricks->SetHistory(record);
        // Comes after SetHistory because the best size depends on the contents.
        tricks->SetSize(tricks->GetBestSize());
    }

    // The counter serves two purposes. For the hands it is a place on the page, which seats
    // translates into a chair; for the names it is the chair number itself, so names are not
    // turned with the diagram. This needs the places and the chairs to run over the same numbers.
    for (int position = gamedetail::TOP; position <= gamedetail::LEFT; ++position) {
        hands[position]->SetChair(seats[position]);
        hands[position]->SetHistory(record);
        const Chair seat(position);
        const wxString name = W(game->names[position]);
        auction->SetPlayerName(name, seat);
        tricks->SetPlayerName(name, seat);
    }
    FillResult(bottom);
}

void GameDetailPanel::FillResult(const Chair& bottom)
{
    const bool result = gamedetail::ShowsResult(*game);
    resultCaption->Show(result);
    // The value is emptied, not just left without its caption, or the text of the previous game
    // would remain. The score below is treated the same way.
    resultValue->SetLabel(result ? W(gamedetail::ResultText(TheLanguage(), *game, bottom)) : wxString());

    if (gamedetail::ShowsScore(*game)) {
        scoreValue->SetLabel(W(gamedetail::ScoreText(TheLanguage(), *game, bottom)));
        scoreCaption->Show();
    } else {
        scoreCaption->Hide();
        scoreValue->SetLabel(wxEmptyString);
    }
}

// Unlike ShowGame with null, this forgets the record and leaves the scrolled page visible with
// empty hands, auction and tricks. Without a game it returns at once, so repeated calls do
// nothing.
void GameDetailPanel::Clear()
{
    if (!game)
        return;
    // Dropped before UpdateButtons runs, which then finds no game and hides both links.
    game = nullptr;
    scrolled->Show();
    for (HandPanel* hand : hands)
        hand->ClearHistory();
    auction->ClearHistory();
    tricks->ClearHistory();
    scrolled->Layout();
    scrolled->FitInside();
    UpdateButtons();
    Layout();
    Refresh();
}

void GameDetailPanel::OnEditScore(wxCommandEvent&)
{
    // The button can be there before a game is shown, so both pointers are tested. This panel
    // becomes the parent of the correction dialog.
    if (game && owner)
        owner->EditScore(this, *game);
}

void GameDetailPanel::OnShowLog(wxCommandEvent&)
{
    // As for the score, a click without a game or an owner has no effect.
    if (game && owner)
        owner->ShowServerLog(*game);
}
