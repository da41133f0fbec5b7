#pragma once
// ChatTextCtrl: the one-line entry of the chat and of the input windows: a
// suit-symbol entry (TextCtrl) that remembers the last 10 lines entered;
// the up and down keys walk back and forth through them.
#include "controls/textctrl.h"

#include <deque>

class ChatTextCtrl : public TextCtrl {
public:
    static constexpr size_t HISTORY_SIZE = 10;

    ChatTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // Adds the current text to the history (an empty text is not kept); the
    // next up key starts again from the newest line.
    void AddValueToHistory();
    const std::deque<wxString>& GetHistory() const { return history; }

    // The history step of the up (older) and down (newer) keys; past the
    // newest line the entry becomes empty.
    void HistoryUp();
    void HistoryDown();

private:
    void OnKeyDown(wxKeyEvent& event);

    std::deque<wxString> history;
    size_t position = 0;  // history.size(): not browsing
};
