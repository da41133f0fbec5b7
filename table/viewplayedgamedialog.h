#pragma once
// ViewPlayedGameDialog: asks for the number of a played game and, in
// competitions, for its scoring (Pairs or Butler), so that the main window
// can ask the server for that game's board result. F11 cancels it (the main
// window opens it with the same key). OK is enabled only while the number
// is a whole number from 1 up that fits an int: nothing else is ever sent.
#include "app/dip.h"

#include <wx/dialog.h>

class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxButton;

class ViewPlayedGameDialog : public wxDialog {
public:
    enum {
        ID_DIALOG = 10049,
        ID_GROUP = 10054,
        ID_PAIRS = 10051,
        ID_BUTLER = 10052,
        ID_NUMBER = 10219,
        ID_OK = 5100,
        ID_CANCEL = 5101,
    };
    // Scoring types.
    enum { PAIRS = 1, BUTLER = 2 };

    ViewPlayedGameDialog();
    ViewPlayedGameDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                         long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = DipSize(400, 300), long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    // 2 selects Butler, any other value Pairs.
    void SetScoringType(int type);
    // 1 Pairs, 2 Butler.
    int GetScoringType() const;
    // The number field read as the C library's atoi does (0 without digits;
    // out of range saturates).
    int GetNumber() const;
    // The number field holds a whole number from 1 up that fits an int.
    bool HasValidNumber() const;

    wxTextCtrl* GetNumberField() const { return numberField; }
    wxRadioButton* GetPairsButton() const { return pairsButton; }
    wxRadioButton* GetButlerButton() const { return butlerButton; }
    wxStaticText* GetTypeLabel() const { return typeLabel; }

private:
    void CreateControls();
    void UpdateTexts();
    void OnOk(wxCommandEvent& event);

    wxStaticText* typeLabel = nullptr;
    wxRadioButton* pairsButton = nullptr;
    wxRadioButton* butlerButton = nullptr;
    wxStaticText* numberLabel = nullptr;
    wxTextCtrl* numberField = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ViewPlayedGameDialog);
};
