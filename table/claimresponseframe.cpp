/*
 * Shows a claim to a defender and passes his answer on. The constructor builds an empty window,
 * and SetClaim fills it and sizes it to the explanation. Both buttons lead to Answer, which calls
 * the owner's callback with the claim number kept by SetClaim and then asks the frame to close.
 * The owner therefore sets the callback and the claim before the user can answer.
 */
#include "table/claimresponseframe.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(ClaimResponseFrame, wxFrame);

namespace {

// Client size with the claim line and the buttons alone; SetClaim adds the explanation's height to
// HEIGHT.
constexpr int WIDTH = 480;
constexpr int HEIGHT = 110;

}  // namespace

ClaimResponseFrame::ClaimResponseFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                       const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style)
{
    panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(sizer);
    claimLabel = new LabelCtrl(panel, ID_LABEL, wxEmptyString, wxDefaultPosition, DipSize(-1, 25));
    sizer->Add(claimLabel, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    explanationLabel = new LabelCtrl(panel, ID_LABEL, wxEmptyString);
    sizer->Add(explanationLabel, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
    buttons->AddStretchSpacer();
    acceptButton = new wxButton(panel, ID_ACCEPT, "&Accept");
    buttons->Add(acceptButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    declineButton = new wxButton(panel, ID_DECLINE, "&Decline");
    buttons->Add(declineButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Space pressed before the focus is moved declines rather than accepts.
    declineButton->SetFocus();
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);

    // The buttons are children of the panel, but command events travel up to the parent, so the
    // frame can handle them.
    Bind(wxEVT_BUTTON, &ClaimResponseFrame::OnAccept, this, ID_ACCEPT);
    Bind(wxEVT_BUTTON, &ClaimResponseFrame::OnDecline, this, ID_DECLINE);

    Centre();
    SetTitle(controlsvc::Text("FDIALOGCLAIMRESPONSE"));
    acceptButton->SetLabel(controlsvc::Text("BUTTON_ACCEPT"));
    declineButton->SetLabel(controlsvc::Text("BUTTON_DECLINE"));
    SetClientSize(WIDTH, HEIGHT);
    SetMinClientSize(wxSize(WIDTH, HEIGHT));
    const wxFont font = TheFonts().GetDefaultFont(400);
    for (wxWindow* window : std::initializer_list<wxWindow*>{claimLabel, explanationLabel, acceptButton,
                                                             declineButton, this})
        window->SetFont(font);
    Refresh();
    Layout();
    Fit();
}

void ClaimResponseFrame::SetClaim(int claim, const wxString& claimText, const wxString& explanation)
{
    claimId = claim;
    claimLabel->wrap = false;
    claimLabel->SetLabel(claimText);
    explanationLabel->wrap = true;  // list items keep their indent
    SetClientSize(WIDTH, HEIGHT);
    // A hidden label gets no room from the sizer at the Layout below.
    if (explanation.empty()) {
        explanationLabel->Hide();
    } else {
        explanationLabel->Show();
        explanationLabel->SetLabel(controlsvc::Text("STR_EXPLANATION") + ": " + explanation);
        // An explanation 40 high gives a client height of 110 + 40 = 150. The minimum follows, so
        // that dragging the resizable border cannot cut the text off.
        const int height = HEIGHT + explanationLabel->GetBestSize().GetHeight();
        SetClientSize(WIDTH, height);
        SetMinClientSize(wxSize(WIDTH, height));
    }
    Layout();
}

void ClaimResponseFrame::OnAccept(wxCommandEvent&)
{
    Answer(ACCEPT);
}

void ClaimResponseFrame::OnDecline(wxCommandEvent&)
{
    Answer(DECLINE);
}

void ClaimResponseFrame::Answer(int answer)
{
    // Handed over before closing, since the close may lead to the frame's destruction. Without a
    // callback the frame just closes.
    if (respond)
        respond(claimId, answer);
    Close(false);
}
