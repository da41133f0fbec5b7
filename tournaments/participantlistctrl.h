#pragma once
// ParticipantListCtrl: the report list of one tournament's participants in
// its information window. It observes the tournament's participant map and
// rebuilds itself incrementally on every change (rows keyed by participant
// id: vanished ids are deleted, new ones appended, the rest refreshed only
// where their text or colour changed), so it always shows the server's last
// participant message. A director of the tournament sees markers on the
// names, rows grouped by state and wider columns; a director of the current
// activity opens a participant's window from it (through the controller).
//
// The rules (labels, colours, order, widths) are plain functions beside the
// window, in the participantlist namespace.
#include <wx/listctrl.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/collection.h"
#include "model/participant.h"

class ClientUser;
class Tournament;
class TournamentController;

namespace participantlist {

// Colour roles of the rows (GetTextColour).
enum { ROLE_NORMAL = 7, ROLE_FLAGGED_OFF = 25, ROLE_WAITING = 26, ROLE_WAITING_FLAGGED = 27, ROLE_ACTIVE = 28 };

// The label of the member at that position: the name (shown cut as a name),
// with markers in director view; empty without such a member. For showing
// only: the row's participant is its key.
std::string MemberLabel(const Participant& p, std::size_t position, bool directorView);
int RowColourRole(const Participant& p);
// Negative puts a first. key: 1-4 a member column, 5 the section; negative
// keys sort descending. Director view groups by state first.
int Compare(const Participant& a, const Participant& b, int sortKey, bool directorView);
// The values of a participant that the comparison with that sort key reads;
// equal signatures compare alike.
std::string SortSignature(const Participant& p, int sortKey, bool directorView);
// Width of a member column and of the section column, and the list's best width.
int MemberColumnWidth(bool large, bool directorView);
int SectionColumnWidth(bool large);
int BestWidth(int tournamentType, bool sections, bool large, bool directorView);
// Whether the user sees the director's markers for that tournament: role
// level 40 or more, the director right, or named among its directors (whole
// names).
bool IsDirectorView(const ClientUser* user, const Tournament* tournament);

}  // namespace participantlist

class ParticipantListCtrl : public wxListCtrl, public MapObserver<Participant> {
public:
    enum { ID_EDIT_PARTICIPANT = 6083 };

    ParticipantListCtrl() = default;
    ParticipantListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxLC_REPORT);
    ~ParticipantListCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "listCtrl");

    // The controller that opens participant windows and knows the user.
    void SetController(TournamentController* owner) { controller = owner; }
    void SetTournament(std::shared_ptr<Tournament> shown);
    std::shared_ptr<Tournament> GetTournament() const { return tournament; }
    // Section ascending, as after a new tournament.
    void ResetSort();
    // The rebuild (the toolkit's update slot).
    void Update() override;
    void SortBy(int key);
    int GetSortKey() const { return sortKey; }
    std::shared_ptr<Participant> GetSelectedParticipant() const;
    bool IsDirectorView() const;
    // The participant id of a row.
    int RowParticipantId(long row) const;

    void OnMapChanged(MapObserver<Participant>::Container* container) override;

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnEraseBackground(wxEraseEvent& event);
    struct Shown {
        std::vector<std::string> cells;
        int role = -1;
        std::string order;  // what the current sort reads of the row
    };

    void Detach();
    Shown Cells(const Participant& p, bool directorView) const;
    void FillRow(long row, const std::shared_ptr<Participant>& p, Shown now);
    long FindRow(const Participant* record);
    void DeleteRow(long row);
    void DeleteAllRows();
    bool HasSections() const;
    bool LargeText() const;
    bool MayDirect() const;
    void OpenSelected();
    void OnColumnClick(wxListEvent& event);
    void OnRightClick(wxListEvent& event);
    void OnItemActivated(wxListEvent& event);
    void OnMenu(wxCommandEvent& event);

    TournamentController* controller = nullptr;
    std::shared_ptr<Tournament> tournament;
    Subscription participantsSubscription;
    std::map<int, std::shared_ptr<Participant>> rows;
    std::map<int, Shown> shown;
    int sortKey = 0;

    wxDECLARE_EVENT_TABLE();
};
