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

void LayOutOnlyWhenWhole(wxTopLevelWindow* window)
{
    if (!window)
        return;
    window->Bind(wxEVT_SIZE, [window](wxSizeEvent& event) {
        wxSizer* sizer = window->GetSizer();
        const wxSize client = window->GetClientSize();
        const wxSize contents = sizer ? sizer->GetMinSize() : wxSize();
        // Consumed: the default handler would lay the window out.
        if (!sizer || (client.x >= contents.x && client.y >= contents.y))
            event.Skip();
    });
}
