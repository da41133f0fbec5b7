#pragma once
// ClaimResponseFrame: a defender's answer to a claim. It shows the claim and,
// when the declarer gave one, his explanation, and offers Accept and Decline
// (Decline has the keyboard). It stays on top and has no close box: the user
// closes it by answering. An answer is handed to the owner's callback, then
// the frame asks to close; whoever made it destroys it on that close.
#include "app/dip.h"

#include <wx/frame.h>

#include <functional>

class LabelCtrl;
class wxButton;
class wxPanel;

class ClaimResponseFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10224,
        ID_PANEL = 10254,
        ID_LABEL = 5105,
        ID_ACCEPT = 10351,
        ID_DECLINE = 10352,
    };
    enum Answer { ACCEPT = 1, DECLINE = 2 };
    static constexpr long STYLE = wxCAPTION | wxSTAY_ON_TOP | wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;

    // answer(claim, answer) sends the answer.
    using Respond = std::function<void(int claim, int answer)>;

    ClaimResponseFrame(wxWindow* parent, wxWindowID id = ID_FRAME, const wxString& title = "ClaimResponseFrame",
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 120),
                       long style = STYLE);

    void SetRespond(Respond callback) { respond = std::move(callback); }
    void SetClaim(int claim, const wxString& claimText, const wxString& explanation);

    int GetClaim() const { return claimId; }
    LabelCtrl* GetClaimLabel() const { return claimLabel; }
    LabelCtrl* GetExplanationLabel() const { return explanationLabel; }
    wxButton* GetAcceptButton() const { return acceptButton; }
    wxButton* GetDeclineButton() const { return declineButton; }

private:
    void OnAccept(wxCommandEvent& event);
    void OnDecline(wxCommandEvent& event);
    void Answer(int answer);

    wxPanel* panel = nullptr;
    LabelCtrl* claimLabel = nullptr;
    LabelCtrl* explanationLabel = nullptr;
    wxButton* acceptButton = nullptr;
    wxButton* declineButton = nullptr;
    int claimId = 0;
    Respond respond;

    wxDECLARE_CLASS(ClaimResponseFrame);
};
