/*
 * Shows a vote in a small window and reports the answer to its delegate. The window starts with a
 * disabled OK; SetQuestion, SetQuestionAndLabels, AddChoice, ShowInfo and ShowVerdict then decide
 * which buttons are seen. Pressing a button or closing the window leads to OnVoteAnswered, and the
 * answered flag keeps OnClose from reporting again after a button. A one-second timer drives
 * CountDown, which writes the time left into the status line but neither answers nor closes the
 * window.
 */
#include "table/voteframe.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/timer.h>

wxIMPLEMENT_CLASS(VoteFrame, wxFrame);

wxBEGIN_EVENT_TABLE(VoteFrame, wxFrame)
wxEND_EVENT_TABLE()

VoteFrame::VoteFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont(400));
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    Bind(wxEVT_CLOSE_WINDOW, &VoteFrame::OnClose, this);
    GetSizer()->SetSizeHints(this);
    UpdateTexts();
    CentreOnOwnerBelowMenus(this);
}

VoteFrame::~VoteFrame() = default;

void VoteFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxHORIZONTAL);
    panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    frameSizer->Add(panel, 0, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    message = new LabelCtrl(panel, ID_MESSAGE, "Message", wxDefaultPosition, DipSize(450, -1), 0, "label");
    column->Add(message, 1, wxEXPAND | wxALL, 5);
    choices = new wxBoxSizer(wxVERTICAL);
    column->Add(choices, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(5, 5);
    status = new LabelCtrl(panel, ID_STATUS, "Status", wxDefaultPosition, DipSize(450, -1), 0, "label");
    column->Add(status, 0, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    yesButton = new wxButton(panel, ID_YES, "&Yes", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    noButton = new wxButton(panel, ID_NO, "&No", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    okButton = new wxButton(panel, ID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    closeButton =
        new wxButton(panel, ID_CLOSE, "&Close", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    okButton->SetDefault();
    for (wxButton* button : {yesButton, noButton, okButton, closeButton}) {
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        button->Bind(wxEVT_BUTTON, &VoteFrame::OnButton, this);
    }
    column->Add(row, 0, wxEXPAND | wxALL, 5);
    panel->SetSizer(column);
    SetSizer(frameSizer);

    message->wrap = true;
    status->wrap = true;
    message->Refresh();
    status->Refresh();
    yesButton->Hide();
    noButton->Hide();
    closeButton->Hide();
    // OnChoice switches it on. A frame that is given neither a question nor a choice keeps it
    // disabled.
    okButton->Disable();
}

void VoteFrame::UpdateTexts()
{
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    yesButton->SetLabel(controlsvc::Text("BUTTON_YES"));
    noButton->SetLabel(controlsvc::Text("BUTTON_NO"));
    closeButton->SetLabel(controlsvc::Text("BUTTON_CLOSE"));
    message->SetLabel(wxString());
    status->SetLabel(wxString());
    SetTitle(controlsvc::Text("VOTE_TITLE"));
}

void VoteFrame::Relayout()
{
    // Hiding a button frees its room in the sizer, so the panel is laid out anew first and the
    // frame is then fitted to the result.
    panel->Layout();
    FitToContents(this);
}

void VoteFrame::SetQuestion(const wxString& text)
{
    message->SetLabel(text);
    okButton->Hide();
    yesButton->Show();
    noButton->Show();
    closeButton->Hide();
    Relayout();
}

void VoteFrame::SetQuestionAndLabels(const wxString& text, const wxString& yes, const wxString& no)
{
    message->SetLabel(text);
    okButton->Hide();
    yesButton->SetLabel(yes);
    noButton->SetLabel(no);
    yesButton->Show();
    noButton->Show();
    Relayout();
}

void VoteFrame::AddChoice(int value, const wxString& text)
{
    okButton->Show();
    yesButton->Hide();
    noButton->Hide();
    // The answer is carried in the control's id: value 3 gets ID_CHOICE_BASE + 3, and OnChoice
    // subtracts the base to get 3 back.
    auto* choice = new wxRadioButton(panel, ID_CHOICE_BASE + value, text, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "radioButton");
    // Nothing is chosen beforehand, so the user has to pick an answer before OK can be pressed.
    choice->SetValue(false);
    choices->Add(choice, 0, wxALL, 5);
    choice->Bind(wxEVT_RADIOBUTTON, &VoteFrame::OnChoice, this);
    Relayout();
}

void VoteFrame::ShowInfo(const wxString& text)
{
    message->SetLabel(text);
    okButton->Hide();
    yesButton->Hide();
    noButton->Hide();
    closeButton->Show();
    Relayout();
}

void VoteFrame::ShowVerdict(const wxString& text)
{
    // Stored as well as shown: CountDown leaves the status line alone while verdict is not empty.
    verdict = text;
    status->SetLabel(text);
    timer.reset();
    secondsLeft = 0;
    threshold = 0;
    noButton->Hide();
    yesButton->Hide();
    okButton->Hide();
    closeButton->Show();
    Relayout();
}

void VoteFrame::StartCountdown(int seconds, int warning)
{
    // Ends a countdown already running; with fewer than 1 second no new one is started.
    timer.reset();
    secondsLeft = seconds;
    threshold = warning;
    if (seconds >= 1) {
        timer = std::make_unique<wxTimer>(this);
        // wxTimer picks its own id when none is given, so the binding has to come after the timer
        // is made.
        Bind(wxEVT_TIMER, &VoteFrame::OnTimer, this, timer->GetId());
        timer->Start(1000, wxTIMER_CONTINUOUS);
    }
}

wxString VoteFrame::GetQuestion() const
{
    return message->GetLabel();
}

wxString VoteFrame::GetStatus() const
{
    return status->GetLabel();
}

wxButton* VoteFrame::GetButton(int id) const
{
    switch (id) {
    case ID_YES: return yesButton;
    case ID_NO: return noButton;
    case ID_OK: return okButton;
    case ID_CLOSE: return closeButton;
    default: return nullptr;
    }
}

void VoteFrame::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_CLOSE: answer = -1; break;
    case ID_YES: answer = 1; break;
    case ID_NO: answer = 0; break;
    default: break;  // OK: the chosen radio answer
    }
    // Set before Close, which runs OnClose at once: without it, -1 would be reported after the
    // real answer.
    answered = true;
    if (delegate)
        delegate->OnVoteAnswered(vote, answer);
    Close();
}

void VoteFrame::OnClose(wxCloseEvent& event)
{
    // No button was pressed: the close box or a Close by the controller ends here, and -1 says
    // that there is no answer.
    if (!answered) {
        answered = true;
        if (delegate)
            delegate->OnVoteAnswered(vote, -1);
    }
    event.Skip();  // the frame is destroyed
}

void VoteFrame::OnChoice(wxCommandEvent& event)
{
    auto* choice = wxDynamicCast(event.GetEventObject(), wxRadioButton);
    // Takes the answer from a button that is now selected; a later choice overwrites an earlier
    // one until OK is pressed.
    if (choice && choice->GetValue()) {
        answer = choice->GetId() - ID_CHOICE_BASE;
        okButton->Enable();
    }
}

void VoteFrame::CountDown()
{
    // The value is shown before it is lowered. From 2 seconds with a warning of 60, the first tick
    // shows 2, the second 1, and the third finds 0, writes the expired text and drops the timer.
    // From 60, the first tick shows nothing, as 60 is not below 60.
    if (secondsLeft > 0) {
        if (secondsLeft < threshold && verdict.empty()) {
            const wxString left = Language::Wx(TheLanguage().FormatDuration(secondsLeft));
            status->SetLabel(controlsvc::Text("VOTE_TIMEOUT_WARNING", left));
            Relayout();
        }
        --secondsLeft;
        return;
    }
    if (verdict.empty()) {
        status->SetLabel(controlsvc::Text("VOTE_TIMEOUT_EXPIRED"));
        Relayout();
    }
    timer.reset();
}

void VoteFrame::OnTimer(wxTimerEvent&)
{
    CountDown();
}
