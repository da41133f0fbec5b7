#pragma once
// ParticipantInfoFrame: a tournament director's edit window for one
// participant of the current tournament. For the current round it shows the
// members, each with a button to replace that player, the names registered
// when they differ, and a choice to move the participant to another table,
// to the lobby or to a new table; for the next rounds whether it is active
// and its section; and a Remove button for servers before version 60500.
//
// The window sends nothing itself: every change goes to the callbacks that
// the tournament controller installs. It keeps a share of the tournament
// and of its activity (whose tables it observes so that the table choice
// follows the table list); without either it shows what it can and offers
// no move.
#include <wx/frame.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "model/collection.h"
#include "model/participant.h"
#include "controls/inputframe.h"

#include <wx/weakref.h>

class ActivityProcess;
class InputFrame;
class Table;
class Tournament;
class TournamentHost;
class wxButton;
class wxChoice;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticBox;
class wxStaticText;

class ParticipantInfoFrame : public wxFrame, public CollectionObserver<Table> {
public:
    enum {
        ID_FRAME = 10000,
        ID_PANEL = 10001,
        ID_REPLACE_0 = 10002,
        ID_REPLACE_1 = 10004,
        ID_REPLACE_2 = 10010,
        ID_REPLACE_3 = 10003,
        ID_TABLE = 10008,
        ID_ACTIVE_YES = 10005,
        ID_ACTIVE_NO = 10009,
        ID_SECTION = 10006,
        ID_REMOVE = 10007,
        ID_CLOSE = 5001,
    };
    static constexpr int MOVE_VERSION = 60500;

    ParticipantInfoFrame(wxWindow* parent, std::shared_ptr<Tournament> tournament, TournamentHost* host);

    void SetParticipant(const Participant& shown);
    const Participant& GetParticipant() const { return *participant; }
    bool HasParticipant() const { return participant != nullptr; }
    // The table choice back at its first entry.
    void SelectFirstTable();
    void UpdateFields();
    void UpdateTableChoice();
    // The destination of a table-choice entry ("" for none).
    std::string TableValue(int entry) const;
    InputFrame* GetReplaceFrame() const { return replaceFrame; }
    // The controller ends before the window: the window stops asking it.
    void ReleaseHost() { host = nullptr; }

    void OnCollectionChanged(Collection<Table>* collection) override;

    std::function<void(const Participant&)> onModify;
    std::function<void(const Participant&)> onRemove;
    std::function<void(const std::string& first, const std::string& second)> onReplace;
    std::function<void(const std::string& destination, const std::string& label)> onMove;

private:
    struct MemberRow {
        wxStaticText* label = nullptr;
        wxStaticText* name = nullptr;
        wxButton* replace = nullptr;
    };

    void CreateControls();
    void ApplyFonts();
    void UpdateCaptions();
    int Type() const;
    Participant Edited() const;
    void Submit();
    void OnTableSelected(wxCommandEvent& event);
    void OnActiveChanged(wxCommandEvent& event);
    void OnSectionChanged(wxCommandEvent& event);
    void OnReplacePlayerClick(wxCommandEvent& event);
    void OnRemoveClick(wxCommandEvent& event);
    void OnCloseClick(wxCommandEvent& event);
    int ServerVersion() const;

    std::shared_ptr<Tournament> tournament;
    std::shared_ptr<ActivityProcess> activity;
    Subscription tablesSubscription;  // ends before the activity is released
    TournamentHost* host = nullptr;
    std::unique_ptr<Participant> participant;
    MemberRow rows[4];
    int rowsInUse = 0;
    std::map<int, std::string> tableValues;
    // Cleared by the frame itself when it goes, also while this window is
    // being destroyed.
    wxWeakRef<InputFrame> replaceFrame;

    wxStaticBox* currentGroup = nullptr;
    wxStaticBox* nextGroup = nullptr;
    wxStaticText* registeredLabel[2] = {nullptr, nullptr};
    wxStaticText* registeredValue[2] = {nullptr, nullptr};
    wxStaticText* moveLabel = nullptr;
    wxChoice* tableChoice = nullptr;
    wxStaticText* activeLabel = nullptr;
    wxRadioButton* activeYes = nullptr;
    wxRadioButton* activeNo = nullptr;
    wxStaticText* sectionLabel = nullptr;
    wxChoice* sectionChoice = nullptr;
    wxButton* removeButton = nullptr;
    wxButton* closeButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
