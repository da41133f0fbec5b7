/*
 * Builds a question window from two wrapping labels, a tick box and two buttons, and turns the
 * button pressed into one of three results. The constructor first makes the controls with dummy
 * texts, then fills in the translated ones and sets the font, and only then fits and places the
 * window, since text and font decide its size. Both button handlers end in one shared step that
 * closes the window, whether it runs modally or not.
 */
#include "table/leavetablewarningdialog.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(LeaveTableWarningDialog, wxDialog);

LeaveTableWarningDialog::LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    // The base class was default-constructed, so the window itself is made here; the controls need
    // it as their parent.
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    SetCaptions();
    const wxFont font = TheFonts().GetDefaultFont(400);
    for (wxWindow* window : {static_cast<wxWindow*>(gameInProgress), static_cast<wxWindow*>(exitQuestion),
                             static_cast<wxWindow*>(returnOption), static_cast<wxWindow*>(no),
                             static_cast<wxWindow*>(yes), static_cast<wxWindow*>(this)})
        window->SetFont(font);
    Refresh();
    FitToContents(this);
    // Centred on the main window once it has its final size, wholly on the
    // screen.
    CentreOnOwnerBelowMenus(this);
    // These handlers don't skip the event, so wxDialog's own handling of the two ids doesn't run
    // and the return code is a Result value, not wxID_OK or wxID_CANCEL. Escape and the close box
    // arrive as a wxID_CANCEL click and so end in OnNo.
    Bind(wxEVT_BUTTON, &LeaveTableWarningDialog::OnYes, this, wxID_OK);
    Bind(wxEVT_BUTTON, &LeaveTableWarningDialog::OnNo, this, wxID_CANCEL);
}

void LeaveTableWarningDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(5, 5, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    gameInProgress = new LabelCtrl(this, wxID_STATIC, "Static text", wxDefaultPosition, DipSize(460, -1), 0, "label");
    gameInProgress->wrap = true;
    gameInProgress->Refresh();
    sizer->Add(gameInProgress, 0, wxEXPAND | wxALL, 10);
    exitQuestion = new LabelCtrl(this, wxID_STATIC, "Static text", wxDefaultPosition, wxDefaultSize, 0, "label");
    exitQuestion->wrap = true;
    exitQuestion->Refresh();
    sizer->Add(exitQuestion, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    sizer->Add(5, 5, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 5);
    returnOption = new wxCheckBox(this, ID_RETURN_OPTION, "I'll be back", wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "check");
    returnOption->SetValue(false);
    sizer->Add(returnOption, 0, wxEXPAND | wxALL, 10);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The one part of the row that stretches, which keeps the buttons at the right edge.
    row->Add(5, 5, 1, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    yes = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(yes, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    no = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(no, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    sizer->Add(row, 0, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
}

void LeaveTableWarningDialog::SetCaptions()
{
    // The product's name in every language.
    SetTitle("Tolvenmark");
    no->SetLabel(controlsvc::Text("BUTTON_NO"));
    yes->SetLabel(controlsvc::Text("BUTTON_YES"));
    // The board's warning without its own question (whether to leave the
    // table): the question asked here is whether to exit.
    gameInProgress->SetLabel(WithoutClosingQuestion(controlsvc::Text("MSG_GAME_IN_PROGRESS")));
    exitQuestion->SetLabel(controlsvc::Text("MSG_CONFIRM_EXIT"));
    returnOption->SetLabel(controlsvc::Text("DLG_LEAVE_TABLE_OPTION"));
}

wxString LeaveTableWarningDialog::WithoutClosingQuestion(const wxString& text)
{
    // The last gap counts: "A\n\nB\n\nC" becomes "A\n\nB". A text that ends in an empty line loses
    // just that ending.
    const size_t gap = text.rfind("\n\n");
    if (gap == wxString::npos)
        return text;
    return text.Left(gap);
}

void LeaveTableWarningDialog::Finish(int result)
{
    // EndModal may be called only while ShowModal runs. Otherwise the result is stored as the
    // return code and the window is hidden, not destroyed, so its owner can still read the code.
    if (IsModal()) {
        EndModal(result);
    } else {
        SetReturnCode(result);
        Hide();
    }
}

void LeaveTableWarningDialog::OnYes(wxCommandEvent&)
{
    // The tick box counts only together with Yes; OnNo ignores it.
    Finish(returnOption->GetValue() ? LEAVE_AND_RETURN : LEAVE);
}

void LeaveTableWarningDialog::OnNo(wxCommandEvent&)
{
    Finish(STAY);
}
