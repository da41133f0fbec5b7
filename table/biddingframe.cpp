/*
 * Wraps one auction list in a top-level window and looks after where that window stands. Showing
 * picks a place and hiding records it, while moves made when the frame is visible also go to the
 * configuration. The close box does not act on the window itself: the request goes through the
 * list's controller to the table's host, so it has an effect once a controller is set.
 */
#include "table/biddingframe.h"

#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "table/biddingpanel.h"
#include "table/tablecontroller.h"
#include "table/tablehost.h"

#include <wx/sizer.h>

#include <algorithm>

wxIMPLEMENT_CLASS(BiddingFrame, wxFrame);

BiddingFrame::BiddingFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, "frame")
{
    // Made in two steps, constructor then Create. As a child window the list is destroyed by
    // wxWidgets together with the frame, so it must not be deleted here.
    list = new BiddingPanel();
    list->Create(this, ID_LIST, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "BTBasePanel");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list, 1, wxEXPAND);
    SetSizer(sizer);
    CentreOnParent();
    SetTitle(wxString::FromUTF8(TheLanguage().Get("FBIDDING_TITLE")));
    SetName("BiddingFrame");
    if (parent && wxGetTopLevelParent(parent))
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent)))
            SetIcons(top->GetIcons());
    UpdateAppearance();
    Bind(wxEVT_MOVE, &BiddingFrame::OnMove, this);
    Bind(wxEVT_CLOSE_WINDOW, &BiddingFrame::OnClose, this);
}

void BiddingFrame::UpdateAppearance()
{
    SetFont(TheFonts().GetSizedFont(1, 400));
    list->ApplyAppearance();
}

wxPoint BiddingFrame::FirstPosition(const wxRect& table)
{
    // A table at x 40, y 100 with height 505 gives (0, 453): 40 - 60 is held at 0, and 353.5 is
    // truncated to 353.
    return wxPoint(std::max(table.x - 60, 0), table.y + static_cast<int>(0.7 * table.height));
}

void BiddingFrame::ShowAuction(bool show)
{
    if (!show) {
        if (IsShown()) {
            // Read before hiding, to keep the place the user dragged the frame to. A frame that is
            // already hidden leaves the saved place alone.
            saved = GetPosition();
            Hide();
        }
        return;
    }
    if (IsShown())
        return;
    // The stored geometry is asked for once per frame, since the flag is cleared whether or not
    // loading succeeds. With neither stored geometry nor a parent, the frame stays where the
    // constructor put it.
    if (firstShow) {
        firstShow = false;
        if (!TheConfig().LoadSizeAndPosition(this)) {
            wxWindow* table = GetParent();
            if (table)
                Move(FirstPosition(wxRect(table->GetScreenPosition(), table->GetSize())));
        }
    } else if (saved != wxDefaultPosition) {
        Move(saved);
    }
    Show();
    saved = GetPosition();
    list->Relayout();
}

void BiddingFrame::OnMove(wxMoveEvent& event)
{
    // A move event handled while the frame is hidden does not overwrite the stored geometry.
    if (IsShown())
        TheConfig().SaveWindowSizeAndPosition(this);
    event.Skip();
}

void BiddingFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed must really destroy the window.
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    // The veto tells the sender that the window lives on. Nothing here hides it; that is left to
    // the host.
    event.Veto();
    if (TableController* controller = list->GetController()) {
        controller->GetHost().SetReviewBidding(false);
        controller->GetHost().FocusOnChat();
    }
}
