/*
 * Runs a modeless message window on the button row and text helpers it shares with MessageDialog,
 * whose button ids it uses too. A button only stores its flag and asks to close; OnClose then
 * reports the result, so the buttons and the title bar's close box take the same path. An owner
 * that reuses a hidden window must call SetMessage before showing it again, or the former answer
 * still stands.
 */
#include "controls/messageframe.h"

#include "app/dip.h"
#include "app/err.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/messagebuttons.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(MessageFrame, wxFrame);

wxBEGIN_EVENT_TABLE(MessageFrame, wxFrame)
    EVT_BUTTON(MessageDialog::ID_OK, MessageFrame::OnButton)
    EVT_BUTTON(MessageDialog::ID_YES, MessageFrame::OnButton)
    EVT_BUTTON(MessageDialog::ID_NO, MessageFrame::OnButton)
    EVT_BUTTON(MessageDialog::ID_CANCEL, MessageFrame::OnButton)
    EVT_CLOSE(MessageFrame::OnClose)
wxEND_EVENT_TABLE()

MessageFrame::MessageFrame(wxWindow* parent, const wxString& text, const wxString& caption, int buttons,
                           int defaultButtons)
{
    SetFont(controlsvc::DefaultFont(400));
    wxFrame::Create(parent, ID_FRAME, "MessageFrame", wxDefaultPosition, DipSize(400, 300),
                    wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW,
                    "frame");

    panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    auto* main = new wxBoxSizer(wxVERTICAL);
    label = new LabelCtrl(panel, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          LabelCtrl::WRAP, "label");
    main->Add(label, 1, wxEXPAND | wxALL, 5);
    main->Add(buttonRow.Create(panel), 0, wxEXPAND | wxALL, 5);
    panel->SetSizer(main);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
    // All four buttons are still shown here, so the fitted width has room for any choice of them;
    // SetMessage keeps the window's width as it finds it.
    frameSizer->Fit(this);
    frameSizer->SetSizeHints(this);

    SetMessage(text, caption, buttons, defaultButtons);
}

wxButton* MessageFrame::GetButton(int flag) const
{
    return buttonRow.ForFlag(flag);
}

void MessageFrame::SetMessage(const wxString& text, const wxString& caption, int buttons,
                              int defaultButtons)
{
    result = wxCANCEL;
    ShowMessageText(this, label, buttonRow, text, caption, buttons, defaultButtons);

    // The frame's sizer places only the panel. The label and buttons belong to the panel's own
    // sizer, which needs its own pass when the buttons change but the panel's size does not.
    Layout();
    panel->Layout();
    const wxSize client = GetClientSize();
    const int height = MessageHeightForLabel(this, label);
    // The minimum size must not hold the window at the height of a longer
    // earlier message.
    SetMinClientSize(wxSize(-1, -1));
    SetClientSize(client.x, height);
    // The user can enlarge the window but not shrink it below what was just set for this message.
    SetMinClientSize(wxSize(client.x, height));
    Layout();
    panel->Layout();
    CentreOnOwnerBelowMenus(this);
}

void MessageFrame::OnButton(wxCommandEvent& event)
{
    result = MessageResultForId(event.GetId(), result);
    Close();
}

void MessageFrame::OnClose(wxCloseEvent& event)
{
    // The callback runs before the window is hidden or destroyed, so a window shown again from
    // inside it would be hidden right after.
    Err::Guard("MessageFrame::OnClose(wxCloseEvent&)", [&] {
        if (callback) callback(result);
    });
    // A forced close cannot be vetoed and destroys the window even with keepOnClose set.
    if (keepOnClose && event.CanVeto()) {
        Hide();
        event.Veto();
        return;
    }
    Destroy();
}
