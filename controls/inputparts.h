#pragma once
// InputParts: what InputDialog and InputFrame have in common, so that the
// modal and the modeless way of asking for a line of text look and behave
// alike: a description shown only when it has text, a prompt with an entry
// that keeps a line history, and OK and Cancel at the bottom right, where
// OK is the default and enabled only while the entry holds text (blanks
// count) and Escape presses Cancel. Both windows take these parts as a
// second base, so their owners reach `entry`, `okButton` and the others
// directly.
#include <wx/gdicmn.h>
#include <wx/string.h>

class ChatTextCtrl;
class LabelCtrl;
class wxButton;
class wxSizer;
class wxStaticText;
class wxTopLevelWindow;
class wxWindow;

class InputParts {
public:
    enum {
        ID_DESCRIPTION = 5105,
        ID_OK = 5100,
        ID_CANCEL = 5101,
    };

    LabelCtrl* description = nullptr;
    wxStaticText* prompt = nullptr;
    ChatTextCtrl* entry = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;

protected:
    // A prompt and an entry (200 wide, stretching) on `parent` in one row.
    static wxSizer* CreateEntryRow(wxWindow* parent, wxWindowID entryId, wxStaticText*& rowPrompt,
                                   ChatTextCtrl*& rowEntry);
    // Adds the description (of `descriptionSize`) and the first entry row to `main`.
    void CreateEntryParts(wxWindow* parent, wxSizer* main, wxWindowID entryId, const wxSize& descriptionSize);
    // Adds a stretching gap and then OK and Cancel at the right, each with
    // `border` pixels around it.
    void CreateButtonRow(wxWindow* parent, wxSizer* main, int border);
    // Hides the description, lets Escape on `window` press Cancel, disables
    // OK and makes it the default, and gives both buttons their captions.
    void FinishParts(wxWindow* window);

    // Title, prompt, maximum length (0 or less: no limit) and value; setting
    // the value sends a change event, so OK follows it. A value longer than
    // the maximum shows and is kept whole until the user edits it.
    void SetupParts(wxTopLevelWindow* window, const wxString& caption, const wxString& promptText,
                    const wxString& value, int maxLength);
    void ShowDescription(const wxString& text);
    // The keyboard to the entry, its whole text selected.
    void FocusEntry();
    void UpdateOkButton();
    // The entry's value (whole, as set up, until edited), blanks trimmed.
    wxString EntryValue() const;

    // The window size: `width` x 120, 30 higher with a second entry row, and
    // with the description 50 higher and 160 wider (640 at the most).
    wxSize PartsSize(int width, bool secondRow) const;
    // Gives `window` that size as its size and its minimum size.
    static void ApplySize(wxWindow* window, const wxSize& size);
    static wxString Trimmed(wxString text);
};
