#pragma once
// What MessageDialog and MessageFrame share: the button row (the four
// buttons with their ids and captions, which of them a message shows and
// which one becomes the default, and the flag that a pressed button stands
// for), and how a message is put in and its height found.
class LabelCtrl;
class wxButton;
class wxSizer;
class wxString;
class wxTopLevelWindow;
class wxWindow;

struct MessageButtons {
    wxButton* ok = nullptr;
    wxButton* yes = nullptr;
    wxButton* no = nullptr;
    wxButton* cancel = nullptr;

    // Makes the buttons on `parent` (ids 5100, 5103, 5104, 5101) with their
    // translated captions and puts them right-aligned into a new row.
    wxSizer* Create(wxWindow* parent);
    // Hides all, then shows those of `buttons` (OK excludes Yes and No) and
    // makes the last named of OK, Yes, No, Cancel the default and focused.
    void Apply(int buttons, int defaultButtons) const;
    wxButton* ForFlag(int flag) const;
};

// The client height `wanted` for a message window, limited so that the
// whole window (its frame included) fits on the display that shows it: a
// very long text is cut at the bottom rather than pushing the buttons off
// the screen.
int FitMessageHeight(wxWindow* window, int wanted);

// After the window's layout: the client height at which `label` shows its
// whole text wrapped at its present width, fitted to the display as above.
int MessageHeightForLabel(wxWindow* window, LabelCtrl* label);

// Puts a message into a message window: the caption as its title, the text
// wrapped in `label`, and the buttons the message asks for.
void ShowMessageText(wxTopLevelWindow* window, LabelCtrl* label, const MessageButtons& row, const wxString& text,
                     const wxString& caption, int buttons, int defaultButtons);

// The flag of a button id (5100 OK 4, 5101 Cancel 16, 5103 Yes 2, 5104 No
// 8); `current` for any other id.
int MessageResultForId(int id, int current);
