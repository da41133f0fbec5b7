#include "table/floatingframes.h"

#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "table/trickspanel.h"

#include <wx/sizer.h>

FloatingListFrame::FloatingListFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size,
                                     long style)
    : wxFrame(parent, id, title, wxDefaultPosition, size, style, title)
{
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) {
            // Closing turns the trick review off and gives the keyboard back
            // to the chat.
            ShowFloating(false);
            const BTBasePanel* list = GetList();
            if (TableController* controller = list ? list->GetController() : nullptr) {
                controller->GetHost().EnableReviewTricks(false);
                controller->GetHost().FocusOnChat();
            }
            event.Veto();
        } else {
            event.Skip();
        }
    });
}

void FloatingListFrame::ShowFloating(bool show)
{
    if (show == onScreen)
        return;
    // Hidden rather than parked off screen: a window manager may pull a
    // parked frame back into view.
    if (show) {
        if (place == wxDefaultPosition && GetParent())
            place = GetParent()->GetScreenPosition() + wxPoint(40, 40);
        Move(place);
        Show();
    } else {
        place = GetPosition();
        Hide();
    }
    onScreen = show;
}

void FloatingListFrame::UpdateAppearance()
{
    if (BTBasePanel* list = GetList())
        list->ApplyAppearance();
}

TricksFrame::TricksFrame(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : FloatingListFrame(parent, id, "TricksFrame", size, style)
{
    panel = new TricksPanel();
    panel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "TricksPanel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    SetSizer(sizer);
}

BTBasePanel* TricksFrame::GetList() const
{
    return panel;
}
