/*
 * Keeps a floating list window that is hidden and shown again rather than destroyed when the user
 * closes it. The base class holds the visible state and the remembered place, and reaches its
 * content through GetList. TricksFrame supplies a trick list as that content and stores its size
 * and position as it moves.
 */
#include "table/floatingframes.h"

#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"
#include "table/trickspanel.h"

#include <wx/sizer.h>

#include <algorithm>

FloatingListFrame::FloatingListFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxSize& size,
                                     long style)
    : wxFrame(parent, id, title, wxDefaultPosition, size, style, title)
{
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // A close that can be refused only hides the window. One that cannot be refused goes on to
        // the default handling, which destroys the frame.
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
    // Showing a visible frame again would move it back to the older remembered place.
    if (show == onScreen)
        return;
    // Hidden rather than parked off screen: a window manager may pull a
    // parked frame back into view.
    if (show) {
        // The stored place is asked for only while none is remembered; once the frame has been
        // hidden, its own last position counts.
        if (place == wxDefaultPosition && TheConfig().LoadSizeAndPosition(this))
            place = GetPosition();
        if (place == wxDefaultPosition && GetParent())
            place = FirstPosition(GetParent()->GetScreenRect(), GetSize());
        Move(place);
        Show();
    } else {
        place = GetPosition();
        Hide();
    }
    onScreen = show;
}

// A table at (100, 50) of 800 x 500 and a frame 300 wide give x = 100 + 800 - 300 + 60 = 660 and y
// = 350 + 50 = 400. A negative x becomes 0.
wxPoint FloatingListFrame::FirstPosition(const wxRect& table, const wxSize& size)
{
    return wxPoint(std::max(0, table.x + table.width - size.x + 60), static_cast<int>(table.height * 0.7 + table.y));
}

void FloatingListFrame::UpdateAppearance()
{
    SetFont(TheFonts().GetSizedFont(1, 400));
    if (BTBasePanel* list = GetList())
        list->ApplyAppearance();
}

wxIMPLEMENT_CLASS(TricksFrame, wxFrame);

const wxPoint TricksFrame::PARKED(-8000, -8000);

TricksFrame::TricksFrame(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : FloatingListFrame(parent, id, "TricksFrame", size, style)
{
    panel = new TricksPanel();
    panel->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "TricksPanel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    SetSizer(sizer);
    CentreOnParent();
    // Only the visible title is translated; the window keeps the name TricksFrame.
    SetTitle(TheLanguage().Tr("FTRICKS_TITLE"));
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent ? wxGetTopLevelParent(parent) : nullptr))
        SetIcons(top->GetIcons());
    // Reaches the list through GetList, so panel must be set by now.
    UpdateAppearance();
    // Bound last, so that a move handled during the set-up above is not saved as the user's
    // choice.
    Bind(wxEVT_MOVE, &TricksFrame::OnMove, this);
}

void TricksFrame::OnMove(wxMoveEvent& event)
{
    if (GetPosition() != PARKED)
        TheConfig().SaveWindowSizeAndPosition(this);
    event.Skip();
}

BTBasePanel* TricksFrame::GetList() const
{
    return panel;
}
