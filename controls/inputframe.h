#pragma once
// InputFrame: asks for one line of text without blocking. The same parts as
// InputDialog (caption, optional description, prompt, entry with a line
// history, OK enabled only while the entry holds text, Cancel) plus a second
// prompt and entry that no window shows yet. OK hands the trimmed text to
// `callback` (and both texts to `pairCallback`), adds the texts to the
// entries' histories, closes and clears the window; Cancel and Escape close
// and clear it without a callback. With `keepOnClose` set, closing only
// hides the window so that its owner can show it again; otherwise the first
// close destroys it.
#include "controls/inputparts.h"

#include <wx/frame.h>

#include <functional>

class wxPanel;

class InputFrame : public wxFrame, public InputParts {
public:
    enum {
        ID_ENTRY = 10237,
        ID_ENTRY2 = 10238,
    };

    InputFrame() = default;
    InputFrame(wxWindow* parent, const wxString& caption, const wxString& prompt,
               const wxString& value = wxEmptyString, int maxLength = 0);
    bool Create(wxWindow* parent, const wxString& caption, const wxString& prompt,
                const wxString& value = wxEmptyString, int maxLength = 0);

    // Title, prompt, value (with a change event) and maximum length; hides
    // the second row; then the size.
    void Setup(const wxString& caption, const wxString& prompt, const wxString& value, int maxLength);
    // Base width 640 in place of 300.
    void SetWide();
    // The description above the entry, shown only when not empty.
    void SetDescription(const wxString& text);
    // Empties both entries (OK disabled again), makes OK the default button
    // and gives the first entry the focus.
    void Clear();
    void UpdateSize();

    bool Show(bool show = true) override;

    bool keepOnClose = false;
    int width = 300;
    std::function<void(wxString)> callback;
    std::function<void(wxString, wxString)> pairCallback;

    wxStaticText* prompt2 = nullptr;
    ChatTextCtrl* entry2 = nullptr;

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnText(wxCommandEvent& event);

    wxPanel* panel = nullptr;
    wxSizer* secondRow = nullptr;

    wxDECLARE_CLASS(InputFrame);
    wxDECLARE_EVENT_TABLE();
};
