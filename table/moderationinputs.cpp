/*
 * Asks for one short text in a modal window and passes it to the server command that fits the menu
 * entry. The four public functions differ in their text keys and in the command called; they share
 * one helper, whose empty string means that there is nothing to send.
 */
#include "table/moderationinputs.h"

#include "controls/controlservices.h"
#include "controls/inputdialog.h"
#include "protocol/servercommand.h"

namespace moderationinputs {
namespace {

// Given to the input window as its length limit, for names and courses alike.
constexpr int SHORT_INPUT_LENGTH = 8;

// The value of a short modal input, trimmed, as UTF-8; empty when cancelled
// or blank.
std::string AskShortInput(wxWindow* parent, const char* captionKey, const char* promptKey)
{
    InputDialog dialog(parent, controlsvc::Text(captionKey), controlsvc::Text(promptKey), wxEmptyString,
                       SHORT_INPUT_LENGTH);
    // The input window ends with the pressed button's flag.
    if (dialog.ShowModal() != wxOK)
        return std::string();
    // UTF-8 may need several bytes for a letter, so the result can be longer in bytes than in
    // characters.
    return dialog.GetValue().utf8_string();
}

}  // namespace

void TransferTable(wxWindow* parent, ServerCommand* sender, const std::string& tableLabel)
{
    const std::string name = AskShortInput(parent, "FDIALOGINPUT_TRANSFER_TABLE_TITLE", "FDIALOGINPUT_TRANSFER_TABLE_PROMPT");
    // A null sender is noticed only here: the user is still asked, but nothing is sent.
    if (!name.empty() && sender)
        sender->NewHost(tableLabel, name);
}

void RemoveUser(wxWindow* parent, ServerCommand* sender)
{
    const std::string name = AskShortInput(parent, "FDIALOGINPUT_REMOVE_USER_TITLE", "FDIALOGINPUT_REMOVE_USER_PROMPT");
    if (!name.empty() && sender)
        sender->RemoveUser(name);
}

void SetCommentator(wxWindow* parent, ServerCommand* sender, bool set)
{
    // Naming and removing a commentator show the same title and prompt; `set` matters only for the
    // command.
    const std::string name =
        AskShortInput(parent, "FDIALOGINPUT_SET_COMMENTATOR_TITLE", "FDIALOGINPUT_SET_COMMENTATOR_PROMPT");
    if (!name.empty() && sender)
        sender->SetCommentator(set, name);
}

void CourseSelect(wxWindow* parent, ServerCommand* sender)
{
    const std::string course = AskShortInput(parent, "FDIALOGINPUT_SELECT_COURSE_TITLE", "FDIALOGINPUT_SELECT_COURSE_PROMPT");
    if (!course.empty() && sender)
        sender->CourseSelect(course);
}

}  // namespace moderationinputs
