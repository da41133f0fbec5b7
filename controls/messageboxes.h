#pragma once
// The program's one modal message box as feature windows ask for it. Feature
// hosts compose this role; the main window implements it once
// (ClientFrameRoles), tests use FakeMessageBoxes.
#include <wx/string.h>

class wxWindow;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal over parent (null: the main window); returns the pressed
    // button's flag (wxOK 4, ...).
    virtual int ShowMessageBox(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                               int defaultButtons) = 0;
};
