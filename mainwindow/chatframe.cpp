#include "mainwindow/chatframe.h"
#include "mainwindow/desktopplacement.h"

#include "app/chatlink.h"
#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkmoves.h"
#include "controls/unaskedwindow.h"
#include "controls/chattextctrl.h"
#include "controls/controlservices.h"
#include "controls/richtextctrl.h"
#include "app/config.h"
#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "protocol/protocoltypes.h"
#include "protocol/servercommand.h"

#include <wx/checkbox.h>
#include <wx/eventfilter.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>

wxIMPLEMENT_DYNAMIC_CLASS(ChatPanel, wxPanel);
wxIMPLEMENT_CLASS(ChatFrame, wxFrame);

bool IsNavigationKey(int key)
{
    switch (key) {
    case WXK_TAB:
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_PAGEUP:
    case WXK_NUMPAD_PAGEDOWN:
    case WXK_NUMPAD_END:
        return true;
    default:
        return false;
    }
}

bool IsModifierKeyCode(int key)
{
    return key >= 300 && key <= 308;
}

void TypeInto(ChatTextCtrl* input, wxUniChar character, int modifiers)
{
    if (!input || character < 32 || character == 127)
        return;
    input->SetInsertionPointEnd();
    const wxString text = input->GetValue();
    const wxUniChar before = text.empty() ? wxUniChar(0) : text.Last();
    const SuitKey suit = SuitSymbolForKey(static_cast<int>(character.GetValue()), modifiers, before,
                                          CurrentSuitInitials());
    if (suit.symbol != 0) {
        if (suit.removeHash)
            input->Remove(input->GetLastPosition() - 1, input->GetLastPosition());
        input->WriteText(wxString(suit.symbol));
    } else if ((modifiers & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_META)) == 0) {
        input->WriteText(wxString(character));
    }
    // The focus moved here may arrive after the character: it must not
    // select what was typed nor put the caret back to the start.
    input->KeepCaretAtEnd();
}

namespace {

// The character a key-down event types: on GTK its raw code is the key as
// the keyboard gives it with Shift and the layout applied, which the toolkit
// turns into a character. 0 for a key that types none.
wxUniChar TypedCharacter(const wxKeyEvent& event)
{
    const unsigned int character = gtkwindows::KeyvalToUnicode(event.GetRawKeyCode());
    return character < 32 || character == 127 ? wxUniChar(0) : wxUniChar(character);
}

}  // namespace

ChatPanel::ChatPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool ChatPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    label = new wxStaticText(this, wxID_ANY, controlsvc::Text("FMAIN_MESSAGE"));
    input = new ChatTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    topBox = new wxCheckBox(this, ID_TOP, "&Top");
    output = new RichTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxRE_MULTILINE | wxRE_READONLY | wxVSCROLL | wxWANTS_CHARS);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    row->Add(input, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    row->Add(topBox, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND);
    column->Add(output, 1, wxEXPAND | wxALL, 1);
    SetSizer(column);

    for (wxWindow* window : {static_cast<wxWindow*>(input), static_cast<wxWindow*>(output)}) {
        window->Bind(wxEVT_KEY_DOWN, &ChatPanel::OnKeyDown, this);
        window->Bind(wxEVT_CHAR, &ChatPanel::OnChar, this);
    }
    output->Bind(wxEVT_TEXT_URL, &ChatPanel::OnTextUrl, this);
    return true;
}

void ChatPanel::Send()
{
    wxString text = input->GetValue();
    text.Trim(true).Trim(false);
    if (text.empty())
        return;
    if (serverCommand)
        serverCommand->Chat(CHAT_PRIVATE, text.utf8_string(), partnerName.utf8_string());
    input->AddToHistory(text);
    input->Clear();
    input->ResetHistoryPosition();
    input->SetFocus();
    output->SetAutoScroll(true);
}

bool ChatPanel::Types(const wxKeyEvent& event)
{
    if (event.ControlDown() || event.AltDown() || event.MetaDown())
        return false;
    const int key = event.GetKeyCode();
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_BACK || TypedCharacter(event) != 0;
}

void ChatPanel::TypeKey(const wxKeyEvent& event)
{
    if (!Types(event))
        return;
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        Send();
    } else if (key == WXK_BACK) {
        long from = 0, to = 0;
        input->GetSelection(&from, &to);
        if (from == to)
            from = std::max(0L, to - 1);
        input->Remove(from, to);
    } else {
        TypeInto(input, TypedCharacter(event), event.GetModifiers());
    }
}

void ChatPanel::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool ctrl = event.ControlDown();
    const bool alt = event.AltDown();
    if (ctrl && key == WXK_TAB) {
        if (clientFrame && clientFrame->Parts().chatHandler)
            clientFrame->Parts().chatHandler->ShowNext(partnerName);
        return;
    }
    if (ctrl && (key == 'Q' || key == 'q')) {
        if (clientFrame) {
            clientFrame->FocusOnChat();
            clientFrame->Raise();
        }
        return;
    }
    if (!ctrl && !alt && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
        Send();
        return;
    }
    if (event.GetEventObject() == output && !ctrl && !alt && !IsNavigationKey(key) && !IsModifierKeyCode(key)) {
        // The key's character follows as a character event of the output,
        // which writes it into the input.
        input->SetFocus();
        replayChar = true;
    }
    event.Skip();
}

void ChatPanel::OnChar(wxKeyEvent& event)
{
    const bool fromOutput = event.GetEventObject() == output;
    if (event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()) {
        replayChar = false;
        if (fromOutput)
            input->SetFocus();
        else
            output->SetFocus();
        return;
    }
    if (fromOutput && replayChar) {
        replayChar = false;
        TypeInto(input, event.GetUnicodeKey(), event.GetModifiers());
        return;
    }
    event.Skip();
}

void ChatPanel::OnTextUrl(wxTextUrlEvent& event)
{
    const ChatLink link = ParseLink(event.GetString().utf8_string());
    ChatHandler* chat = clientFrame ? clientFrame->Parts().chatHandler : nullptr;
    if (chat && link.kind == ChatLink::USER) {
        if (TheConfig().autoShowChat || chat->IsPrivateShown(link.name))
            chat->OpenPrivate(link.name, ChatHandler::MODE_SHOW);
    } else if (chat && link.kind == ChatLink::JOIN) {
        chat->AskJoinTable(wxString::FromUTF8(link.name));
    }
    event.Skip();
}

ChatFrame::ChatFrame(wxWindow* parent, wxWindowID id, const wxString& partner, const wxPoint& pos,
                     const wxSize& size, long style)
{
    Create(parent, id, partner, pos, size, style);
}

bool ChatFrame::Create(wxWindow* parent, wxWindowID id, const wxString& partner, const wxPoint& pos,
                       const wxSize& size, long style)
{
    SetFont(controlsvc::DefaultFont());
    if (!wxFrame::Create(parent, id, partner, pos, size, style, "frame"))
        return false;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    panel = new ChatPanel(this, ChatPanel::ID_PANEL);
    sizer->Add(panel, 1, wxEXPAND | wxALL, 5);
    SetSizer(sizer);
    panel->SetPartnerName(partner);
    SetName("Chat" + partner);
    if (auto* owner = dynamic_cast<wxTopLevelWindow*>(parent))
        SetIcons(owner->GetIcons());
    panel->GetTopBox()->SetValue((style & wxFRAME_FLOAT_ON_PARENT) != 0);
    // A tick or a clear (a click, a space or Return on the box) leaves the
    // window active and the keys going on into the input.
    gtkwindows::KeepFocusOnClick(panel->GetTopBox());
    panel->GetTopBox()->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        placement::FloatOnParent(this, event.IsChecked());
        panel->GetInput()->SetFocus();
    });
    // A click on the window's margins or between its controls: the keys go
    // into the input, never to the box the toolkit would choose.
    for (wxWindow* background : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(panel)})
        background->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { panel->GetInput()->SetFocus(); });
    // The keyboard has come, or the window went: keys go where the desktop
    // sends them.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
        if (event.GetActive())
            EndKeyHandOver();
        event.Skip();
    });
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        if (!event.IsShown())
            EndKeyHandOver();
        event.Skip();
    });
    return true;
}

// While the window is shown and the desktop has not yet given it the
// keyboard, the keys go to the window that had it: typed at once after the
// window was asked for, they belong to this window's input.
class ChatFrame::KeyHandOver : public wxEventFilter {
public:
    explicit KeyHandOver(ChatFrame& window)
        : window(window), until(std::chrono::steady_clock::now() + std::chrono::milliseconds(KEYS_HANDED_OVER_MS))
    {
        wxEvtHandler::AddFilter(this);
    }
    ~KeyHandOver() override { wxEvtHandler::RemoveFilter(this); }
    KeyHandOver(const KeyHandOver&) = delete;
    KeyHandOver& operator=(const KeyHandOver&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (over)
            return Event_Skip;
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
            over = true;  // the user chose where he goes on
            return Event_Skip;
        }
        if (type != wxEVT_KEY_DOWN)
            return Event_Skip;  // (the character of a key taken here never comes)
        auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
        const auto& key = static_cast<wxKeyEvent&>(event);
        if (!target || wxGetTopLevelParent(target) == &window || !window.IsShown() ||
            std::chrono::steady_clock::now() > until || !ChatPanel::Types(key)) {
            return Event_Skip;
        }
        window.GetPanel()->TypeKey(key);
        return Event_Processed;
    }

private:
    ChatFrame& window;
    const std::chrono::steady_clock::time_point until;
    bool over = false;
};

ChatFrame::~ChatFrame() = default;

void ChatFrame::ShowWithKeyboard()
{
    panel->GetInput()->SetFocus();
    if (!IsActive())
        keysHandedOver = std::make_unique<KeyHandOver>(*this);
    AcceptKeyboardAtUsersWord(this);
    Show();
    Raise();
}

void ChatFrame::ShowWithoutKeyboard()
{
    if (IsShown())
        return;
    ChatTextCtrl* input = panel->GetInput();
    gtkwindows::FocusOnceActive(input);
    // GTK selects the whole text of the entry it gives the focus to, here
    // while the window has no keyboard, and tells wx nothing: a line left
    // unsent would show selected. It shows as the user left it to be typed
    // on: the caret after it, nothing selected, also once the keyboard comes.
    // (Until the user types on.)
    const wxString draft = input->GetValue();
    const auto caretAfterDraft = [input, draft] {
        if (input->GetValue() != draft)
            return;
        input->SetInsertionPointEnd();
        input->KeepCaretAtEnd();
    };
    // Opened by someone's line: through the door for windows that come by
    // themselves, without the keyboard, where the desktop maps it; a click
    // on it (its title bar too) gives it the keys at once.
    BringUpUnasked(this, UnaskedStacking::AsMapped, UnaskedKeyboard::NotAsItMaps);
    caretAfterDraft();
    // As the window maps, the toolkit may give the entry the focus again,
    // and GTK select its text again.
    gtkwindows::AfterNextMap(this, input, [this, caretAfterDraft] {
        caretAfterDraft();
        CallAfter(caretAfterDraft);
    });
}

void ChatFrame::PlaceAtNextShow()
{
    // The desktop window along: GTK maps a window shown before where that
    // window stood, whatever the toolkit was told meanwhile.
    gtkwindows::MoveUnmapped(this, GetPosition());
}

void ChatFrame::EndKeyHandOver()
{
    keysHandedOver.reset();
}

void ChatFrame::AddLine(int kind, const wxString& text, const wxString& header)
{
    panel->GetOutput()->QueueLine(text, controlsvc::UserKindColour(kind), header);
}

wxString ChatFrame::GetOutputText() const
{
    panel->GetOutput()->FlushLines();
    return panel->GetOutput()->GetValue();
}
