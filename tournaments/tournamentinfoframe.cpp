/*
 * Builds and runs the window that shows one tournament: its details, its participants, a video
 * test, and either the registration controls or the status of a closed registration.
 * CreateControls makes every control once; UpdateCaptions sets the texts that depend on the
 * language, and UpdateView fills in the tournament's values and chooses which parts are visible.
 * Each change of contents ends in FitWithin, which reconciles the wanted size, the contents and
 * the room on the screen. The buttons act through the controller and its host, and a registration
 * passes the permission check and the name validator before it is sent.
 */
#include "tournaments/tournamentinfoframe.h"

#include "app/bitmaps.h"
#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/gtkkeyboard.h"
#include "app/language.h"
#include "app/texts.h"
#include "app/windowgeometry.h"
#include "controls/backgroundclicks.h"
#include "controls/labelctrl.h"
#include "controls/limitedtext.h"
#include "controls/placement.h"
#include "controls/scrollbars.h"
#include "model/clientuser.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "tournaments/namevalidator.h"
#include "tournaments/participantlistctrl.h"
#include "tournaments/tournamentcontroller.h"
#include "tournaments/tournamentinfotexts.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/datetime.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uri.h>

#include <algorithm>

using namespace tournamentinfo;

namespace {

// Registration states that UpdateRegistrationPanel tells apart. Each state other than
// REGISTRATION_NONE counts as registered there: it brings up the unregister button and hides the
// name fields.
constexpr int REGISTRATION_NONE = 1;
constexpr int REGISTRATION_AUTOMATIC = 4;

// Goes down the window tree recursively, because setting a font on a parent does not change
// children that already exist. A top-level child, such as a dialog owned by this window, is left
// out with everything inside it.
void SetFontEverywhere(wxWindow* window, const wxFont& font)
{
    window->SetFont(font);
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel())
            SetFontEverywhere(child, font);
}

// The start in local time with the configured formats: "Fri 14-12-2026 at 20:30".
std::string StartText(const Tournament& t)
{
    // An empty result stands for a start that is unknown or impossible, so the row then shows no
    // text. The fields are taken as they are, with no change of time zone here.
    const ServerDateTime& s = t.startTime;
    if (!s.IsValid())
        return std::string();
    // wxDateTime counts months from 0, so December, 12 in the tournament's data, must become 11.
    const wxDateTime when(static_cast<wxDateTime::wxDateTime_t>(s.day), static_cast<wxDateTime::Month>(s.month - 1),
                          s.year, static_cast<wxDateTime::wxDateTime_t>(s.hour),
                          static_cast<wxDateTime::wxDateTime_t>(s.minute),
                          static_cast<wxDateTime::wxDateTime_t>(s.second));
    // Catches a date the calendar does not have, such as 31 February, should one get past the
    // first check.
    if (!when.IsValid())
        return std::string();
    const wxString dateFormat = TheConfig().dateFormat;
    const wxString timeFormat = TheConfig().timeFormat;
    // The weekday translation sees the formatted date alone; the joining word and the time are
    // added afterwards and so cannot be altered by it.
    const std::string date = TheLanguage().TranslateWeekdays(when.Format(dateFormat).utf8_string());
    return date + " " + TheLanguage().Get("STR_AT_TIME") + " " + when.Format(timeFormat).utf8_string();
}

}  // namespace

wxIMPLEMENT_CLASS(TournamentInfoFrame, wxFrame);

wxBEGIN_EVENT_TABLE(TournamentInfoFrame, wxFrame)
    EVT_CLOSE(TournamentInfoFrame::OnClose)
    EVT_BUTTON(TournamentInfoFrame::ID_DROP_DIRECTOR, TournamentInfoFrame::OnBtnDropDirectorClick)
    EVT_BUTTON(TournamentInfoFrame::ID_ADD_DIRECTOR, TournamentInfoFrame::OnBtnAddDirectorClick)
    EVT_BUTTON(TournamentInfoFrame::ID_SHOP, TournamentInfoFrame::OnBtnShopClick)
    EVT_BUTTON(TournamentInfoFrame::ID_REFRESH, TournamentInfoFrame::OnBtnRefreshClick)
    EVT_BUTTON(TournamentInfoFrame::ID_VIDEO_TEST, TournamentInfoFrame::OnBtnVideoTestClick)
    EVT_BUTTON(TournamentInfoFrame::ID_RESULTS, TournamentInfoFrame::OnBtnResultsClick)
    EVT_BUTTON(TournamentInfoFrame::ID_JOIN, TournamentInfoFrame::OnBtnJoinClick)
    EVT_BUTTON(TournamentInfoFrame::ID_CLOSE, TournamentInfoFrame::OnBtnCloseClick)
    EVT_BUTTON(TournamentInfoFrame::ID_REGISTER, TournamentInfoFrame::OnBtnRegisterClick)
    EVT_BUTTON(TournamentInfoFrame::ID_UNREGISTER, TournamentInfoFrame::OnBtnUnregisterClick)
    EVT_CHECKBOX(TournamentInfoFrame::ID_PAY_FOR_ALL, TournamentInfoFrame::OnChkPayForAllClick)
wxEND_EVENT_TABLE()

TournamentInfoFrame::TournamentInfoFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame")
{
    // The controls must exist before anything else here runs, since the fonts, the captions and
    // the fitting all reach into them. UpdateFonts also calls UpdateView, which returns at once
    // because there is no tournament yet; that is why the constructor calls FitWithin itself.
    CreateControls();
    KeepKeyboardOnBackgroundClicks(this);
    GetSizer()->SetSizeHints(this);
    // Centred on the main window, and again at the size the tournament gives
    // it when it is first shown.
    CentreOnOwnerBelowMenus(this);
    // The window takes over the icons of its parent's top-level window. Without a parent, or when
    // that window is no wxTopLevelWindow, it keeps the default ones.
    if (parent) {
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent)))
            SetIcons(top->GetIcons());
    }
    UpdateFonts();
    UpdateCaptions();
    FitWithin(DipSize(600, -1));
    // The room on the screen depends on the frame the desktop gives the
    // window, known only once it has framed it; a size the desktop gives it
    // below its contents is fitted again.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skipping the event lets the frame still do its own layout. The refit is deferred with
        // CallAfter because FitWithin may resize the window, which should not happen in the middle
        // of handling a resize; the size is then read when the deferred call runs, not now.
        event.Skip();
        const wxSize client = GetClientSize();
        const wxSize shown = panel->GetMinSize();
        if (GetSize() - client != fittedFrame || client.x < shown.x || client.y < shown.y)
            CallAfter([this] { FitWithin(GetSize()); });
    });
    SetAcceleratorTable(wxAcceleratorTable());
}

TournamentInfoFrame::~TournamentInfoFrame()
{
    // The validator goes while the name fields it watches still exist; the base class destroys the
    // child windows only after this body has run.
    validator.reset();
    tournament.reset();
}

// Builds the nesting that the later layout calls rely on: the frame holds the scrolled panel, the
// panel holds the page, and the page's sizer stacks the groups. The texts given here are
// placeholders that UpdateCaptions and UpdateView replace. Both the registration panel and the
// status panel are made; UpdateView shows one of them at a time.
void TournamentInfoFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    // Scrolls only where the screen is too small for the whole window, its
    // scroll bar then in sight. The controls lie on one page inside it: GTK
    // moves every child of a scrolled window as it scrolls, and refuses to
    // for a hidden one (a panel or button of the other registration state).
    panel = new wxScrolledWindow(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    panel->SetScrollRate(DipSize(10, 10).x, DipSize(10, 10).y);
    KeepScrollBarsInSight(*panel);
    frameSizer->Add(panel, 1, wxEXPAND);
    page = new wxPanel(panel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* pageSizer = new wxBoxSizer(wxVERTICAL);
    pageSizer->Add(page, 1, wxEXPAND);
    panel->SetSizer(pageSizer);
    auto* top = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(top);

    // 1. The tournament group.
    tournamentGroup = new wxStaticBox(page, wxID_ANY, "Tournament");
    auto* tournamentSizer = new wxStaticBoxSizer(tournamentGroup, wxVERTICAL);
    top->Add(tournamentSizer, 0, wxEXPAND | wxALL, 5);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    tournamentSizer->Add(grid, 0, wxEXPAND | wxALL, 5);
    // Makes a label and its value but adds only the label to the grid. The caller must add the
    // second cell right after it, either the value itself or a sizer holding the value and its
    // buttons, as for the director and the fee. Leaving that out would shift each later cell by
    // one column.
    auto row = [&](wxStaticText*& label, LabelCtrl*& value, int id, long style = 0) {
        label = new wxStaticText(tournamentGroup, wxID_STATIC, "label");
        value = new LabelCtrl(tournamentGroup, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
        grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    };
    row(setupLabel, setupValue, ID_SETUP);
    grid->Add(setupValue, 1, wxEXPAND);
    row(levelLabel, levelValue, ID_LEVEL);
    grid->Add(levelValue, 1, wxEXPAND);
    // Both cells of the row are hidden together, so the flexible grid gives the row no height.
    levelLabel->Hide();
    levelValue->Hide();
    row(directorLabel, directorValue, ID_DIRECTOR);
    auto* directorRow = new wxBoxSizer(wxHORIZONTAL);
    directorRow->Add(directorValue, 1, wxALIGN_CENTER_VERTICAL);
    dropDirector = new wxButton(tournamentGroup, ID_DROP_DIRECTOR, "-", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    addDirector = new wxButton(tournamentGroup, ID_ADD_DIRECTOR, "+", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    directorRow->Add(dropDirector, 0, wxLEFT, 4);
    directorRow->Add(addDirector, 0, wxLEFT, 2);
    grid->Add(directorRow, 1, wxEXPAND);
    row(boardsLabel, boardsValue, ID_BOARDS);
    grid->Add(boardsValue, 1, wxEXPAND);
    row(durationLabel, durationValue, ID_DURATION);
    grid->Add(durationValue, 1, wxEXPAND);
    row(startLabel, startValue, ID_START);
    grid->Add(startValue, 1, wxEXPAND);
    row(feeLabel, feeValue, ID_FEE);
    auto* feeRow = new wxBoxSizer(wxHORIZONTAL);
    feeRow->Add(feeValue, 0, wxALIGN_CENTER_VERTICAL);
    // Made with a picture so that GTK gives it an image to replace later.
    const wxBitmap cart = bitmaps ? bitmaps->GetShoppingCart(0, 1.0) : wxBitmap();
    shop = new wxBitmapButton(tournamentGroup, ID_SHOP, cart.IsOk() ? cart : wxBitmap(16, 16), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
    feeRow->Add(shop, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 8);
    grid->Add(feeRow, 1, wxEXPAND);
    row(participantsLabel, participantsValue, ID_PARTICIPANTS);
    grid->Add(participantsValue, 1, wxEXPAND);
    row(noticeLabel, noticeValue, ID_NOTICE, LabelCtrl::WRAP);
    grid->Add(noticeValue, 1, wxEXPAND);

    // 2. The participants group.
    participantsGroup = new wxStaticBox(page, wxID_ANY, "Participants");
    auto* participantsSizer = new wxStaticBoxSizer(participantsGroup, wxVERTICAL);
    // The only part of the page with a proportion above 0, so extra height of the window goes to
    // the participant list while the other groups keep the height they need.
    top->Add(participantsSizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    participantList = new ParticipantListCtrl();
    participantList->Create(participantsGroup, ID_PARTICIPANT_LIST, wxDefaultPosition, DipSize(100, 100),
                            wxLC_REPORT, wxDefaultValidator, "listCtrl");
    participantsSizer->Add(participantList, 1, wxEXPAND | wxALL, 5);
    refresh = new wxButton(participantsGroup, ID_REFRESH, "Refresh");
    participantsSizer->Add(refresh, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // 3. The video group.
    videoGroup = new wxStaticBox(page, wxID_ANY, wxEmptyString);
    auto* videoBox = new wxStaticBoxSizer(videoGroup, wxVERTICAL);
    videoSizer = videoBox;
    top->Add(videoBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    videoNote = new LabelCtrl(videoGroup, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              LabelCtrl::WRAP);
    videoBox->Add(videoNote, 0, wxEXPAND | wxALL, 5);
    videoTest = new wxButton(videoGroup, ID_VIDEO_TEST, "Test");
    videoBox->Add(videoTest, 0, wxALIGN_RIGHT | wxALL, 5);

    // 4. The registration panel.
    registrationPanel = new wxPanel(page, ID_REGISTRATION_PANEL);
    top->Add(registrationPanel, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* registrationOuter = new wxBoxSizer(wxVERTICAL);
    registrationPanel->SetSizer(registrationOuter);
    registrationGroup = new wxStaticBox(registrationPanel, wxID_ANY, "Registration");
    auto* registrationSizer = new wxStaticBoxSizer(registrationGroup, wxVERTICAL);
    registrationOuter->Add(registrationSizer, 0, wxEXPAND);
    registrationStatus = new LabelCtrl(registrationGroup, ID_REGISTRATION_STATUS, wxEmptyString, wxDefaultPosition,
                                       wxDefaultSize, LabelCtrl::CENTRE | LabelCtrl::WRAP);
    registrationSizer->Add(registrationStatus, 0, wxEXPAND | wxALL, 5);
    registrationInfo = new LabelCtrl(registrationGroup, ID_REGISTRATION_INFO, wxEmptyString, wxDefaultPosition,
                                     wxDefaultSize, LabelCtrl::WRAP);
    registrationSizer->Add(registrationInfo, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    registrationSizer->Add(new wxStaticLine(registrationGroup), 0, wxEXPAND | wxALL, 5);
    auto* partnerGrid = new wxFlexGridSizer(3, 4, 8);
    registrationSizer->Add(partnerGrid, 0, wxLEFT | wxRIGHT, 5);
    // The labels of the partner grid and the team grid share one starting width, and both grids
    // have the same left border and column gap, so the three name fields line up under each other.
    partnerLabel = new wxStaticText(registrationGroup, wxID_STATIC, "Partner", wxDefaultPosition, DipSize(180, -1));
    partner = new wxTextCtrl(registrationGroup, ID_PARTNER, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    NameValidator::LimitName(partner);
    payForAll = new wxCheckBox(registrationGroup, ID_PAY_FOR_ALL, "Pay");
    partnerGrid->Add(partnerLabel, 0, wxALIGN_CENTER_VERTICAL);
    partnerGrid->Add(partner, 0, wxALIGN_CENTER_VERTICAL);
    partnerGrid->Add(payForAll, 0, wxALIGN_CENTER_VERTICAL);
    auto* teamGrid = new wxFlexGridSizer(2, 4, 8);
    registrationSizer->Add(teamGrid, 0, wxALL, 5);
    closedPlayerLabel = new wxStaticText(registrationGroup, wxID_STATIC, "Player 3", wxDefaultPosition, DipSize(180, -1));
    closedPlayer = new wxTextCtrl(registrationGroup, ID_CLOSED_PLAYER, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    NameValidator::LimitName(closedPlayer);
    closedPartnerLabel = new wxStaticText(registrationGroup, wxID_STATIC, "Player 4", wxDefaultPosition, DipSize(180, -1));
    closedPartner = new wxTextCtrl(registrationGroup, ID_CLOSED_PARTNER, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    NameValidator::LimitName(closedPartner);
    // A name field shows a whole name of the longest kind in the font in use.
    for (wxTextCtrl* field : {partner, closedPlayer, closedPartner}) {
        const wxSize name =
            field->GetSizeFromTextSize(field->GetTextExtent(wxString('W', NameValidator::NAME_LENGTH)));
        field->SetMinSize(wxSize(std::max(field->GetSize().x, name.x), -1));
    }
    teamGrid->Add(closedPlayerLabel, 0, wxALIGN_CENTER_VERTICAL);
    teamGrid->Add(closedPlayer, 0, wxALIGN_CENTER_VERTICAL);
    teamGrid->Add(closedPartnerLabel, 0, wxALIGN_CENTER_VERTICAL);
    teamGrid->Add(closedPartner, 0, wxALIGN_CENTER_VERTICAL);

    // 5. The status panel.
    statusPanel = new wxPanel(page, ID_STATUS_PANEL);
    top->Add(statusPanel, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* statusOuter = new wxBoxSizer(wxVERTICAL);
    statusPanel->SetSizer(statusOuter);
    statusGroup = new wxStaticBox(statusPanel, wxID_ANY, "Status");
    auto* statusSizer = new wxStaticBoxSizer(statusGroup, wxVERTICAL);
    statusOuter->Add(statusSizer, 1, wxEXPAND);
    statusText = new LabelCtrl(statusGroup, ID_STATUS_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               LabelCtrl::WRAP);
    statusSizer->Add(statusText, 1, wxEXPAND | wxALL, 5);
    auto* resultsRow = new wxBoxSizer(wxHORIZONTAL);
    // Equal stretch spacers on both sides keep the results button centred at any width.
    resultsRow->AddStretchSpacer();
    results = new wxButton(statusGroup, ID_RESULTS, "Results");
    resultsRow->Add(results, 0);
    resultsRow->AddStretchSpacer();
    statusSizer->Add(resultsRow, 0, wxEXPAND | wxBOTTOM, 5);

    // 6. The button row.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);
    join = new wxButton(page, ID_JOIN, "Join");
    buttons->Add(join, 0);
    // The spacer keeps the join button at the left edge and pushes the others to the right.
    buttons->AddStretchSpacer();
    close = new wxButton(page, ID_CLOSE, "Close");
    // The register and unregister buttons are children of the page, not of the registration panel,
    // so hiding that panel does not hide them. UpdateRegistrationPanel shows exactly one of the
    // two, which makes them seem to share one place.
    registerButton = new wxButton(page, ID_REGISTER, "Register");
    unregisterButton = new wxButton(page, ID_UNREGISTER, "Unregister");
    buttons->Add(close, 0, wxLEFT, 5);
    buttons->Add(registerButton, 0, wxLEFT, 5);
    buttons->Add(unregisterButton, 0, wxLEFT, 5);

}

void TournamentInfoFrame::ChooseFirstFocus(bool withKeyboard)
{
    // The participant list: a key there neither pays, registers nor opens
    // a page (the fee's cart button comes first in the window otherwise).
    if (withKeyboard)
        participantList->SetFocus();
    else
        gtkwindows::FocusOnceActive(participantList);
}

// Call this before SetTournament. The name validator is made there, and only when a controller is
// known; a later call with the same tournament returns early and would not make up for it, and
// without a validator the register button does nothing.
void TournamentInfoFrame::SetController(TournamentController* owner)
{
    controller = owner;
    if (participantList)
        participantList->SetController(owner);
}

// Switches the window to another tournament. A null pointer or the tournament already shown
// changes nothing, so new data inside the same object has to be brought in through UpdateView,
// which this method does not call itself.
void TournamentInfoFrame::SetTournament(std::shared_ptr<Tournament> shown)
{
    if (!shown || shown == tournament)
        return;
    tournament = std::move(shown);
    participantList->SetTournament(tournament);
    // The list's preferred width becomes its minimum, and the window asks for 430 pixels more than
    // that. With a list 300 wide it asks for 730, which FitWithin raises to the least width or
    // cuts to the screen's room where needed.
    const int listWidth = participantList->GetBestSize().GetWidth();
    participantList->SetMinSize(wxSize(listWidth, -1));
    participantList->SetSize(wxSize(listWidth, participantList->GetSize().GetHeight()));
    FitWithin(wxSize(listWidth + 430, -1));
    FitParticipantRows();
    // Has to follow the change of tournament, since the captions of the payment box and the
    // results button depend on it.
    UpdateCaptions();
    // The validator belongs to one tournament, so the old one is dropped even when no controller
    // is there to make a new one. It watches only the names the tournament asks for: none for
    // participant type 1, the partner for type 2, and all three fields for type 4.
    validator.reset();
    if (controller) {
        TournamentHost& host = controller->GetHost();
        validator = std::make_unique<NameValidator>(this, HostNameQuery(host), HostClock(host));
        validator->allRequired = !tournament->automaticMatching;
        if (tournament->participantType > 1)
            validator->Watch(partner);
        if (tournament->participantType > 2) {
            validator->Watch(closedPlayer);
            validator->Watch(closedPartner);
        }
    }
}

// New fonts change what every text needs, so the layout is done again, and UpdateView then refits
// the window if a tournament is shown.
void TournamentInfoFrame::UpdateFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(400);
    SetFontEverywhere(this, font);
    Layout();
    UpdateView();
}

// Sets the texts that come from the language, so it can be run again after a change of language.
// It also works before a tournament is set, falling back on the partner's payment caption and the
// interim results caption.
void TournamentInfoFrame::UpdateCaptions()
{
    SetTitle(Tr("FTOURNAMENTINFO_TITLE"));
    setupLabel->SetLabel(Tr("FTOURNAMENTINFO_SETUP"));
    levelLabel->SetLabel(Tr("FTOURNAMENTINFO_LEVEL"));
    directorLabel->SetLabel(Tr("FTOURNAMENTINFO_DIRECTOR"));
    boardsLabel->SetLabel(Tr("FTOURNAMENTINFO_NUMBER_OF_BOARDS"));
    durationLabel->SetLabel(Tr("FTOURNAMENTINFO_DURATION"));
    startLabel->SetLabel(Tr("FTOURNAMENTINFO_START_TIME"));
    feeLabel->SetLabel(Tr("FTOURNAMENTINFO_FEE"));
    participantsLabel->SetLabel(Tr("FTOURNAMENTINFO_NUMBER_OF_PARTICIPANTS"));
    noticeLabel->SetLabel(Tr("FTOURNAMENTINFO_NOTICE"));
    participantsGroup->SetLabel(Tr("FTOURNAMENTINFO_PARTICIPANTS"));
    refresh->SetLabel(Tr("FTOURNAMENTINFO_REFRESH"));
    videoNote->SetLabel(Tr("DLG_VIDEO_OTHER_CLIENT"));
    videoTest->SetLabel(Tr("FTOURNAMENTINFO_VIDEO_TEST"));
    registrationGroup->SetLabel(Tr("FTOURNAMENTINFO_REGISTRATION"));
    partnerLabel->SetLabel(Tr("FTOURNAMENTINFO_PARTNER"));
    const bool teams = tournament && tournament->participantType == 4;
    payForAll->SetLabel(Tr(teams ? "FTOURNAMENTINFO_PAY_FOR_TEAM" : "FTOURNAMENTINFO_PAY_FOR_PARTNER"));
    closedPlayerLabel->SetLabel(Tr("FTOURNAMENTINFO_PLAYER_3"));
    closedPartnerLabel->SetLabel(Tr("FTOURNAMENTINFO_PLAYER_4"));
    statusGroup->SetLabel(Tr("FTOURNAMENTINFO_STATUS"));
    results->SetLabel(Tr(tournament ? ResultsCaptionKey(*tournament) : "BUTTON_SHOW_INTERIM_RESULT"));
    join->SetLabel(Tr("FTOURNAMENTINFO_JOIN"));
    close->SetLabel(Tr("FTOURNAMENTINFO_CLOSE"));
    registerButton->SetLabel(Tr("BUTTON_REGISTER"));
    unregisterButton->SetLabel(Tr("BUTTON_UNREGISTER"));
    if (bitmaps) {
        // The cart is chosen for the scale of the display the window is on, so this call also
        // replaces the picture made at scale 1.0 in CreateControls. When no usable picture comes
        // back the button keeps the one it has.
        const wxBitmap& cart = bitmaps->GetShoppingCart(0, GetContentScaleFactor());
        if (cart.IsOk())
            shop->SetBitmap(cart);
    }
    shop->SetLabel(wxEmptyString);
    Layout();
}

// Copies the tournament's current values into the controls, switches between the registration and
// status panels, and refits the window. It may be called repeatedly and does nothing until a
// tournament is set. The user is looked up each time, and may be null when there is no controller
// or nobody is logged on.
void TournamentInfoFrame::UpdateView()
{
    if (!tournament)
        return;
    const Tournament& t = *tournament;
    const ClientUser* user = controller ? controller->GetHost().GetUser() : nullptr;
    const bool guest = IsGuest(user);

    videoGroup->Show(t.video != 0);
    videoNote->Show(t.video != 0);
    videoTest->Show(t.video != 0);
    // The buttons that add and drop a director appear only for a logged-on user with the
    // tournament window right.
    const bool mayAppoint = user && user->tournamentWindowRight;
    addDirector->Show(mayAppoint);
    dropDirector->Show(mayAppoint);

    tournamentGroup->SetLabel(W(GroupCaption(TheLanguage(), t)));
    levelValue->SetLabel(W(LevelText(t)));
    const int maxLevel = TheSession().GetMaxLevel(t.scoring);
    setupValue->SetLabel(W(SetupText(TheLanguage(), t, maxLevel)));
    directorValue->SetLabel(W(t.directors));
    boardsValue->SetLabel(W(BoardsText(TheLanguage(), t)));
    durationValue->SetLabel(
        W(TheLanguage().FormatTimeLeft(static_cast<long long>(t.rounds) * static_cast<long long>(t.secondsPerRound))));
    startValue->SetLabel(W(StartText(t)));
    feeValue->SetLabel(W(FeeText(TheLanguage(), t, guest)));
    // A first setting only: with registration open, UpdateRegistrationPanel narrows it to cases
    // where the partner row is visible; with registration closed, the panel around the box is
    // hidden.
    payForAll->Show(ShowsPayForAll(t));
    participantsValue->SetLabel(W(ParticipantsText(TheLanguage(), t)));
    noticeValue->SetLabel(W(NoticeText(t, HasDirectorRights(user))));
    // The notice wraps, so a new text can need another height. Without dropping the cached best
    // size the sizer could go on using the height of the previous text.
    noticeValue->InvalidateBestSize();

    if (t.registrationOpen) {
        registrationPanel->Show();
        statusPanel->Hide();
        UpdateRegistrationPanel();
    } else {
        registrationPanel->Hide();
        // Hiding the registration panel does not reach these two buttons, which lie in the button
        // row of the page.
        registerButton->Hide();
        unregisterButton->Hide();
        statusPanel->Show();
        UpdateStatusPanel();
    }
    // The inner page is laid out before the panel around it, and both before the fitting, which
    // measures the parts visible now.
    page->Layout();
    panel->Layout();
    // A height the program gave follows the contents (the parts of the
    // other registration state hidden now); one the user gave stays.
    FitWithin(wxSize(GetSize().x, GetSize().y == fittedHeight ? -1 : GetSize().y));
    FitParticipantRows();
}

// Measures a real row instead of assuming a height, so it does nothing for an empty list or when
// the list cannot give a usable rectangle yet.
void TournamentInfoFrame::FitParticipantRows()
{
    // Room for every participant up to a screenful of rows; the window
    // grows as far as the screen lets it, never shrinks below what the user
    // gave it. The rows are room the list would like, not what it needs: on
    // a small screen it gives them up before anything else.
    const int rows = std::min(participantList->GetItemCount(), MAX_ROWS_SHOWN);
    if (rows <= 0)
        return;
    wxRect row;
    if (!participantList->GetItemRect(0, row) || row.height <= 0)
        return;
    // The first row starts right below the column heading, so its top is the heading's height; if
    // that is not above 0, one row's height stands in. With a heading of 24, rows of 20 and 10
    // rows to show, the list needs 24 + 200 + 10 = 234, the last 10 being half a row to spare.
    const int heading = row.y > 0 ? row.y : row.height;
    const int needed = heading + rows * row.height + row.height / 2;
    const int least = participantList->GetEffectiveMinSize().y;
    if (least >= needed)
        return;
    const wxSize contents = ClientToWindowSize(ContentsSize());
    // ContentsSize counts the list at its least height, so only the difference is added: a need of
    // 234 against a least height of 100 asks for 134 more. The larger of this and the current
    // height is passed on, and the list's own minimum stays as it was, so the window can still be
    // made smaller.
    FitWithin(wxSize(GetSize().x, std::max(GetSize().y, contents.y + needed - least)));
}

// Besides returning the size it stores it as the page's minimum. The scrolled panel sees the page
// only through its own sizer, so without this step its scrolling range would not follow parts that
// were shown or hidden.
wxSize TournamentInfoFrame::ContentsSize()
{
    // The page holds what its sizer asks for now (shown and hidden parts
    // change it), not a size it measured before.
    const wxSize contents = page->GetSizer()->GetMinSize();
    page->SetMinSize(contents);
    return contents;
}

// Sets the window's minimum and its size from the wanted size. A wanted width or height of -1
// states no wish, as the minimum always wins over it; both results are cut to the usable screen
// area when that is known. If the area is empty, the contents alone decide.
void TournamentInfoFrame::FitWithin(const wxSize& wanted)
{
    // As wide as the tournament's texts like to be; as high as the contents.
    const int leastWidth = DipSize(600, 0).x;
    // What the contents ask for, the participant list at its least height.
    panel->SetMinSize(wxDefaultSize);
    const wxSize contents = ContentsSize();
    // The room on the screen below the main window's menus, where the window
    // opens.
    const wxRect area = RoomClearOfOwnersMenus(this);
    const wxSize frame = GetSize() - GetClientSize();
    // Stored, like the panel's minimum below, before SetSize is called: the size handler compares
    // the window with both, and old values would make it ask for another fitting.
    fittedFrame = frame;
    const wxSize room = area.IsEmpty() ? contents : area.GetSize() - frame;
    // Where the room is smaller the contents scroll, beside and below the
    // scroll bars.
    wxSize shown = contents;
    // A bar along one side takes room from the other direction, so that direction grows by the
    // bar's thickness. With bars of 15, contents of 620 by 900 in a room of 1000 by 700 become 635
    // by 700, and contents of 620 by 500 in a room of 600 by 700 become 600 by 515.
    if (shown.y > room.y) {
        shown.y = room.y;
        shown.x += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    }
    if (shown.x > room.x) {
        shown.x = room.x;
        shown.y = std::min(shown.y + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this), room.y);
    }
    panel->SetMinSize(shown);
    const wxSize whole = ClientToWindowSize(shown);
    wxSize minimum(std::max(leastWidth, whole.x), whole.y);
    wxSize size(std::max(wanted.x, minimum.x), std::max(wanted.y, minimum.y));
    if (!area.IsEmpty()) {
        minimum.DecTo(area.GetSize());
        size.DecTo(area.GetSize());
    }
    // The minimum is set first, because an older and larger one could keep the window from
    // shrinking to the new size.
    SetMinSize(minimum);
    if (size != GetSize())
        SetSize(size);
    fittedHeight = GetSize().y;
    Layout();
    // Gives the panel its scrolling range from its sizer, so scroll bars appear only where the
    // contents exceed the visible part. It comes after the layout, when the panel has its final
    // size.
    panel->FitInside();
}

// Needs a tournament, which UpdateView has checked. The names can be entered only while the user
// is not registered: type 1 then shows no name field, type 2 the partner row, and type 4 the
// partner row and both team rows.
void TournamentInfoFrame::UpdateRegistrationPanel()
{
    const Tournament& t = *tournament;
    const RegistrationRequest r = t.GetRegistration();
    const int s = r.state;
    const int type = t.participantType;
    registerButton->Show(s == REGISTRATION_NONE);
    unregisterButton->Show(s != REGISTRATION_NONE);
    const bool partnerRow = type != 1 && s == REGISTRATION_NONE;
    const bool teamRows = type == 4 && s == REGISTRATION_NONE;
    partnerLabel->Show(partnerRow);
    partner->Show(partnerRow);
    payForAll->Show(partnerRow && ShowsPayForAll(t));
    closedPlayerLabel->Show(teamRows);
    closedPlayer->Show(teamRows);
    closedPartnerLabel->Show(teamRows);
    closedPartner->Show(teamRows);
    LimitedText::Of(partner)->Fill(s != REGISTRATION_NONE && s != REGISTRATION_AUTOMATIC ? W(r.GetPartnerName())
                                                                                       : wxString());
    // The members are counted from 0, so 2 and 3 are those captioned as player 3 and player 4.
    LimitedText::Of(closedPlayer)->Fill(W(r.members[2]));
    LimitedText::Of(closedPartner)->Fill(W(r.members[3]));
    payForAll->SetValue(r.paymentMode == RegistrationRequest::kUserPaysForPartner);

    const ClientUser* user = controller ? controller->GetHost().GetUser() : nullptr;
    const RegistrationTexts texts = Registration(TheLanguage(), t, IsGuest(user));
    registrationStatus->SetForegroundColour(GetRoleTextColour(texts.role));
    registrationStatus->SetLabel(W(texts.status));
    registrationInfo->SetLabel(W(texts.information));
    registrationPanel->Layout();
}

void TournamentInfoFrame::UpdateStatusPanel()
{
    const Tournament& t = *tournament;
    results->Show(ShowsResults(t));
    results->SetLabel(Tr(ResultsCaptionKey(t)));
    const ClientUser* user = controller ? controller->GetHost().GetUser() : nullptr;
    // Without a logged-on user the status text is made for level 0.
    const int level = user ? user->GetLevelPair(t.scoring).first : 0;
    statusText->SetLabel(W(StatusText(TheLanguage(), t, level)));
    statusPanel->Layout();
}

// A close that can be refused only hides the window, so its controls and its tournament remain for
// the next time it is shown. While the main window is minimised even the hiding is left out. A
// close that cannot be refused destroys the window.
void TournamentInfoFrame::OnClose(wxCloseEvent& event)
{
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    event.Veto();
    if (!controller || !controller->GetHost().IsMainWindowMinimised())
        Hide();
}

void TournamentInfoFrame::OnBtnCloseClick(wxCommandEvent&)
{
    // Not forced, so OnClose may veto it and the window ends up hidden rather than destroyed.
    Close(false);
}

// Shared by the add and drop buttons, which differ in the title and in the controller call. The
// field starts with the user's own name; the same variable then brings back the entered text,
// which loses the blanks at both ends before it is used. Cancelling leaves the directors as they
// are.
void TournamentInfoFrame::AskDirector(bool add)
{
    if (!tournament || !controller)
        return;
    TournamentHost& host = controller->GetHost();
    const ClientUser* user = host.GetUser();
    wxString name = user ? W(user->userName) : wxString();
    if (!host.AskText(this, Tr(add ? "FDIALOGINPUT_ADD_TD_TITLE" : "FDIALOGINPUT_DROP_TD_TITLE"),
                      Tr("FDIALOGINPUT_ADD_DROP_TD_PROMPT"), name, NameValidator::NAME_LENGTH))
        return;
    const std::string value = name.Strip(wxString::both).utf8_string();
    if (add)
        controller->addDirector(tournament->id, value);
    else
        controller->removeDirector(tournament->id, value);
}

void TournamentInfoFrame::OnBtnAddDirectorClick(wxCommandEvent&)
{
    AskDirector(true);
}

void TournamentInfoFrame::OnBtnDropDirectorClick(wxCommandEvent&)
{
    AskDirector(false);
}

void TournamentInfoFrame::OnBtnRefreshClick(wxCommandEvent&)
{
    if (!tournament || !controller)
        return;
    controller->showInfo(tournament->id);
    participantList->ResetSort();
}

void TournamentInfoFrame::OnBtnJoinClick(wxCommandEvent&)
{
    if (tournament && controller)
        controller->GetHost().JoinActivity(tournament->id, 1);
}

void TournamentInfoFrame::OnBtnShopClick(wxCommandEvent&)
{
    if (controller)
        controller->GetHost().ShowBrowser(controller->GetHost().GetParticipationPointsUrl(), this);
}

void TournamentInfoFrame::OnBtnVideoTestClick(wxCommandEvent&)
{
    if (!controller)
        return;
    // Passing the address through wxURI yields a form in which characters that a URI may not
    // contain are escaped.
    const wxURI uri(W(controller->GetHost().GetVideoTestUrl()));
    controller->GetHost().FollowHyperlink(uri.BuildURI().utf8_string());
}

void TournamentInfoFrame::OnBtnResultsClick(wxCommandEvent&)
{
    // The results page goes by the tournament's results number, not by the id that the commands
    // use.
    if (tournament && controller)
        controller->GetHost().FollowHyperlink(controller->GetHost().GetResultsUrl(tournament->resultsNumber));
}

void TournamentInfoFrame::OnChkPayForAllClick(wxCommandEvent& event)
{
    // Ticking the box moves the focus to the partner's name, as the payment concerns that player;
    // unticking leaves the focus where it is.
    if (event.IsChecked())
        partner->SetFocus();
}

// Checks in turn that no reply is awaited, that the user has the permission, and that the
// validator accepts the names, and only then has SendRegistration send the request.
void TournamentInfoFrame::OnBtnRegisterClick(wxCommandEvent&)
{
    if (!tournament || !controller)
        return;
    TournamentHost& host = controller->GetHost();
    ServerCommand* command = host.GetServerCommand();
    // A click while a reply is awaited does nothing; the wait itself starts
    // only when the registration is really sent.
    if (!command || command->IsWaitingForReply())
        return;
    const int type = tournament->participantType;
    const bool hasPartner = !LimitedText::ValueOf(partner).empty() && type > 1;
    // Only type 2 can ask for a partner to be found, by leaving the name empty. That case and type
    // 1 need PERMISSION_MATCHING; type 2 with a name, and type 4 with or without one, need
    // PERMISSION_REGISTER.
    const bool wantsMatching = type == 2 && !hasPartner;
    const ClientUser* user = host.GetUser();
    const UserPermission permission =
        user ? user->GetPermission(wantsMatching || type == 1 ? PERMISSION_MATCHING : PERMISSION_REGISTER)
             : UserPermission();
    if (!permission.allowed) {
        host.HandlePermissionDenied(permission, this);
        return;
    }
    if (!validator)
        return;
    // The two choices are fixed at the click and carried along, while the names themselves are
    // read in SendRegistration.
    validator->validateAndThen([this, wantsMatching, hasPartner] { SendRegistration(wantsMatching, hasPartner); });
}

// Looks up the tournament, the command and the user again instead of relying on the checks made at
// the click, since it runs as the validator's continuation.
void TournamentInfoFrame::SendRegistration(bool wantsMatching, bool hasPartner)
{
    if (!tournament || !controller)
        return;
    TournamentHost& host = controller->GetHost();
    ServerCommand* command = host.GetServerCommand();
    const ClientUser* user = host.GetUser();
    if (!command || !user)
        return;
    const RegistrationRequest request = MakeRegistration(
        *tournament, user->userName, wantsMatching, hasPartner, payForAll->GetValue(),
        LimitedText::ValueOf(partner).utf8_string(), LimitedText::ValueOf(closedPlayer).utf8_string(),
        LimitedText::ValueOf(closedPartner).utf8_string());
    // Marks the reply as awaited along with the sending, which makes OnBtnRegisterClick ignore
    // further clicks until the wait ends.
    command->SetWaitForReply();
    command->TournamentRegistrate(tournament->id, request, false);
    // The inputs may be cleared only now, as the request above was built from them.
    payForAll->SetValue(false);
    for (wxTextCtrl* field : {partner, closedPlayer, closedPartner})
        LimitedText::Of(field)->Fill(wxString());
}

void TournamentInfoFrame::OnBtnUnregisterClick(wxCommandEvent&)
{
    if (!tournament || !controller)
        return;
    TournamentHost& host = controller->GetHost();
    // The answer no is preselected, and anything but an explicit yes keeps the registration.
    // Unlike registering, this neither asks the validator nor starts a wait for a reply.
    if (host.ShowMessageBox(Tr("FTOURNAMENTINFO_UNREGISTER_WARNING"), wxEmptyString, this, wxYES | wxNO, wxNO) !=
        wxYES)
        return;
    if (ServerCommand* command = host.GetServerCommand())
        command->TournamentRegistrate(tournament->id, MakeUnregistration(), false);
}
