#include "app/modaldialogs.h"

#include "app/gtkdialogs.h"
#include "app/gtkloop.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class ModalRuns : public wxModalDialogHook {
public:
    // The runs standing, the innermost last (a dialog destroyed meanwhile
    // is null: one whose run a hook before ours answered at once).
    std::vector<wxWeakRef<wxDialog>> standing;
    // The run that was ended and whose return is awaited.
    wxDialog* ending = nullptr;
    // What is called once none stands.
    std::vector<std::function<void()>> after;
    bool following = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog)
            standing.push_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto at = std::find_if(standing.rbegin(), standing.rend(),
                                     [dialog](const wxWeakRef<wxDialog>& run) { return run.get() == dialog; });
        if (at != standing.rend())
            standing.erase(std::next(at).base());
        if (dialog == ending) {
            ending = nullptr;
            // Its ShowModal returns now and the code that ran it goes on;
            // the next run is ended once the loop dispatches again.
            gtkwindows::AtNextDispatch(&EndNext);
        }
    }

public:
    static void EndNext();
};

ModalRuns& Runs()
{
    static ModalRuns runs;
    return runs;
}

void ModalRuns::EndNext()
{
    ModalRuns& runs = Runs();
    if (runs.ending)
        return;
    while (!runs.standing.empty()) {
        wxDialog* top = runs.standing.back().get();
        if (!top) {
            runs.standing.pop_back();
            continue;
        }
        if (top->IsModal()) {
            wxLogVerbose("The modal run of \"%s\" is ended with Cancel.", top->GetTitle());
            runs.ending = top;
            top->EndModal(wxID_CANCEL);
            return;
        }
        if (gtkwindows::CancelToolkitRun(top)) {
            wxLogVerbose("The toolkit's dialog \"%s\" is answered with Cancel.", top->GetTitle());
            runs.ending = top;
            return;
        }
        // Entered and never left, yet not running (an answer given before
        // its loop began): nothing to end.
        runs.standing.pop_back();
    }
    std::vector<std::function<void()>> after = std::move(runs.after);
    runs.after.clear();
    for (const std::function<void()>& call : after)
        if (call)
            call();
}

}  // namespace

namespace modalruns {

void Follow()
{
    ModalRuns& runs = Runs();
    if (runs.following)
        return;
    runs.following = true;
    runs.Register();
}

std::size_t Standing()
{
    return Runs().standing.size();
}

wxDialog* Innermost()
{
    for (auto run = Runs().standing.rbegin(); run != Runs().standing.rend(); ++run)
        if (wxDialog* dialog = run->get())
            return dialog;
    return nullptr;
}

void EndAllThen(std::function<void()> then)
{
    ModalRuns& runs = Runs();
    runs.after.push_back(std::move(then));
    ModalRuns::EndNext();
}

}  // namespace modalruns
