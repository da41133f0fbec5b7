#include "controls/chattextctrl.h"

#include "controls/limitedtext.h"

// The focus gained is handled from the event table: the table is searched
// after every handler bound to the entry, so the selection put back here
// wins over a select-all of the entry's users (the communication panel's).
wxBEGIN_EVENT_TABLE(ChatTextCtrl, TextCtrl)
    EVT_SET_FOCUS(ChatTextCtrl::OnSetFocus)
wxEND_EVENT_TABLE()

ChatTextCtrl::ChatTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, value, pos, size, style);
}

bool ChatTextCtrl::Create(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                          const wxSize& size, long style)
{
    if (!TextCtrl::Create(parent, id, value, pos, size, style, wxDefaultValidator, "text"))
        return false;
    Bind(wxEVT_KEY_DOWN, &ChatTextCtrl::OnKeyDown, this);
    Bind(wxEVT_KILL_FOCUS, &ChatTextCtrl::OnKillFocus, this);
    return true;
}

void ChatTextCtrl::AddToHistory(const wxString& line)
{
    if (!line.empty()) {
        for (auto it = history.begin(); it != history.end();) {
            if (it->CmpNoCase(line) == 0)
                it = history.erase(it);
            else
                ++it;
        }
        history.push_back(line);
        while (history.size() > HISTORY_SIZE) history.pop_front();
    }
    position = 0;
}

void ChatTextCtrl::AddValueToHistory()
{
    AddToHistory(LimitedText::ValueOf(this));
}

void ChatTextCtrl::ShowEntry()
{
    ShowText(history[history.size() - static_cast<size_t>(position)]);
}

void ChatTextCtrl::ShowText(const wxString& text)
{
    // A limited entry takes a text over its limit through its LimitedText
    // (the draft kept while the limit fell); the toolkit would refuse it.
    if (LimitedText* kept = LimitedText::Of(this))
        kept->FillAndNotify(text);
    else
        SetValue(text);
    SetInsertionPointEnd();
}

void ChatTextCtrl::HistoryUp()
{
    if (position == 0)
        unsent = LimitedText::ValueOf(this);
    if (position >= static_cast<int>(history.size())) {
        SetInsertionPointEnd();
        return;
    }
    ++position;
    ShowEntry();
}

void ChatTextCtrl::HistoryDown()
{
    if (position == 0)
        unsent = LimitedText::ValueOf(this);
    if (position < 2) {
        position = 0;
        ShowText(unsent);
        return;
    }
    --position;
    ShowEntry();
}

void ChatTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (!IsMultiLine() && !event.ControlDown() && !event.AltDown()) {
        const int key = event.GetKeyCode();
        if (key == WXK_UP || key == WXK_NUMPAD_UP) {
            HistoryUp();
            return;
        }
        if (key == WXK_DOWN || key == WXK_NUMPAD_DOWN) {
            HistoryDown();
            return;
        }
    }
    event.Skip();
}

void ChatTextCtrl::SaveSelection()
{
    GetSelection(&selectionStart, &selectionEnd);
    selectionText = GetValue();
}

void ChatTextCtrl::KeepCaretAtEnd()
{
    selectionStart = selectionEnd = GetLastPosition();
    selectionText = GetValue();
}

void ChatTextCtrl::SelectWholeText()
{
    SelectAll();
    selectionStart = 0;
    selectionEnd = GetLastPosition();
    selectionText = GetValue();
}

void ChatTextCtrl::RestoreSelection()
{
    if (GetValue() == selectionText)
        SetSelection(selectionStart, selectionEnd);
    else
        SetSelection(GetLastPosition(), GetLastPosition());
}

void ChatTextCtrl::SetFocus()
{
    if (HasFocus())
        SaveSelection();
    TextCtrl::SetFocus();
    RestoreSelection();
}

void ChatTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    SaveSelection();
    event.Skip();
}

void ChatTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    RestoreSelection();
    // GTK may select the whole entry after the focus event: restore again
    // once it has done so, unless keys typed in the meantime changed the
    // text (the caret then stands where they left it).
    const wxString atFocus = GetValue();
    CallAfter([this, atFocus]() {
        if (HasFocus() && GetValue() == atFocus)
            RestoreSelection();
    });
    event.Skip();
}
