/*
 * Keeps two things in step: a check list whose rows carry the caller's whole name, and a map from
 * that name to the stored call. UpdateCall and OnDirectorMoved change them from outside and find
 * rows by name, since row numbers shift as rows come and go. The timer's OnTimer removes rows that
 * are due, then refreshes the detail text and the buttons for the selection. Create must have run
 * first, as it makes the controls these methods use without a check.
 */
#include "tournaments/callsheetpanel.h"

#include "app/chatlink.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/labelctrl.h"
#include "model/utf8.h"
#include "protocol/servercommand.h"
#include "tournaments/tournamenthost.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/timer.h>

#include <algorithm>
#include <ctime>
#include <utility>

wxIMPLEMENT_DYNAMIC_CLASS(CallSheetPanel, wxPanel);

wxBEGIN_EVENT_TABLE(CallSheetPanel, wxPanel)
    EVT_LISTBOX_DCLICK(CallSheetPanel::ID_LIST, CallSheetPanel::OnGoToTable)
    EVT_LISTBOX(CallSheetPanel::ID_LIST, CallSheetPanel::OnCallSelected)
    EVT_CHECKLISTBOX(CallSheetPanel::ID_LIST, CallSheetPanel::OnCallChecked)
    EVT_BUTTON(CallSheetPanel::ID_CHAT, CallSheetPanel::OnChat)
    EVT_BUTTON(CallSheetPanel::ID_GO_TO_TABLE, CallSheetPanel::OnGoToTable)
wxEND_EVENT_TABLE()

namespace {

// What the toolkit adds above and below a row's text, in pixels at 96 dpi.
constexpr int ROW_PADDING = 10;

// A row's caller, kept whole with the row.
class CallerData : public wxClientData {
public:
    // The list owns this object once it is inserted and deletes it with its row, so a pointer to
    // the name must not outlive the row.
    explicit CallerData(std::string name) : caller(std::move(name)) {}
    const std::string caller;
};

}  // namespace

CallSheetPanel::CallSheetPanel() : now([] { return static_cast<std::int64_t>(std::time(nullptr)); }) {}

// Delegates to the default constructor so that the clock is set before Create starts the timer.
CallSheetPanel::CallSheetPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CallSheetPanel()
{
    Create(parent, id, pos, size, style);
}

CallSheetPanel::~CallSheetPanel()
{
    if (timer)
        timer->Stop();
}

bool CallSheetPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre();
    const wxFont font = TheFonts().GetDefaultFont(Fonts::DEFAULT_WEIGHT);
    list->SetFont(font);
    chatButton->SetFont(font);
    goToTableButton->SetFont(font);
    SetFont(font);
    // Must follow the font changes above, because the row height is measured from the list's own
    // font.
    KeepRoomForRows();
    Refresh();
    Layout();
    chatButton->SetLabel(Tr("CALLSHEET_OPENCHAT"));
    goToTableButton->SetLabel(Tr("CALLSHEET_JOINTABLE"));
    SetupTimer();
    return true;
}

void CallSheetPanel::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    list = new wxCheckListBox(this, ID_LIST, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                              wxLB_SINGLE | wxLB_NEEDED_SB | wxBORDER_NONE, wxDefaultValidator, "listBox");
    sizer->Add(list, 1, wxEXPAND | wxALL, 5);
    detail = new LabelCtrl(this, ID_DETAIL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "label");
    detail->wrap = true;
    detail->Refresh();
    sizer->Add(detail, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->Add(5, 5, 1);
    chatButton = new wxButton(this, ID_CHAT, "Chat", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    buttons->Add(chatButton);
    goToTableButton = new wxButton(this, ID_GO_TO_TABLE, "Go to Table", wxDefaultPosition, wxDefaultSize, 0,
                                   wxDefaultValidator, "button");
    buttons->Add(goToTableButton);
}

void CallSheetPanel::KeepRoomForRows()
{
    // A row is a line of the list's font or a check box, whichever is
    // higher, with the toolkit's padding around it.
    const int row = std::max(list->GetCharHeight(), FromDIP(16)) + FromDIP(ROW_PADDING);
    // With a 15 pixel font at 96 dpi a row counts max(15, 16) + 10 = 26 pixels, so the list gets
    // at least 4 * 26 + 4 = 108.
    list->SetMinSize(wxSize(-1, MIN_ROWS * row + FromDIP(4)));
}

void CallSheetPanel::SetupTimer()
{
    // The handler is bound only when the timer is made, so a second call would restart the timer
    // without doubling its ticks.
    if (!timer) {
        timer = std::make_unique<wxTimer>(this, wxID_ANY);
        Bind(wxEVT_TIMER, &CallSheetPanel::OnTimerEvent, this, timer->GetId());
    }
    timer->Start(TIMER_MS, wxTIMER_CONTINUOUS);
}

const std::string* CallSheetPanel::CallerOf(unsigned row) const
{
    // The list holds object data only once a row was given some: a list of
    // rows without any has none to ask for.
    if (row >= list->GetCount() || !list->HasClientObjectData())
        return nullptr;
    const auto* data = dynamic_cast<const CallerData*>(list->GetClientObject(row));
    return data ? &data->caller : nullptr;
}

// The pointer leads into the map and holds only until that caller's entry is erased.
const DirectorCall* CallSheetPanel::CallOf(unsigned row) const
{
    const std::string* caller = CallerOf(row);
    if (!caller)
        return nullptr;
    const auto it = calls.find(*caller);
    return it == calls.end() ? nullptr : &it->second;
}

// Compares whole names, not labels, so two callers whose names are cut to the same label keep
// separate rows.
int CallSheetPanel::FindRow(const std::string& caller) const
{
    for (unsigned row = 0; row < list->GetCount(); ++row) {
        const std::string* rowCaller = CallerOf(row);
        if (rowCaller && *rowCaller == caller)
            return static_cast<int>(row);
    }
    return -1;
}

DirectorCall CallSheetPanel::GetSelectedCall() const
{
    const int row = list->GetSelection();
    const DirectorCall* call = row == wxNOT_FOUND ? nullptr : CallOf(static_cast<unsigned>(row));
    return call ? *call : DirectorCall();
}

void CallSheetPanel::UpdateCall(const DirectorCall& call)
{
    int row = FindRow(call.caller);
    if (call.closed) {
        if (row >= 0)
            RemoveRow(row);
        return;
    }
    // A ticked row counts as dealt with, so a new call from the same caller opens it afresh: the
    // row goes, and -1 makes the code below insert a new one. The old record stays in the map
    // until the last line overwrites it.
    if (row >= 0 && list->IsChecked(row)) {
        list->Delete(row);
        row = -1;
    }
    if (row < 0) {
        WakeTimer();
        list->Insert(wxString::FromUTF8(utf8::ShownName(call.caller)), 0, new CallerData(call.caller));
        list->Check(0, false);
        // A list scrolled down would take the new row in above the rows in
        // sight.
        list->EnsureVisible(0);
    }
    calls[call.caller] = call;
}

void CallSheetPanel::OnDirectorMoved(const std::string& table, const std::string& director)
{
    for (auto& entry : calls) {
        // RelabelCall writes to an entry that already exists, so nothing is inserted into the map
        // during this loop.
        if (entry.second.table == table)
            RelabelCall(entry.first, director);
    }
}

void CallSheetPanel::RelabelCall(const std::string& caller, const std::string& director)
{
    const int row = FindRow(caller);
    if (row < 0)
        return;
    list->SetString(row, wxString::FromUTF8(utf8::ShownName(caller) + " <- " + utf8::ShownName(director)));
    calls[caller].director = director;
}

void CallSheetPanel::RemoveRow(int row)
{
    // The record goes first: the name used as the key lives in the row's data, which Delete frees.
    if (const std::string* caller = CallerOf(static_cast<unsigned>(row)))
        calls.erase(*caller);
    list->Delete(row);
}

void CallSheetPanel::ShowCallDetails()
{
    detail->SetLabel(wxString::FromUTF8(StripLinkMarkers(GetSelectedCall().text)));
    detail->Show();
    Layout();
}

void CallSheetPanel::GoToTable()
{
    // Works on a copy of the call. SetWaitForReply is tested last, so it is asked only when there
    // is a table to join and a command sender to use.
    const DirectorCall call = GetSelectedCall();
    ServerCommand* command = host ? host->GetServerCommand() : nullptr;
    if (call.table.empty() || !command || !command->SetWaitForReply())
        return;
    command->JoinTableByName(call.table, 0);
}

void CallSheetPanel::OpenChat()
{
    const DirectorCall call = GetSelectedCall();
    if (!call.caller.empty() && host)
        host->OpenPrivateChat(call.caller);
}

void CallSheetPanel::EnableButtons(bool on)
{
    chatButton->Enable(on);
    goToTableButton->Enable(on);
}

void CallSheetPanel::OnTimer()
{
    const std::int64_t time = now();
    // Moves on only when a row stays: after row 1 of three is removed, the former row 2 is the new
    // row 1 and must be looked at next.
    for (unsigned row = 0; row < list->GetCount();) {
        bool remove = false;
        // One lastTick serves the whole list, so ticking another row prolongs the wait of those
        // already ticked. Ticks at 100 and 102 let both rows go at the first timer tick from 105
        // on.
        if (list->IsChecked(row) && time - lastTick >= TICK_WAIT) {
            remove = true;
        } else {
            const DirectorCall* call = CallOf(row);
            if (call && !call->director.empty()) {
                // The wait counts from the call's arrival, not from the director's move. A call
                // received at 1000 leaves from 1060 on, and one whose director is set only at 1070
                // leaves at the next tick. The received time must therefore come from the same
                // clock as now.
                const std::int64_t waited = time - call->received;
                remove = waited >= DIRECTOR_WAIT;
            }
        }
        if (remove)
            RemoveRow(static_cast<int>(row));
        else
            ++row;
    }
    // Runs after the removals and on every tick, so a newer text stored for the selected caller
    // shows up without a new click.
    if (list->GetSelection() != wxNOT_FOUND) {
        EnableButtons(true);
        ShowCallDetails();
    } else {
        detail->SetLabel(wxEmptyString);
        detail->Hide();
        EnableButtons(false);
    }
    // An empty sheet has nothing to clear: its timer rests until a call
    // comes (a program at rest wakes for nothing).
    if (list->GetCount() == 0 && timer && timer->IsRunning()) {
        timer->Stop();
        resting = true;
    }
}

void CallSheetPanel::WakeTimer()
{
    // Only a timer put to rest by OnTimer is started here; starting a running one would begin its
    // interval again and delay the next clearing.
    if (resting && timer) {
        resting = false;
        timer->Start(TIMER_MS, wxTIMER_CONTINUOUS);
    }
}

void CallSheetPanel::OnCallSelected(wxCommandEvent&)
{
    EnableButtons(true);
    ShowCallDetails();
}

void CallSheetPanel::OnCallChecked(wxCommandEvent&)
{
    // Unticking arrives here too, so it also restarts the wait for the rows still ticked.
    lastTick = now();
}

void CallSheetPanel::OnChat(wxCommandEvent&)
{
    OpenChat();
}

// Serves both the button and a double click on a row; the first click of the pair has made the
// selection that GoToTable reads.
void CallSheetPanel::OnGoToTable(wxCommandEvent&)
{
    GoToTable();
}

void CallSheetPanel::OnTimerEvent(wxTimerEvent&)
{
    OnTimer();
}
