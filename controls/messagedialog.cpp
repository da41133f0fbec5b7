#include "controls/messagedialog.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/gtkkeyboard.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/messagebuttons.h"
#include "controls/placement.h"
#include "controls/typedkeys.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedkeys.h"
#include "controls/unaskedscope.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "app/showntext.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/utils.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A modifier alone (Shift, Control, Alt and the like), which types nothing.
bool ModifierAlone(const wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
    case WXK_WINDOWS_MENU:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
        return true;
    default:
        return false;
    }
}

// The one waiting call at each box's next map.
const int sightRequester = 0;

}  // namespace

wxSizer* MessageButtons::Create(wxWindow* parent)
{
    ok = new wxButton(parent, MessageDialog::ID_OK, "OK");
    yes = new wxButton(parent, MessageDialog::ID_YES, "Yes");
    no = new wxButton(parent, MessageDialog::ID_NO, "No");
    cancel = new wxButton(parent, MessageDialog::ID_CANCEL, "Cancel");
    ok->SetLabel(controlsvc::Text("BUTTON_OK"));
    yes->SetLabel(controlsvc::Text("BUTTON_YES"));
    no->SetLabel(controlsvc::Text("BUTTON_NO"));
    cancel->SetLabel(controlsvc::Text("BUTTON_CANCEL"));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer(1);
    for (wxButton* button : {ok, yes, no, cancel})
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return row;
}

void MessageButtons::Apply(int buttons, int defaultButtons) const
{
    for (wxButton* button : {ok, yes, no, cancel}) button->Hide();
    auto makeDefault = [](wxButton* button) {
        button->SetDefault();
        button->SetFocus();
    };
    if (buttons & wxOK) {
        ok->Show();
        if (defaultButtons & wxOK) makeDefault(ok);
    } else if (buttons & (wxYES | wxNO)) {
        yes->Show();
        no->Show();
        if (defaultButtons & wxYES) makeDefault(yes);
        if (defaultButtons & wxNO) makeDefault(no);
    }
    if (buttons & wxCANCEL) {
        cancel->Show();
        if (defaultButtons & wxCANCEL) makeDefault(cancel);
    }
}

wxButton* MessageButtons::ForFlag(int flag) const
{
    switch (flag) {
        case wxOK: return ok;
        case wxYES: return yes;
        case wxNO: return no;
        case wxCANCEL: return cancel;
        default: return nullptr;
    }
}

int MessageHeightForLabel(wxWindow* window, LabelCtrl* label)
{
    const wxSize labelSize = label->GetSize();
    const int newLabelHeight = label->GetTextExtentForWidth(labelSize.x).y;
    return FitMessageHeight(window, window->GetClientSize().y + newLabelHeight - labelSize.y);
}

void ShowMessageText(wxTopLevelWindow* window, LabelCtrl* label, const MessageButtons& row, const wxString& text,
                     const wxString& caption, int buttons, int defaultButtons)
{
    // Many messages carry a text of the server: a whole message's length of
    // it (a title's of the caption) is shown, so that no length of it
    // stalls the layout.
    window->SetTitle(ShownTitle(caption));
    label->SetLabel(ShownMessage(text));
    label->wrap = true;
    label->Refresh();
    row.Apply(buttons, defaultButtons);
}

int MessageResultForId(int id, int current)
{
    switch (id) {
        case MessageDialog::ID_OK: return wxOK;
        case MessageDialog::ID_CANCEL: return wxCANCEL;
        case MessageDialog::ID_YES: return wxYES;
        case MessageDialog::ID_NO: return wxNO;
        default: return current;
    }
}

int FitMessageHeight(wxWindow* window, int wanted)
{
    const int display = wxDisplay(window).GetClientArea().height;
    const int frame = window->GetSize().y - window->GetClientSize().y;
    if (display > 0 && wanted + frame > display) return std::max(display - frame, 1);
    return wanted;
}

int MessageLineLength(const wxString& text)
{
    if (text.Find('\n') == wxNOT_FOUND) return static_cast<int>(text.length());
    int longest = 0;
    int current = 0;
    for (wxUniChar c : text) {
        ++current;
        if (c == '\n') {
            if (current > longest) longest = current;
            current = 0;
        }
    }
    return longest;  // the part after the last newline is not measured
}

int MessageClientWidth(const wxString& text, int charWidth)
{
    return MessageLineLength(text) * charWidth <= 350 ? 350 : 640;
}

wxBEGIN_EVENT_TABLE(MessageDialog, wxDialog)
    EVT_BUTTON(MessageDialog::ID_OK, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_YES, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_NO, MessageDialog::OnButton)
    EVT_BUTTON(MessageDialog::ID_CANCEL, MessageDialog::OnButton)
    EVT_CLOSE(MessageDialog::OnClose)
    EVT_CHAR_HOOK(MessageDialog::OnCharHook)
    EVT_TIMER(wxID_ANY, MessageDialog::OnSightTimer)
wxEND_EVENT_TABLE()

int MessageDialog::Show(const wxString& text, const wxString& caption, wxWindow* parent, int buttons,
                        int defaultButtons)
{
    MessageDialog dialog(text, caption, parent, nullptr, buttons, defaultButtons);
    const int answer = dialog.ShowModal();
    dialog.FinishUnasked();
    return answer;
}

void MessageDialog::ShowWithCallback(const wxString& text, const wxString& caption, wxWindow* parent,
                                     const std::function<void(int)>& callback)
{
    const int answer = Show(text, caption, parent, wxOK, wxOK | wxYES);
    if (callback) callback(answer);
}

MessageDialog::MessageDialog(const wxString& text, const wxString& caption, wxWindow* parent,
                             std::function<void(int)> resultCallback, int buttons, int defaultButtons)
    : callback(std::move(resultCallback)), unasked(UnaskedScope::Active()), sightTimer(this)
{
    if (unasked)
        unaskedboxes::WatchTyping();

    SetFont(controlsvc::DefaultFont(400));
    // A caption without close box or system menu. No "simple border": on
    // GTK that style takes every decoration away, the title bar included.
    wxDialog::Create(parent, ID_DIALOG, "Message", wxDefaultPosition, DipSize(640, 150), wxCAPTION, "dialog");

    auto* main = new wxBoxSizer(wxVERTICAL);
    label = new LabelCtrl(this, ID_LABEL, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          LabelCtrl::WRAP, "label");
    main->Add(label, 1, wxEXPAND | wxALL, 10);
    main->Add(buttonRow.Create(this), 0, wxEXPAND | wxALL, 5);
    SetSizer(main);
    Layout();

    SetMessage(text, caption, buttons, defaultButtons);
}

MessageDialog::~MessageDialog()
{
    unaskedboxes::Closed(this);
}

bool MessageDialog::Show(bool show)
{
    if (show && unasked && !sight && !IsShown()) {
        PrepareUnaskedShow();
        // The desktop is told not to give it the keyboard as it maps it.
        ShowWithoutActivating();
        AfterUnaskedShow();
        return true;
    }
    return wxDialog::Show(show);
}

int MessageDialog::ShowModal()
{
    if (!unasked)
        return wxDialog::ShowModal();
    WX_HOOK_MODAL_DIALOG();
    if (wxWindow* captured = wxWindow::GetCapture())
        captured->ReleaseMouse();
    const wxBusyCursorSuspender busy;
    modalRunning = true;
    Show(true);
    // A click in another window of the program raises that window at the
    // desktop's word: the boxes come back above it.
    gtkwindows::HoldInput(this, true, [] { unaskedboxes::ClickedElsewhere(WindowPressedNow()); });
    if (modalRunning) {
        wxGUIEventLoop loop;
        modalLoop = &loop;
        loop.Run();
        modalLoop = nullptr;
    }
    gtkwindows::HoldInput(this, false);
    return GetReturnCode();
}

void MessageDialog::EndModal(int code)
{
    if (!unasked) {
        wxDialog::EndModal(code);
        return;
    }
    if (!modalRunning)
        return;
    SetReturnCode(code);
    modalRunning = false;
    if (modalLoop)
        modalLoop->ScheduleExit(code);
    Hide();
}

bool MessageDialog::IsModal() const
{
    return unasked ? modalRunning : wxDialog::IsModal();
}

void MessageDialog::Raise()
{
    // Presenting it would make it the active window on a desktop that then
    // marks it so while the keyboard stays where the user types (i3).
    if (sight && !finished && !unaskedboxes::Turned(this)) {
        gtkwindows::Raise(this);
        return;
    }
    wxDialog::Raise();
}

void MessageDialog::PrepareUnaskedShow()
{
    unaskedboxes::Opened(this);
    wxWindow* home = unaskedboxes::Home();
    programHadKeyboard = unaskedboxes::ProgramHasKeyboard();
    sight = std::make_unique<UnaskedKeys::Sight>();
    // Until it has been in sight a second the desktop gives it no keyboard:
    // it may show under the pointer where the user left it.
    gtkwindows::AcceptKeyboard(this, false);
    // Owned by the main window (whatever window had the keyboard as it
    // opened), it stands above the program's windows while it holds the
    // program (controls/unaskedboxes.h) and goes with the main window.
    if (wxWindow* owner = MainOwner(GetParent()); owner && owner != this)
        gtkwindows::SetTransientFor(this, owner);
    const wxRect area = wxDisplay(this).GetClientArea();
    wxRect placed = GetRect();
    // Clear of the control the user types in where the screen has the room.
    if (home && home->IsShownOnScreen()) {
        const wxRect clear = ClearOf(placed, home->GetScreenRect(), area);
        if (clear.height >= placed.height)
            placed = clear;
    }
    // Clear of the other boxes standing: each one's title in sight.
    placed.SetPosition(CascadedFrom(placed, area));
    if (placed.GetPosition() != GetPosition())
        Move(placed.GetPosition());
}

wxWindow* MessageDialog::MainOwner(wxWindow* parent)
{
    // The application's top window where shown, else the parent's own.
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (main && main->IsShown())
        return main;
    return parent ? wxGetTopLevelParent(parent) : nullptr;
}

wxPoint MessageDialog::CascadedFrom(const wxRect& rect, const wxRect& area) const
{
    const int step = FromDIP(32);
    wxPoint at = rect.GetPosition();
    const auto coveredAt = [&](const wxPoint& p) {
        for (MessageDialog* other : unaskedboxes::OpenBoxes()) {
            if (other == this || !other->IsShown())
                continue;
            const wxPoint o = other->GetPosition();
            if (std::abs(o.x - p.x) < step && std::abs(o.y - p.y) < step)
                return true;
        }
        return false;
    };
    for (int tries = 0; tries < 16 && coveredAt(at); ++tries) {
        at += wxPoint(step, step);
        // Back to the area's corner where the next step would leave it.
        if (at.x + rect.width > area.GetRight() + 1)
            at.x = area.x;
        if (at.y + rect.height > area.GetBottom() + 1)
            at.y = area.y;
    }
    return at;
}

void MessageDialog::AfterUnaskedShow()
{
    auto* answer = dynamic_cast<wxButton*>(GetDefaultItem());
    for (int flag : {wxOK, wxYES, wxNO, wxCANCEL}) {
        wxButton* button = GetButton(flag);
        if (!answer && button && button->IsShown())
            answer = button;
    }
    const wxRect at = answer ? answer->GetRect() : wxRect();
    wxLogVerbose("A message box came by itself (its default button at %d,%d in its area); "
                 "it waits until the user turns to it.",
                 at.x + at.width / 2, at.y + at.height / 2);
    // Another program has the keyboard: the desktop marks the box for the
    // user, who comes to it when he likes.
    if (!programHadKeyboard)
        gtkwindows::SetUrgent(this, true);
    wxWeakRef<MessageDialog> weak(this);
    if (!gtkwindows::AfterNextMap(this, &sightRequester, [weak] {
            if (weak)
                weak->InSight();
        }))
        InSight();
}

void MessageDialog::InSight()
{
    if (!sight || finished)
        return;
    sight->InSight(gtkwindows::DisplayTimeNow(this));
    wxLogVerbose("The message box that came by itself is in sight.");
    AwaitSight();
}

void MessageDialog::AwaitSight()
{
    if (!sight || finished || unaskedboxes::Turned(this))
        return;
    const std::int32_t left = sight->MsUntilLongInSight(gtkwindows::DisplayTimeNow(this));
    if (left > 0) {
        sightTimer.StartOnce(left);
        return;
    }
    if (left < 0)
        return;
    wxLogVerbose("The message box that came by itself has been in sight a second.");
    // From now on the desktop may give it the keyboard (the user's window
    // switch can bring it); whether that is a turn is his action's to say.
    gtkwindows::AcceptKeyboard(this, true);
    wxLogVerbose("The message box that came by itself waits for the user to turn to it.");
}

void MessageDialog::OnSightTimer(wxTimerEvent&)
{
    AwaitSight();
}

bool MessageDialog::TakesKeys() const
{
    if (!unasked)
        return true;
    return sight && !finished && unaskedboxes::Turned(this);
}

void MessageDialog::UserTurnedTo(const char* how, unsigned int time)
{
    if (!sight || finished || turnTold)
        return;
    turnTold = true;
    unaskedboxes::TurnTo(this);
    sightTimer.Stop();
    gtkwindows::SetUrgent(this, false);
    gtkwindows::AcceptKeyboard(this, true);
    gtkwindows::TakeKeyboard(this, time);
    wxLogVerbose("The user turned to the message box that came by itself (%s).", how);
    wxLogVerbose("The message box that came by itself takes keys now.");
}

void MessageDialog::OnCharHook(wxKeyEvent& event)
{
    if (!sight || finished) {
        event.Skip();
        return;
    }
    // Where the key was typed: a modal box holds the toolkit's grab, so the
    // keys typed in any window of the program reach it.
    wxTopLevelWindow* typedIn = TopLevelTypedIn();
    const bool inBox = !typedIn || typedIn == this;
    const auto verdict = unaskedboxes::KeyFor(this, ModifierAlone(event), inBox);
    if (verdict == unaskedboxes::KeyVerdict::Box) {
        event.Skip();
        return;
    }
    // A key typed in another window goes to its control as typed there; in
    // another box that came by itself, that box's own rule judges it.
    if (!inBox) {
        PassKeyOn(ControlTakingKeysOf(typedIn), event);
        return;
    }
    // Typed in a box the user has not turned to: the key goes to where he
    // types (his window gone: the main window's message entry) and, unless
    // it is a modifier alone, the keyboard with it.
    PassKeyOn(unaskedboxes::KeysGoTo(), event);
    if (verdict == unaskedboxes::KeyVerdict::PassOnAndHandBack) {
        wxLogVerbose("A key typed in the message box that came by itself goes where the user types.");
        unaskedboxes::HandBack();
    }
}

void MessageDialog::FinishUnasked()
{
    if (!sight || finished)
        return;
    finished = true;
    sightTimer.Stop();
    const bool hadKeyboard = unaskedboxes::Turned(this) || IsActive();
    unaskedboxes::Closed(this);
    // Whichever way it was answered, the keys go where the user last
    // clicked into or typed outside the boxes.
    if (hadKeyboard)
        unaskedboxes::HandBack();
}

wxButton* MessageDialog::GetButton(int flag) const
{
    return buttonRow.ForFlag(flag);
}

void MessageDialog::SetMessage(const wxString& text, const wxString& caption, int buttons,
                               int defaultButtons)
{
    const int charWidth = GetFont().IsOk() ? GetFont().GetPixelSize().x : 0;
    const wxSize client = GetClientSize();
    SetClientSize(MessageClientWidth(text, charWidth), client.y);

    result = wxCANCEL;
    ShowMessageText(this, label, buttonRow, text, caption, buttons, defaultButtons);

    // The label keeps the height of the wrapped text at its new width; the
    // window grows or shrinks by the difference.
    Layout();
    SetClientSize(GetClientSize().x, MessageHeightForLabel(this, label));
    Layout();
    CentreOnOwnerBelowMenus(this);
}

void MessageDialog::OnButton(wxCommandEvent& event)
{
    result = MessageResultForId(event.GetId(), result);
    Err::Guard("MessageDialog::OnButton(wxCommandEvent&)", [&] {
        if (callback) callback(result);
    });
    if (IsModal()) {
        EndModal(result);
    } else {
        Close();
    }
}

void MessageDialog::OnClose(wxCloseEvent&)
{
    if (IsModal()) {
        EndModal(result);
    } else {
        Destroy();
        FinishUnasked();
    }
}

void MessageDialog::CloseUnanswered()
{
    if (!unasked || finished || IsBeingDeleted())
        return;
    if (IsModal()) {
        EndModal(wxCANCEL);
        return;
    }
    // (A modal box whose run has ended is hidden, and goes with its run.)
    if (!IsShown())
        return;
    // Gone at once, its callback never called; the keyboard goes back where
    // the user typed when the box had it.
    Destroy();
    FinishUnasked();
}
