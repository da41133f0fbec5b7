#pragma once
// The table's message that keeps the game paused while it is open (the
// tournament director has been called to the table). This first form only
// keeps the last message and counts them; the window itself comes with the
// leave-table feature.
#include <wx/string.h>

class TableMessageDialog {
public:
    void ShowAndPauseGame(const wxString& text, const wxString& caption)
    {
        lastText = text;
        lastCaption = caption;
        ++shown;
    }

    wxString lastText;
    wxString lastCaption;
    int shown = 0;
};
