#include "mainwindow/placeholders_table.h"

#include "controls/controlservices.h"
#include "model/chair.h"
#include "model/gameobserver.h"
#include "model/user.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

TablePanel::TablePanel(wxWindow* parent) : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "panel")
{
    Hide();
}

bool TablePanel::ShowBidding(bool show)
{
    if (refuseBiddingChange)
        return false;
    biddingShown = show;
    return true;
}

bool TablePanel::ShowPreviousTrick(bool show)
{
    previousTrickShown = show;
    return previousTrickShown;
}

void TablePanel::ShowTricks(bool show)
{
    tricksShown = show;
}

TableController::TableController(GameObserverHandler* handler) : observers(handler)
{
    if (observers)
        observers->AddObserver(this);
}

TableController::~TableController()
{
    if (observers)
        observers->RemoveObserver(this);
}

void TableController::CreateTablePanel(wxWindow* parent)
{
    tablePanel = new TablePanel(parent);
}

void TableController::Reset()
{
    Table::Reset();
    number = 1;
    showPlayedCards = false;
    declarerView = false;
    hideCardsDuringKibitz = false;
    viewedChair = -1;
    if (tablePanel) {
        tablePanel->ShowBidding(false);
        tablePanel->ShowTricks(false);
    }
}

void TableController::UpdateSizes(int)
{
    if (tablePanel)
        tablePanel->Layout();
}

void TableController::ClearPlayers()
{
    for (std::string& player : players)
        player.clear();
}

void TableController::OnUserMoved(User* user, int chair)
{
    if (!user)
        return;
    RemovePlayer(user);
    if (chair >= 0 && chair <= 3)
        players[chair] = user->userName;
}

void TableController::RemovePlayer(User* user)
{
    if (!user)
        return;
    for (std::string& player : players)
        if (player == user->userName)
            player.clear();
}

void TableController::RedrawAll()
{
    ++redraws;
    if (tablePanel)
        tablePanel->Refresh(false);
}

std::string TableController::GetPlayerName(const Chair& chair) const
{
    return chair.isPlayer() ? players[chair.GetValue()] : std::string();
}

void TableController::ViewFromChair(const Chair& chair)
{
    viewedChair = chair.GetValue();
    declarerView = false;
}

LeaveTableWarningDialog::LeaveTableWarningDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, controlsvc::Text("MSG_LEAVE_TABLE_WARNING")), 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        int result;
        const char* key;
    } choices[] = {{0, "STR_STAY"}, {1, "STR_LEAVE"}, {2, "STR_LEAVE_RETURN"}};
    for (const auto& choice : choices) {
        auto* button = new wxButton(this, wxID_ANY, controlsvc::Text(choice.key));
        const int result = choice.result;
        button->Bind(wxEVT_BUTTON, [this, result](wxCommandEvent&) { EndModal(result); });
        buttons->Add(button, 0, wxALL, 5);
    }
    sizer->Add(buttons, 0, wxALIGN_CENTER);
    SetSizerAndFit(sizer);
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(0); });
    Centre();
}
