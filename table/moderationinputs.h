#pragma once
// The table host's and the moderator's short inputs from the main window's
// menus: hand the table to another user, remove a user, name or remove a
// commentator, choose a course. Each asks for one name (at most eight
// characters, trimmed) and sends the command only when one was given; a
// cancelled or blank input sends nothing.
#include <string>

class ServerCommand;
class wxWindow;

namespace moderationinputs {

// The table (by its label) goes to the user named.
void TransferTable(wxWindow* parent, ServerCommand* sender, const std::string& tableLabel);
void RemoveUser(wxWindow* parent, ServerCommand* sender);
// set: names the commentator; otherwise removes him.
void SetCommentator(wxWindow* parent, ServerCommand* sender, bool set);
void CourseSelect(wxWindow* parent, ServerCommand* sender);

}  // namespace moderationinputs
