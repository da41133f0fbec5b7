#include "mainwindow/placeholders_controllers.h"

#include "mainwindow/clientframe.h"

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

