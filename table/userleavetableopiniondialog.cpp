/*
 * Asks a yes/no question whose Yes button stays disabled while a countdown runs. The constructor
 * builds the controls and sets the fixed texts; Setup must follow before the dialog is shown, as
 * it fills in the name and starts the countdown. Each timer event leads to Tick, which counts down
 * in the button's caption and finally enables it. Either button ends the dialog with its own
 * return code, which UserLeaveOpinionHandler reads from the close event.
 */
#include "table/userleavetableopiniondialog.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"
#include "controls/unaskedscope.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/timer.h>

// Only the buttons have fixed ids; the timer gets its id when it is made and is bound in
// StartCountdown.
wxBEGIN_EVENT_TABLE(UserLeaveTableOpinionDialog, UnaskedDialog)
    EVT_BUTTON(UserLeaveTableOpinionDialog::ID_REPORT, UserLeaveTableOpinionDialog::OnReport)
    EVT_BUTTON(UserLeaveTableOpinionDialog::ID_DONT_REPORT, UserLeaveTableOpinionDialog::OnDontReport)
wxEND_EVENT_TABLE()

UserLeaveTableOpinionDialog::UserLeaveTableOpinionDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                         const wxPoint& pos, const wxSize& size, long style)
    : UnaskedDialog(UnaskedScope::Active())
{
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    UpdateTexts();
    SetClientSize(520, 270);
    const wxFont font = controlsvc::DefaultFont(400);
    SetFont(font);
    // The controls already exist at this point, so each is given the font directly.
    explanation->SetFont(font);
    reportButton->SetFont(font);
    dontReportButton->SetFont(font);
    question->SetFont(controlsvc::DefaultFont(700));
    // Fitting comes after the fonts, which change how much room the texts take, and centring comes
    // last because it needs the final size.
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
}

// Defined here, where wxTimer is a complete type, as the owning pointer needs to delete it.
UserLeaveTableOpinionDialog::~UserLeaveTableOpinionDialog() = default;

void UserLeaveTableOpinionDialog::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The texts given here are placeholders: UpdateTexts replaces those of the explanation and
    // buttons, Setup that of the question.
    question = new LabelCtrl(this, ID_LABEL, "1\n2", wxDefaultPosition, wxDefaultSize,
                             LabelCtrl::WRAP | LabelCtrl::CENTRE | LabelCtrl::CENTRE_BLOCK, "label");
    column->Add(question, 0, wxEXPAND | wxTOP, 20);
    explanation = new LabelCtrl(this, ID_LABEL, "bla", wxDefaultPosition, wxDefaultSize, LabelCtrl::WRAP, "label");
    // The explanation takes the spare height, having the only stretch factor in the column.
    column->Add(explanation, 1, wxEXPAND | wxALL, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A stretching spacer that pushes both buttons to the right.
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    reportButton = new wxButton(this, ID_REPORT, "&Yes", wxDefaultPosition, DipSize(130, -1), 0, wxDefaultValidator,
                                "button");
    row->Add(reportButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    dontReportButton =
        new wxButton(this, ID_DONT_REPORT, "&No", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(dontReportButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(row, 0, wxEXPAND);
    SetSizer(column);
}

// The question is left to Setup because it needs the player's name.
void UserLeaveTableOpinionDialog::UpdateTexts()
{
    SetTitle(controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_TITLE"));
    dontReportButton->SetLabel(controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_BUTTON_NO"));
    reportButton->SetLabel(controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_BUTTON_YES"));
    explanation->SetLabel(controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_EXPLAIN"));
}

void UserLeaveTableOpinionDialog::Setup(const wxString& name, int seconds)
{
    question->SetLabel(controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_QUESTION", name));
    // Enter thus chooses not to report, which is also the only usable button during the countdown.
    dontReportButton->SetDefault();
    SetDefaultItem(dontReportButton);
    // Clears any earlier code; the handler takes every code other than REPORT as no report.
    SetReturnCode(0);
    StartCountdown(seconds);
    // The new question may wrap to a different height, so the sizer places the controls again.
    Layout();
}

// Needs at least 1 second, as the button is enabled by the tick that takes the countdown from 1 to
// 0.
void UserLeaveTableOpinionDialog::StartCountdown(int seconds)
{
    countdown = seconds;
    if (!timer) {
        timer = std::make_unique<wxTimer>(this);
        // The timer must exist before this, since its id selects the events to handle.
        Bind(wxEVT_TIMER, &UserLeaveTableOpinionDialog::OnTimer, this, timer->GetId());
        timer->Start(1000, wxTIMER_CONTINUOUS);
    }
    reportButton->Disable();
    reportButton->SetLabel(
        wxString::Format("%s (%d)", controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_BUTTON_YES"), countdown));
}

// Started with 10, the caption shows (10), the first tick makes it (9), the ninth (1), and the
// tenth removes the number and enables the button.
void UserLeaveTableOpinionDialog::Tick()
{
    const wxString caption = controlsvc::Text("DIALOG_USER_LEAVE_TABLE_OPINION_BUTTON_YES");
    if (countdown <= 0)
        return;  // already usable
    --countdown;
    if (countdown == 0) {
        if (timer)
            timer->Stop();
        reportButton->SetLabel(caption);
        reportButton->Enable();
        return;
    }
    reportButton->SetLabel(wxString::Format("%s (%d)", caption, countdown));
}

bool UserLeaveTableOpinionDialog::IsCountingDown() const
{
    // Before Setup there is no timer, which counts as not running.
    return timer && timer->IsRunning();
}

wxString UserLeaveTableOpinionDialog::GetQuestion() const
{
    return question->GetLabel();
}

void UserLeaveTableOpinionDialog::OnTimer(wxTimerEvent&)
{
    Tick();
}

void UserLeaveTableOpinionDialog::OnReport(wxCommandEvent&)
{
    // Under ShowWindowModal this leads to the closed event carrying the code; the handler then
    // releases the dialog, so nothing here destroys it.
    EndModal(REPORT);
}

void UserLeaveTableOpinionDialog::OnDontReport(wxCommandEvent&)
{
    EndModal(DONT_REPORT);
}
