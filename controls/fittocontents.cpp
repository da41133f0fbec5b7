#include "controls/fittocontents.h"

#include <wx/sizer.h>
#include <wx/toplevel.h>

void FitToContents(wxTopLevelWindow* window)
{
    if (!window || !window->GetSizer())
        return;
    // A least size set before would bound the fitting; the sizer sets the
    // new one and asks the toolkit to fit again once the window is framed.
    window->SetMinSize(wxDefaultSize);
    window->GetSizer()->SetSizeHints(window);
    window->Layout();
}

bool LayOutNoSmallerThanContents(wxWindow* window)
{
    wxSizer* sizer = window ? window->GetSizer() : nullptr;
    if (!sizer)
        return false;
    wxSize size = window->GetClientSize();
    size.IncTo(sizer->GetMinSize());
    sizer->SetDimension(wxPoint(0, 0), size);
    return true;
}
