#pragma once
// The set-up window of one teams match: boards per half, spectators at the
// closed table, video, which results the tables see, the eight players and
// each team's carry-over; during the match also the move for the second half.
// It shows a copy of a record and hands what the user submits to its owner's
// callback; it sends nothing itself. A close that may be refused hides it.
#include "model/teams.h"
#include "tournaments/namevalidator.h"

#include <wx/frame.h>

#include <functional>
#include <memory>

class Clock;
class NameValidator;

class wxButton;
class wxCheckBox;
class wxChoice;
class wxFlexGridSizer;
class wxSpinCtrl;
class wxStaticBoxSizer;
class wxStaticText;
class wxTextCtrl;

class TeamsSetupFrame : public wxFrame {
public:
    enum {
        ID_HOME_NORTH = 10001,  // home North, South, East, West: 10001-10004
        ID_AWAY_NORTH = 10005,  // away North, South, East, West: 10005-10008
        ID_BOARDS = 10009,
        ID_HOME_CARRY_OVER = 10010,
        ID_AWAY_CARRY_OVER = 10011,
        ID_SPECTATORS = 10012,
        ID_RESULT_MODE = 10013,
        ID_SECOND_HALF = 10016,
        ID_VIDEO = 10017,
    };

    TeamsSetupFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);

    void SetEditable(bool editable);
    // Copies the record and shows it; edits not yet submitted are lost.
    void SetTeams(const Teams& record);
    const Teams& GetTeams() const { return teams; }

    // Receives the record the user submits: only once the players' names
    // are checked, when CheckNames gave the frame a way to ask the server.
    std::function<void(const Teams&)> submit;
    // The player fields' names are checked with the server (on leaving a
    // field and before a submission); a field may stay empty.
    void CheckNames(NameQuery query, Clock& clock);
    NameValidator* GetNameValidator() const { return names.get(); }
    ~TeamsSetupFrame() override;

private:
    void Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();
    void UpdateTexts();
    void UpdateControls();
    void ReadControls();
    void Submit();

    void OnSecondHalf(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // The player field of a side's seat (0 North .. 3 West).
    wxTextCtrl* PlayerField(bool home, int seat) const;

    wxStaticBoxSizer* optionsGroup = nullptr;
    wxStaticBoxSizer* homeGroup = nullptr;
    wxStaticBoxSizer* awayGroup = nullptr;
    wxStaticText* boardsLabel = nullptr;
    wxSpinCtrl* boards = nullptr;
    wxStaticText* perHalfLabel = nullptr;
    wxStaticText* spectatorsLabel = nullptr;
    wxCheckBox* spectators = nullptr;
    wxStaticText* videoLabel = nullptr;
    wxCheckBox* video = nullptr;
    wxStaticText* resultModeLabel = nullptr;
    wxChoice* resultModeChoice = nullptr;
    wxStaticText* rowLabels[4] = {};  // home open, home closed, away open, away closed
    wxTextCtrl* players[8] = {};      // ids 10001-10008 in order
    wxStaticText* carryOverLabels[2] = {};
    wxSpinCtrl* carryOver[2] = {};
    wxButton* secondHalfButton = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

    // The player fields keep the record's names whole (LimitedText): a
    // name longer than a field takes goes back as the record has it unless
    // the user edits it.
    Teams teams;
    std::unique_ptr<NameValidator> names;
    bool pendingSecondHalf = false;
    bool readOnly = false;

    wxDECLARE_CLASS(TeamsSetupFrame);
    wxDECLARE_EVENT_TABLE();
};
