#pragma once
// Answering modal dialogs in GUI tests.
//
// ModalScript lets a dialog really run its modal loop and then performs a
// scripted action inside it (typing, pressing a button), so the dialog's own
// handlers end the run and ShowModal returns what the dialog returns. Each
// modal dialog shown while the script exists takes the next action; an
// unexpected dialog fails the test and is cancelled.
//
// No run outlives the script's bound (a minute unless told): one still
// running then fails the test and is ended, the innermost run first. A run
// ended from inside another run within it (its OK pressed while a box runs
// over it) would never return, as the toolkit has it: the test fails as
// the inner run ends, and the outer one ends too.
//
// For code that only needs a message box answered, the wx/testing.h form
// works too:
//     wxTEST_DIALOG(answer = MessageDialog::Show(...), wxExpectModal<MessageDialog>(wxYES));
// which also checks that the button answered with is shown.
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    explicit ModalScript(std::chrono::milliseconds bound = std::chrono::minutes(1)) : bound(bound) { Register(); }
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
        runs.push_back(std::make_unique<Run>(*this, dialog));
        runs.back()->StartOnce(static_cast<int>(bound.count()));
        dialog->CallAfter([dialog, action]() {
            action(dialog);
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the scripted action did not end the modal run";
                dialog->EndModal(wxID_ABORT);
            }
        });
        return wxID_NONE;  // run the real modal loop
    }
    void Exit(wxDialog* dialog) override
    {
        const auto found = std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run->dialog == dialog; });
        if (found == runs.end())
            return;
        runs.erase(found);
        // The run it stood in was ended meanwhile: the toolkit's loop of that
        // run would go on.
        if (!runs.empty() && !runs.back()->dialog->IsModal()) {
            ADD_FAILURE() << "the modal run of \"" << runs.back()->dialog->GetTitle()
                          << "\" was ended from inside the run of \"" << dialog->GetTitle() << "\"";
            EndInnermost();
        }
    }

private:
    // One modal run of the script's, and its bound.
    struct Run : wxTimer {
        Run(ModalScript& script, wxDialog* dialog) : script(script), dialog(dialog) {}
        void Notify() override { script.OutlivesBound(dialog); }
        ModalScript& script;
        wxDialog* dialog;
        bool told = false;
    };

    void OutlivesBound(wxDialog* dialog)
    {
        const auto found = std::find_if(runs.begin(), runs.end(), [&](const auto& run) { return run->dialog == dialog; });
        if (found == runs.end())
            return;
        if (!(*found)->told)
            ADD_FAILURE() << "the modal run of \"" << dialog->GetTitle() << "\" outlived its bound of "
                          << bound.count() << " ms";
        (*found)->told = true;
        // Only the innermost run can end now; the next one once it has.
        EndInnermost();
        (*found)->StartOnce(100);
    }
    void EndInnermost()
    {
        wxDialog* innermost = runs.back()->dialog;
        if (innermost->IsModal())
            innermost->EndModal(wxID_ABORT);
        else if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->ScheduleExit(wxID_ABORT);
    }

    std::chrono::milliseconds bound;
    std::deque<Action> actions;
    // The runs going on, the innermost last.
    std::vector<std::unique_ptr<Run>> runs;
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
