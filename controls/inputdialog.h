#pragma once
// InputDialog: asks for one line of text modally. A caption, an optional
// description, a prompt, an entry with a line history (up and down keys) and
// OK and Cancel; OK is enabled only while the entry holds text (blanks count).
// The caller makes it with new, runs it modally (4 for OK, 16 for Cancel or
// Escape), reads GetValue (trimmed at both ends) and destroys it.
#include "app/dip.h"
#include "controls/inputparts.h"

#include <wx/dialog.h>

class InputDialog : public wxDialog, public InputParts {
public:
    enum {
        ID_DIALOG = 10114,
        ID_ENTRY = 10137,
    };

    InputDialog() = default;
    // maxLength: the most characters the entry takes (0: no limit).
    InputDialog(wxWindow* parent, const wxString& caption, const wxString& prompt,
                const wxString& value = wxEmptyString, int maxLength = 0);
    bool Create(wxWindow* parent, wxWindowID id = ID_DIALOG, const wxString& title = "Input",
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(450, 200),
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP);

    // Title, prompt, value (with a change event, so OK follows it) and the
    // maximum length; then layout and size.
    void Setup(const wxString& caption, const wxString& prompt, const wxString& value, int maxLength);
    // The description above the entry, shown only when not empty.
    void SetDescription(const wxString& text);
    // The entry's text without white space at either end.
    wxString GetValue() const;

    // 300 x 120, plus 160 x 50 with the description shown.
    void UpdateSize();

    bool Show(bool show = true) override;

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(InputDialog);
    wxDECLARE_EVENT_TABLE();
};
