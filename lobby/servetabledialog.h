#pragma once
// ServeTableDialog: sets up a table the user serves in a competition or
// teams activity: scoring, mode, the levels that may sit, boards and
// options. OK (4) writes the table record the caller sends; Cancel and
// Escape give 16, the close box wxID_CANCEL.
// The level ranges always admit the user's own level; until the user
// touches a level, the scoring and mode choices reset the default range.
#include "app/dip.h"
#include "model/table.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxCheckBox;
class wxRadioButton;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;

class ServeTableDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10141,
        ID_LABEL = 5105,
        ID_MATCH_POINTS = 10142,
        ID_BUTLER = 10000,
        ID_VIDEO = 10001,
        ID_COMPETITION = 10002,
        ID_RECREATIONAL = 10003,
        ID_HIGHEST = 10005,
        ID_BOARDS = 10006,
        ID_LOWEST = 10147,
        ID_UNDO = 10148,
        ID_TWO_HALVES = 10150,
        ID_OK = 10151,
        ID_CANCEL = 10152,
        ID_RESERVED = 10204,
    };

    ServeTableDialog() { Init(); }
    ServeTableDialog(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Serve table",
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                     long style = wxDEFAULT_DIALOG_STYLE);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Serve table",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    // The record written by OK.
    const Table& GetTable() const { return table; }

    void UpdateTexts();
    void ShowControls();
    void UpdateLevels();

    void OnInitDialog(wxInitDialogEvent& event);
    void OnRadioButton(wxCommandEvent& event);
    void OnLevelChanged(wxSpinEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    bool LevelsTouched() const { return levelsTouched; }

private:
    void Init();
    void CreateControls();

    wxBoxSizer* mainSizer;
    wxStaticText* scoringLabel;
    wxRadioButton* matchPoints;
    wxRadioButton* butler;
    wxStaticText* modeLabel;
    wxRadioButton* competition;
    wxRadioButton* recreational;
    wxStaticText* levelLabel;
    wxSpinCtrl* lowest;
    wxStaticText* toLabel;
    wxSpinCtrl* highest;
    wxStaticText* optionsLabel;
    wxCheckBox* video;
    wxCheckBox* allowUndo;
    wxCheckBox* reserved;
    wxCheckBox* twoHalves;
    wxStaticText* boardsLabel;
    wxSpinCtrl* boards;
    wxButton* okButton;
    wxButton* cancelButton;

    Table table;
    bool levelsTouched = false;
    bool settingLevels = false;

    wxDECLARE_DYNAMIC_CLASS(ServeTableDialog);
    wxDECLARE_EVENT_TABLE();
};
