#pragma once
// ActivityListCtrl: the tables window's list of the server's activities, one
// row per activity of the activity collection, grouped by type, the user's
// own activity in brackets. Rebuilt on every activity list from the server;
// the remembered (or else the current) activity is selected again, which
// raises the selection event as a click does.
#include "lobby/lobbyrules.h"

#include <wx/listctrl.h>

#include <memory>
#include <vector>

class ActivityProcess;
template <typename T>
class Collection;

class ActivityListCtrl : public wxListCtrl {
public:
    ActivityListCtrl() = default;
    ActivityListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL,
                     const wxValidator& validator = wxDefaultValidator, const wxString& name = "listCtrl");
    ~ActivityListCtrl() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "listCtrl");

    // Rebuilds from the activity collection of the lobby services.
    void Update() override;
    // Rebuilds from this collection (null: no rows).
    void UpdateFrom(const Collection<ActivityProcess>* activities);
    virtual void DeleteAllRows();
    void RememberSelection();
    void ForgetSelection() { remembered = -1; }
    int GetRememberedSelection() const { return remembered; }
    // The record of the selected (or focused) row; null with none.
    const lobby::ActivityRecord* GetSelectedData() const;
    // Its id; -1 with none.
    int GetSelectedId() const;
    void SetColumnText();

private:
    void InsertActivity(long index, const ActivityProcess& activity, bool current);

    std::vector<std::unique_ptr<lobby::ActivityRecord>> records;
    int remembered = -1;
    int sortNumber = 0;

    wxDECLARE_DYNAMIC_CLASS(ActivityListCtrl);
};
