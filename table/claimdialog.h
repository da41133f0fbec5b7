#pragma once
// ClaimDialog: the declarer's claim. Fourteen trick counts (the total his
// side will have at the end of the board), those below the tricks won and
// above 13 minus the defenders' tricks disabled, the most reachable one
// chosen; a label says what the chosen count means; an explanation field for
// servers that take one. OK ends the modal loop with wxOK, Cancel with
// wxCANCEL; the caller sends the claim.
#include "app/dip.h"

#include <wx/dialog.h>

class CHistory;
class LabelCtrl;
class wxBoxSizer;
class wxButton;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

class ClaimDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10022,
        ID_TRICKS = 10046,
        ID_RESULT = 10140,
        ID_CAPTION = 5105,
        ID_EXPLANATION = 10000,
        ID_OK = 10047,
        ID_CANCEL = 10048,
    };
    // The first server version that takes an explanation with a claim.
    static constexpr int EXPLANATION_VERSION = 60520;

    ClaimDialog();
    ClaimDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Claim",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Claim",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    // The board the claim is for (the game's live history): the choices and
    // the result text are filled from it (again when the dialog is
    // initialised), and the dialog is fitted and centred on its owner.
    void SetHistory(const CHistory* board);
    // Shows the explanation (with the keyboard focus) from the server
    // version that takes one, else hides it; the constructor applies the
    // connected server's version.
    void ApplyServerVersion(int version);

    // Fills the choices from the tricks won so far and selects the most.
    void Initialize();
    // Selects a count in code, as the user's choice would.
    void SelectTricks(int count);

    int GetSelectedTricks() const { return selected; }
    // The explanation as typed ("" while the field is hidden).
    wxString GetExplanation() const;

    wxRadioBox* GetTricksBox() const { return tricksBox; }
    LabelCtrl* GetResultLabel() const { return resultLabel; }
    wxStaticText* GetCaption() const { return caption; }
    wxTextCtrl* GetExplanationCtrl() const { return explanation; }

private:
    void CreateControls();
    // Fits the dialog to its contents and centres it on its owner, below
    // the owner's menus, within the screen.
    void FitAndCentre();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnClaimTricksSelected(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    wxRadioBox* tricksBox = nullptr;
    LabelCtrl* resultLabel = nullptr;
    wxBoxSizer* explanationColumn = nullptr;
    wxStaticText* caption = nullptr;
    wxTextCtrl* explanation = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    const CHistory* history = nullptr;
    int selected = 0;
    int declarerTricks = 0;
    int defenderTricks = 0;

    wxDECLARE_DYNAMIC_CLASS(ClaimDialog);
};
