/*
 * A column of buttons for actions at the table, shown or hidden as the state of the game allows.
 * Two separate paths decide what is visible: UpdateButtons asks the controller and the session,
 * while OnCarouselChanged reads the carousel model for the two keep requests. A click changes no
 * button here; it goes through the controller to its host, in some cases after a confirmation or a
 * check that a reply can be awaited. Without a controller clicks do nothing.
 */
#include "table/quickmenupanel.h"
#include "app/dip.h"
#include "model/activitytype.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/buttonpanel.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>

// ChangeLightness takes 100 as unchanged: 80 darkens this grey to about 179 per channel, and 120
// below lightens the blue.
const wxColour QuickMenuPanel::TOGGLED_COLOUR = wxColour(224, 224, 224).ChangeLightness(80);
const wxColour QuickMenuPanel::PARTNER_COLOUR = wxColour(112, 170, 255).ChangeLightness(120);

wxIMPLEMENT_DYNAMIC_CLASS(QuickMenuPanel, wxPanel);

QuickMenuPanel::QuickMenuPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool QuickMenuPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The buttons must exist before the steps below, since UpdateFonts and UpdateCaptions use them
    // without a null check.
    CreateControls();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    UpdateFonts();
    UpdateCaptions();
    // Skipping the event lets other size handlers run as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        Refresh(false);
        event.Skip();
    });
    // The buttons draw themselves; the panel itself draws nothing.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { wxPaintDC dc(this); });
    return true;
}

void QuickMenuPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // Each call appends to the sizer, so the order of the calls below is the order of the buttons
    // from top to bottom.
    auto make = [&](int id) {
        auto* button = new ButtonPanel(this, id, wxDefaultPosition, DipSize(200, 20), 0);
        sizer->Add(button, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
        return button;
    };
    undo = make(ID_UNDO);
    callDirector = make(ID_CALL_DIRECTOR);
    claim = make(ID_CLAIM);
    keepPartner = make(ID_KEEP_PARTNER);
    keepTable = make(ID_KEEP_TABLE);
    setupTeams = make(ID_SETUP_TEAMS);
    // Takes up the spare height, so the buttons stay together at the top.
    sizer->Add(5, 5, 1, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    // A keep request once switched on (the button's toggled look) is grey;
    // the partner mark (a registration with a partner) is light blue.
    for (ButtonPanel* button : {keepPartner, keepTable}) {
        button->toggle = true;
        button->highlighted = false;
        button->highlightColour = TOGGLED_COLOUR;
        button->tickColour = PARTNER_COLOUR;
        button->Refresh();
    }
    keepPartner->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnKeepPartner, this);
    keepTable->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnKeepTable, this);
    claim->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnClaim, this);
    undo->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnUndo, this);
    callDirector->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnCallDirector, this);
    setupTeams->Bind(wxEVT_BUTTON, &QuickMenuPanel::OnSetupTeams, this);
}

ButtonPanel* QuickMenuPanel::GetButton(int id) const
{
    switch (id) {
    case ID_UNDO: return undo;
    case ID_CALL_DIRECTOR: return callDirector;
    case ID_CLAIM: return claim;
    case ID_KEEP_PARTNER: return keepPartner;
    case ID_KEEP_TABLE: return keepTable;
    case ID_SETUP_TEAMS: return setupTeams;
    default: return nullptr;
    }
}

void QuickMenuPanel::UpdateFonts()
{
    SetBackgroundColour(GetTableColour());
    const wxFont font = TheFonts().GetSizedFont2(0, 400);
    const bool large = TheConfig().sizeIndex == 1;
    const wxSize size = large ? DipSize(200, 30) : DipSize(180, 22);
    const int border = large ? 5 : 3;
    for (ButtonPanel* button : {keepTable, keepPartner, undo, claim, callDirector, setupTeams}) {
        button->SetBackgroundColour(GetTableColour());
        button->SetFont(font);
        button->SetSize(FromDIP(size));
        // The sizer goes by the minimum size at the next Layout; SetSize alone would not last.
        button->SetMinSize(FromDIP(size));
        // The gap under a button belongs to its sizer item, so it is changed there to suit the
        // button size.
        if (wxSizerItem* item = GetSizer()->GetItem(button))
            item->SetBorder(border);
    }
    Layout();
    Refresh(false);
}

void QuickMenuPanel::UpdateCaptions()
{
    undo->SetLabel(controlsvc::Text("QMENU_UNDO"));
    callDirector->SetLabel(controlsvc::Text("QMENU_TD"));
    claim->SetLabel(controlsvc::Text("FMAIN_MENU_PLAYING_CLAIM"));
    keepPartner->SetLabel(controlsvc::Text("CAROUSEL_REQUEST_KEEP_PARTNER"));
    keepTable->SetLabel(controlsvc::Text("CAROUSEL_REQUEST_KEEP_TABLE"));
    setupTeams->SetLabel(controlsvc::Text("BUTTON_SETUP_TEAMS"));
}

void QuickMenuPanel::UpdateButtons()
{
    // Without a controller the claim, undo and director buttons are hidden. The teams button
    // depends on the session's activity alone.
    const Game* game = controller ? controller->GetGame() : nullptr;
    const bool canClaim = game && game->CanClaim();
    const bool canCallDirector = controller && controller->CanCallDirector();
    const bool canUndo = controller && controller->CanUndo();
    const bool teams = TheSession().activityType == ACTIVITY_TEAMS;
    claim->Show(canClaim);
    undo->Show(canUndo);
    callDirector->Show(canCallDirector);
    setupTeams->Show(teams);
    // Hidden buttons take no room in the sizer, so the new layout closes the gaps they leave.
    Layout();
    Refresh(false);
}

void QuickMenuPanel::OnCarouselChanged(const Carousel& model)
{
    // Only the address is kept, so the model must outlive its use by this panel.
    carousel = &model;
    const int r = model.GetRegistrationState();
    if (r == 0) {
        keepPartner->Hide();
        keepTable->Hide();
        Layout();
        return;
    }
    // State 0 has returned above; of the others, 1, 3 and 4 count as registered with a partner,
    // and a state such as 2 doesn't.
    const bool withPartner = r == 1 || r == 3 || r == 4;
    // At most one of the two keep buttons is visible: the table's when both pairs are fixed,
    // otherwise possibly the partner's.
    if (model.BothPairsFixed()) {
        keepTable->Show();
        keepPartner->Hide();
    } else {
        keepTable->Hide();
        // While the panel is visible and play isn't queued, the button stays as it is, shown or
        // hidden. Otherwise it appears only without a partner: state 2 shows it, state 3 hides it.
        if (!IsShown() || model.playState == Carousel::kPlayQueued)
            keepPartner->Show(!withPartner);
    }
    // A request already in the model disables its button, so it can't be clicked again, and
    // highlights it. The look follows the model and not the click, so it changes only when this
    // method runs again.
    keepPartner->Enable(!model.keepPartner);
    keepPartner->highlighted = model.keepPartner;
    keepPartner->ticked = withPartner;
    keepPartner->Refresh();
    keepTable->Enable(!model.keepTable);
    keepTable->highlighted = model.keepTable;
    keepTable->Refresh();
    Layout();
}

// ---- clicks -----------------------------------------------------------------------------

void QuickMenuPanel::OnUndo(wxCommandEvent&)
{
    if (!controller)
        return;
    // Only an answer of wxYES sends the request; any other way of closing the question leaves the
    // game alone.
    if (MessageDialog::Show(controlsvc::Text("MSG_UNDO_CONFIRM"), controlsvc::Text("STR_UNDO"), this, wxYES | wxNO, wxYES) == wxYES)
        controller->GetHost().SendUndo(controller->number);
}

void QuickMenuPanel::OnCallDirector(wxCommandEvent&)
{
    if (!controller)
        return;
    if (MessageDialog::Show(controlsvc::Text("MSG_REQUEST_TD_CONFIRM"), controlsvc::Text("QMENU_TD"), this, wxYES | wxNO, wxYES) == wxYES)
        controller->GetHost().SendCallDirector(controller->number);
}

void QuickMenuPanel::OnClaim(wxCommandEvent&)
{
    // Asks nothing here, unlike undo and the director call: the host opens the claim.
    if (controller)
        controller->GetHost().ShowClaim();
}

void QuickMenuPanel::OnKeepPartner(wxCommandEvent&)
{
    // SetWaitForReply must come first: when it returns false the click is dropped and no request
    // goes out. OnKeepTable works the same way.
    if (controller && controller->GetHost().SetWaitForReply())
        controller->GetHost().SendCarouselKeepPartner(true);
}

void QuickMenuPanel::OnKeepTable(wxCommandEvent&)
{
    if (controller && controller->GetHost().SetWaitForReply())
        controller->GetHost().SendCarouselKeepTable(true);
}

void QuickMenuPanel::OnSetupTeams(wxCommandEvent&)
{
    if (controller)
        controller->GetHost().ShowTeamsSetup(controller->number);
}
