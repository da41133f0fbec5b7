#pragma once
// ChatTextCtrl: the one-line entry of the chat and of the input windows: a
// suit-symbol entry (TextCtrl) that remembers the last 10 lines entered.
// Up (older) and Down (newer), without Ctrl or Alt, walk through them; going
// down past the newest line brings back what was being typed before, whole
// (a limited entry's draft over a limit lowered meanwhile included). The
// entry keeps its selection while it has no keyboard focus: the focus given
// back (by the program or the desktop) never leaves its text selected for
// the next key to replace.
#include "controls/textctrl.h"

#include <deque>

class ChatTextCtrl : public TextCtrl {
public:
    static constexpr size_t HISTORY_SIZE = 10;

    ChatTextCtrl() = default;
    ChatTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // Puts the line into the history as its newest entry; an entry equal to
    // it ignoring case goes, and the oldest beyond ten. An empty line is not
    // kept. Browsing starts again from the newest line.
    void AddToHistory(const wxString& line);
    // The same with the current text.
    void AddValueToHistory();
    // Oldest first.
    const std::deque<wxString>& GetHistory() const { return history; }
    // 0 while not browsing, else the 1-based entry shown (1 = newest).
    int GetHistoryPosition() const { return position; }
    void ResetHistoryPosition() { position = 0; }

    // The selection restored when the entry next gets the keyboard focus
    // becomes the caret at the end (text was typed in before the focus came).
    void KeepCaretAtEnd();
    // Selects the whole text and makes that the selection the entry keeps
    // when it gets the keyboard focus, so that the next key typed replaces
    // it (an input window opening with its text).
    void SelectWholeText();

    // The keyboard to the entry, its selection kept. The toolkit selects the
    // whole text of an entry that is given the focus, even one that has it
    // already (and then tells nobody); the selection it had, or the one
    // saved when it lost the focus, is put back at once.
    void SetFocus() override;

    // The history steps of the up (older) and down (newer) keys.
    void HistoryUp();
    void HistoryDown();

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void ShowEntry();
    void ShowText(const wxString& text);
    void SaveSelection();
    // The saved selection when the text is still the one it was saved
    // with; else (keys typed meanwhile) the caret after the text.
    void RestoreSelection();

    std::deque<wxString> history;
    int position = 0;
    wxString unsent;
    long selectionStart = 0;
    long selectionEnd = 0;
    wxString selectionText;  // the text when the selection was saved

    wxDECLARE_EVENT_TABLE();
};
