#include "controls/userinputwatch.h"

#include <wx/event.h>

UserInputWatch::UserInputWatch()
{
    wxEvtHandler::AddFilter(this);
}

UserInputWatch::~UserInputWatch()
{
    wxEvtHandler::RemoveFilter(this);
}

int UserInputWatch::FilterEvent(wxEvent& event)
{
    // Only presses: the release of the key or button that asked comes after.
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN)
        acted = true;
    return Event_Skip;
}
