#include "controls/chattextctrl.h"

ChatTextCtrl::ChatTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, long style)
    : TextCtrl(parent, id, value, pos, size, style)
{
    Bind(wxEVT_KEY_DOWN, &ChatTextCtrl::OnKeyDown, this);
}

void ChatTextCtrl::AddValueToHistory()
{
    const wxString value = GetValue();
    if (!value.empty()) {
        history.push_back(value);
        while (history.size() > HISTORY_SIZE) history.pop_front();
    }
    position = history.size();
}

void ChatTextCtrl::HistoryUp()
{
    if (history.empty()) return;
    if (position > 0) --position;
    SetValue(history[position]);
    SetInsertionPointEnd();
}

void ChatTextCtrl::HistoryDown()
{
    if (position >= history.size()) return;
    ++position;
    SetValue(position < history.size() ? history[position] : wxString());
    SetInsertionPointEnd();
}

void ChatTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (!IsMultiLine() && event.GetModifiers() == wxMOD_NONE) {
        if (event.GetKeyCode() == WXK_UP) {
            HistoryUp();
            return;
        }
        if (event.GetKeyCode() == WXK_DOWN) {
            HistoryDown();
            return;
        }
    }
    event.Skip();
}
