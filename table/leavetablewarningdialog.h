#pragma once
// LeaveTableWarningDialog: the modal question shown when the user closes the
// main window during a board he is playing: leaving is not allowed and may be
// sanctioned, and the one question is whether to exit; he can stay, leave, or
// leave and promise to return within two minutes. It opens centred on the
// main window. The modal result is Stay (0), Leave (1) or LeaveAndReturn (2); the
// close box and Escape stay.
#include "app/dip.h"

#include <wx/dialog.h>

class LabelCtrl;
class wxButton;
class wxCheckBox;

class LeaveTableWarningDialog : public wxDialog {
public:
    enum Result { STAY = 0, LEAVE = 1, LEAVE_AND_RETURN = 2 };
    enum { ID_RETURN_OPTION = 10001 };

    LeaveTableWarningDialog() = default;
    LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                            long style = wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER);

    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);

    wxCheckBox* GetReturnOption() const { return returnOption; }
    LabelCtrl* GetGameInProgressLabel() const { return gameInProgress; }
    LabelCtrl* GetExitQuestionLabel() const { return exitQuestion; }

    // The text up to its last paragraph (the part after the last empty
    // line); the whole text when it has one paragraph only.
    static wxString WithoutClosingQuestion(const wxString& text);

private:
    void CreateControls();
    void SetCaptions();
    void Finish(int result);

    LabelCtrl* gameInProgress = nullptr;
    LabelCtrl* exitQuestion = nullptr;
    wxCheckBox* returnOption = nullptr;
    wxButton* yes = nullptr;
    wxButton* no = nullptr;

    wxDECLARE_DYNAMIC_CLASS(LeaveTableWarningDialog);
};
