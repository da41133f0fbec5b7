#include "controls/unaskedscope.h"

#include "controls/unaskeddialog.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <vector>

namespace {

// The scopes and suspensions that live, innermost last; a scope with the
// number of dialogs the user worked in modally as it began.
struct Entry {
    bool unasked;
    int askedRuns;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

// The modal runs of dialogs the user works in: every modal dialog's run
// but that of a box that came by itself.
int AskedModalRuns()
{
    int runs = 0;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (!dialog || !dialog->IsModal())
            continue;
        if (auto* box = dynamic_cast<UnaskedDialog*>(dialog); box && box->CameUnasked())
            continue;
        ++runs;
    }
    return runs;
}

}  // namespace

UnaskedScope::UnaskedScope()
{
    Entries().push_back({true, AskedModalRuns()});
}

UnaskedScope::~UnaskedScope()
{
    Entries().pop_back();
}

bool UnaskedScope::Active()
{
    const std::vector<Entry>& entries = Entries();
    if (entries.empty() || !entries.back().unasked)
        return false;
    // A dialog the user works in modally, begun inside the scope: what is
    // made in it answers him.
    return AskedModalRuns() <= entries.back().askedRuns;
}

UnaskedScope::Suspension::Suspension()
{
    Entries().push_back({false, 0});
}

UnaskedScope::Suspension::~Suspension()
{
    Entries().pop_back();
}
