#pragma once
// Answering modal dialogs in GUI tests.
//
// ModalScript lets a dialog really run its modal loop and then performs a
// scripted action inside it (typing, pressing a button), so the dialog's own
// handlers end the run and ShowModal returns what the dialog returns. Each
// modal dialog shown while the script exists takes the next action; an
// unexpected dialog fails the test and is cancelled.
//
// For code that only needs a message box answered, the wx/testing.h form
// works too:
//     wxTEST_DIALOG(answer = MessageDialog::Show(...), wxExpectModal<MessageDialog>(wxYES));
// which also checks that the button answered with is shown.
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include <deque>
#include <functional>

// Presses the button with this id inside `window` as a click would: only a
// shown, enabled button can be pressed. Returns whether it was pressed.
inline bool ClickButton(wxWindow* window, int id)
{
    auto* button = wxDynamicCast(window->FindWindow(id), wxButton);
    if (!button || !button->IsShown() || !button->IsEnabled()) return false;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    return true;
}

// Sends the Escape key to a window the way the toolkit's key handling does.
inline void PressEscape(wxWindow* window)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(key);
}

class ModalScript : public wxModalDialogHook {
public:
    using Action = std::function<void(wxDialog*)>;

    ModalScript() { Register(); }
    ~ModalScript() override
    {
        Unregister();
        EXPECT_TRUE(actions.empty()) << actions.size() << " expected dialog(s) not shown";
    }

    void Expect(Action action) { actions.push_back(std::move(action)); }
    int Shown() const { return shown; }

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        if (actions.empty()) {
            ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
            return wxID_CANCEL;
        }
        Action action = std::move(actions.front());
        actions.pop_front();
        dialog->CallAfter([dialog, action]() {
            action(dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the scripted action did not end the modal run";
                dialog->EndModal(wxID_ABORT);
            }
        });
        return wxID_NONE;  // run the real modal loop
    }
    void Exit(wxDialog*) override {}

private:
    std::deque<Action> actions;
    int shown = 0;
};

// wxTEST_DIALOG expectation for the program's message box: answers with a
// button flag (wxOK, wxYES, wxNO, wxCANCEL) after checking that the button
// is shown and, when given, that the text contains `textPart`.
template <>
class wxExpectModal<MessageDialog> : public wxExpectModalBase<MessageDialog> {
public:
    explicit wxExpectModal(int flag, const wxString& textPart = wxString()) : flag(flag), textPart(textPart) {}

protected:
    int OnInvoked(MessageDialog* dialog) const override
    {
        wxButton* button = dialog->GetButton(flag);
        EXPECT_TRUE(button && button->IsShown()) << "no shown button for flag " << flag;
        if (!textPart.empty()) {
            const wxString text = dialog->GetLabelCtrl()->GetLabel();
            EXPECT_NE(wxNOT_FOUND, text.Find(textPart)) << "message \"" << text << "\"";
        }
        return flag;
    }

private:
    int flag;
    wxString textPart;
};
