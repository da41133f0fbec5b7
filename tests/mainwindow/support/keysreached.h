#pragma once
// The letters that reach a window: bound to its key events (wxEVT_CHAR_HOOK)
// while the user types, whichever of its controls has the keyboard.
#include <wx/event.h>

#include <string>

struct KeysReached {
    std::string letters;
    void OnKey(wxKeyEvent& event)
    {
        if (event.GetUnicodeKey() != WXK_NONE)
            letters += static_cast<char>(event.GetUnicodeKey());
        event.Skip();
    }
};
