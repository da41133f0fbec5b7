#include "controls/chattextctrl.h"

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
    Bind(wxEVT_SET_FOCUS, &ChatTextCtrl::OnSetFocus, this);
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
    AddToHistory(GetValue());
}

void ChatTextCtrl::ShowEntry()
{
    SetValue(history[history.size() - static_cast<size_t>(position)]);
    SetInsertionPointEnd();
}

void ChatTextCtrl::HistoryUp()
{
    if (position == 0)
        unsent = GetValue();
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
        unsent = GetValue();
    if (position < 2) {
        position = 0;
        SetValue(unsent);
        SetInsertionPointEnd();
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

void ChatTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    GetSelection(&selectionStart, &selectionEnd);
    event.Skip();
}

void ChatTextCtrl::OnSetFocus(wxFocusEvent& event)
{
    SetSelection(selectionStart, selectionEnd);
    // GTK selects the whole entry after the focus event: restore again once
    // it has done so, unless keys typed in the meantime changed the text
    // (the caret then stands where they left it).
    const long start = selectionStart, end = selectionEnd;
    const wxString atFocus = GetValue();
    CallAfter([this, start, end, atFocus]() {
        if (HasFocus() && GetValue() == atFocus)
            SetSelection(start, end);
    });
    event.Skip();
}
