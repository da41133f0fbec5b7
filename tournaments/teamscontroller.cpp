/*
 * Keeps the team matches known to the client and the setup windows open on them, both keyed by
 * match id. Show opens or reuses a window, a submission from it goes out through the host, and
 * SetTeams stores an arriving record and refreshes the window open on it. The windows are plain
 * pointers that wxWidgets deletes, so a destroy handler removes each from the map as it goes.
 */
#include "tournaments/teamscontroller.h"

#include "app/dip.h"
#include "tournaments/teamssetupframe.h"

#include "model/clientuser.h"
#include "model/teams.h"

#include <wx/frame.h>

TeamsController::TeamsController(std::unique_ptr<TeamsHost> host) : host(std::move(host)) {}

// The windows may outlive the controller, so their destroy events are unbound first; otherwise a
// later destruction would call into a deleted object.
TeamsController::~TeamsController()
{
    for (auto& entry : frames)
        entry.second->Unbind(wxEVT_DESTROY, &TeamsController::OnSetupFrameDestroyed, this);
    frames.clear();
    records.clear();
}

void TeamsController::Show(std::shared_ptr<Teams> teams)
{
    const ClientUser* user = host ? host->GetUser() : nullptr;
    const UserPermission permission = user ? user->GetPermission(PERMISSION_SIT) : UserPermission();
    if (!permission.allowed) {
        host->HandlePermissionDenied(permission, nullptr);
        return;
    }
    // A new match (null), the match's own host and a user of director level or above may edit;
    // others see the setup read-only.
    const bool editable = !teams || (user && teams->host == user->userName) ||
                          (user && user->roleLevel >= ROLE_DIRECTOR);
    if (!teams)
        teams = std::make_shared<Teams>();

    const int key = teams->id;
    // Indexing inserts a null entry for an unknown id, and the reference lets the new window be
    // stored straight into it. The permission check comes earlier, so a refusal leaves no empty
    // entry.
    TeamsSetupFrame*& frame = frames[key];
    if (!frame) {
        frame = new TeamsSetupFrame(host->GetActiveFrame(), 10000, "Teams", wxDefaultPosition, DipSize(500, 300),
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL |
                                        wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT);
        frame->Bind(wxEVT_DESTROY, &TeamsController::OnSetupFrameDestroyed, this);
        // The key is captured by value, so the window is still found under the id it was opened
        // with.
        frame->submit = [this, key](const Teams& submitted) { Submit(key, submitted); };
        frame->CheckNames(host->GetNameQuery(), host->GetClock());
    }
    frame->SetEditable(editable);
    frame->SetTeams(*teams);
    host->ShowFrame(frame, true, true);
    frame->SetFocus();
}

void TeamsController::Submit(int frameKey, const Teams& teams)
{
    if (host)
        host->SendTeamsMatchSetup(teams);
    // Id 0 marks a match not yet set up, whose window closes once it is submitted; windows of
    // existing matches stay open.
    if (teams.id == 0) {
        auto it = frames.find(frameKey);
        if (it != frames.end())
            it->second->Close(false);
    }
}

void TeamsController::SetTeams(std::shared_ptr<Teams> teams)
{
    if (!teams)
        return;
    records[teams->id] = teams;
    auto it = frames.find(teams->id);
    if (it != frames.end())
        it->second->SetTeams(*teams);
}

// Looks through the records in id order and returns the first with a side at that table, or null.
std::shared_ptr<Teams> TeamsController::FindTeams(int tableNumber) const
{
    for (const auto& entry : records)
        if (entry.second->SideAt(tableNumber))
            return entry.second;
    return nullptr;
}

std::string TeamsController::GetHostName(int tableNumber) const
{
    const std::shared_ptr<Teams> teams = FindTeams(tableNumber);
    return teams ? teams->host : std::string();
}

void TeamsController::CloseAll()
{
    // Closing may run handlers that touch the map: walk a copy.
    const std::map<int, TeamsSetupFrame*> open = frames;
    for (const auto& entry : open)
        entry.second->Close(false);
}

void TeamsController::ClearRecords()
{
    records.clear();
}

TeamsSetupFrame* TeamsController::GetFrame(int id) const
{
    auto it = frames.find(id);
    return it == frames.end() ? nullptr : it->second;
}

void TeamsController::OnSetupFrameDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows can arrive here too, so only an entry matching the event's
    // window is erased. The pointers are compared, not followed, and the loop ends at once because
    // erasing invalidates the iterator.
    for (auto it = frames.begin(); it != frames.end(); ++it) {
        if (it->second == event.GetEventObject() || it->second == event.GetWindow()) {
            frames.erase(it);
            return;
        }
    }
}
