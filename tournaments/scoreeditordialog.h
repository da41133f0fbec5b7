#pragma once
// ScoreEditorDialog: a director's correction of one played game, either a
// replacement contract (declarer, doubling, result and lead, the score
// recomputed) or an artificial score for each side (percentages on
// match-point boards, IMPs otherwise), always with a reason.
//
// The dialog writes into the record it is given only when Update succeeds.
// CorrectScore gives it a copy: the game held by the board changes only when
// the server has accepted the correction (see CorrectScore below).
#include "app/dip.h"

#include <wx/bookctrl.h>
#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>

class CHistory;
class ServerCommand;
class wxChoice;
class wxChoicebook;
class wxStaticText;
class wxTextCtrl;

class ScoreEditorDialog : public wxDialog {
public:
    enum {
        ID_BOOK = 11001,
        ID_PAGE_REPLACE = 11002,
        ID_PAGE_ARTIFICIAL = 11003,
        ID_CONTRACT = 10121,
        ID_DECLARER = 10122,
        ID_DOUBLING = 10123,
        ID_RESULT = 10124,
        ID_LEAD = 10128,
        ID_VALUE_NS = 10126,
        ID_VALUE_EW = 10000,
        ID_REASON = 11111,
        ID_UPDATE = 10001,
        ID_CANCEL = 10127,
    };

    ScoreEditorDialog();
    ScoreEditorDialog(wxWindow* parent, wxWindowID id = 10000, const wxString& title = "ScoreEditorDialog",
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(450, 300),
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = 10000, const wxString& title = "ScoreEditorDialog",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(450, 300),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    void SetGame(CHistory* game);
    std::string GetReason() const;

    // The Update button (ApplyUpdate): checks the reason, applies the shown page and ends
    // the dialog with wxID_OK. False when the dialog stays open.
    bool ApplyUpdate();
    // How a message box is shown (tests replace it).
    std::function<void(const wxString& text, const wxString& caption)> showMessage;

private:
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnContractChoice(wxCommandEvent& event);
    void OnUpdate(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void CreateControls();
    void ApplyCaptions();
    void EnableChoices();
    void FillStoredValues();
    void FilterValue(wxTextCtrl* field);
    bool ApplyArtificialPage();
    bool ApplyReplacementPage();
    bool IsPercentage() const;
    std::string DecimalSeparator() const;

    CHistory* game_ = nullptr;
    int storedNS_ = 0;
    int storedEW_ = 0;
    wxChoicebook* book_ = nullptr;
    wxStaticText* contractLabel_ = nullptr;
    wxStaticText* leadLabel_ = nullptr;
    wxStaticText* nsLabel_ = nullptr;
    wxStaticText* ewLabel_ = nullptr;
    wxStaticText* reasonLabel_ = nullptr;
    wxStaticText* unitNS_ = nullptr;
    wxStaticText* unitEW_ = nullptr;
    wxChoice* contract_ = nullptr;
    wxChoice* declarer_ = nullptr;
    wxChoice* doubling_ = nullptr;
    wxChoice* result_ = nullptr;
    wxChoice* lead_ = nullptr;
    wxTextCtrl* valueNS_ = nullptr;
    wxTextCtrl* valueEW_ = nullptr;
    wxTextCtrl* reason_ = nullptr;
    wxButton* update_ = nullptr;
    wxButton* cancel_ = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ScoreEditorDialog);
    wxDECLARE_EVENT_TABLE();
};

// Runs a correction of a played game: the dialog edits a copy; after OK the
// correction is sent (CLI_HISTORY_RESULT_SET) and written into the game only
// when the server acknowledges it, through `accepted` (which receives the
// corrected copy; CopyCorrection puts it into the held record). Returns true
// when a correction was sent.
bool CorrectScore(wxWindow* parent, const CHistory& game, ServerCommand& command,
                  std::function<void(const CHistory& corrected)> accepted);
