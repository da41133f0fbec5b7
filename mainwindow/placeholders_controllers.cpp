#include "mainwindow/placeholders_controllers.h"

#include "mainwindow/clientframe.h"
#include "model/teams.h"

void ChatHandler::OnChat(const std::string& text, const std::string& sender, const std::string&,
                         const std::string&, int, int)
{
    if (frame)
        frame->DisplayMessage(4, wxString::FromUTF8(sender.empty() ? text : sender + "> " + text));
}

void ChatHandler::NotDelivered(int, const std::string&) {}

void ChatHandler::ShowExplanation(const std::string& player, const std::string& explanation)
{
    if (frame)
        frame->DisplayMessage(5, wxString::FromUTF8(player + ": " + explanation));
}

std::shared_ptr<Teams> TeamsController::FindTeams(int tableNumber) const
{
    for (auto it = known.rbegin(); it != known.rend(); ++it)
        if (*it && ((*it)->teams[0].tableId == tableNumber || (*it)->teams[1].tableId == tableNumber))
            return *it;
    return nullptr;
}
