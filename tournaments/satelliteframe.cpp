#include "tournaments/satelliteframe.h"

#include "app/config.h"
#include "app/err.h"
#include "app/gtkkeyboard.h"
#include "controls/backgroundclicks.h"

#include <wx/accel.h>
#include <wx/checkbox.h>

SatelliteFrame::SatelliteFrame()
{
    Bind(wxEVT_SHOW, &SatelliteFrame::OnSatelliteShown, this);
}

bool SatelliteFrame::Show(bool show)
{
    wantShown = show;
    if (show) {
        shownOnce = true;
        KeepKeyboardOnBackgroundClicks(this);
    }
    return wxFrame::Show(show);
}

void SatelliteFrame::OnSatelliteShown(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown() || wantShown)
        return;
    // The toolkit marks the window shown when a map asked for before the
    // last Hide arrives; the display has it hidden, so the flag is put right.
    CallAfter([this] {
        if (!wantShown && IsShown())
            wxFrame::Show(false);
    });
}

void SatelliteFrame::OnTopChanged(bool) {}

void SatelliteFrame::OnClosingForGood() {}

void SatelliteFrame::TakeParentIcons()
{
    if (auto* owner = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(GetParent())))
        SetIcons(owner->GetIcons());
}

void SatelliteFrame::SetTopCheckBox(wxCheckBox* box, TopPlace place)
{
    topCheck = box;
    topPlace = place;
    // Ticked by a click, the box leaves the keyboard in the control that
    // had it.
    gtkwindows::KeepFocusOnClick(box);
}

void SatelliteFrame::PlaceTopCheckBox()
{
    if (!topCheck || topPlace != TopPlace::CORNER)
        return;
    topCheck->Move(GetSize().GetWidth() - topCheck->GetSize().GetWidth() - 20, 10);
    topCheck->Refresh(false);
}

void SatelliteFrame::SetCloseKey(int key, int closeId)
{
    wxAcceleratorEntry keys[1];
    keys[0].Set(wxACCEL_NORMAL, key, closeId);
    SetAcceleratorTable(wxAcceleratorTable(1, keys));
    // The key arrives as a menu command of the accelerator, the hidden
    // button as a click.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(false); }, closeId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(false); }, closeId);
}

void SatelliteFrame::FloatOnMainWindow(bool on)
{
    if (SatelliteHost* host = GetSatelliteHost())
        host->FloatOnParent(this, on);
}

bool SatelliteFrame::RestoreGeometry()
{
    placeStored = TheConfig().LoadSizeAndPosition(this, GetName());
    return placeStored;
}

void SatelliteFrame::SaveGeometry()
{
    if (IsShown())
        TheConfig().SaveWindowSizeAndPosition(this);
}

void SatelliteFrame::BindSatelliteEvents()
{
    Bind(wxEVT_MOVE, &SatelliteFrame::OnSatelliteMove, this);
    Bind(wxEVT_SIZE, &SatelliteFrame::OnSatelliteSize, this);
    Bind(wxEVT_CLOSE_WINDOW, &SatelliteFrame::OnSatelliteClose, this);
    if (topCheck)
        Bind(wxEVT_CHECKBOX, &SatelliteFrame::OnSatelliteTop, this, topCheck->GetId());
}

wxString SatelliteFrame::Place(const char* handler) const
{
    return GetClassInfo()->GetClassName() + wxString("::") + handler;
}

void SatelliteFrame::OnSatelliteMove(wxMoveEvent& event)
{
    Err::Guard(Place("OnMove( wxMoveEvent& event )"), [&] { SaveGeometry(); });
    event.Skip();
}

void SatelliteFrame::OnSatelliteSize(wxSizeEvent& event)
{
    Err::Guard(Place("OnSize( wxSizeEvent& event )"), [&] {
        SaveGeometry();
        PlaceTopCheckBox();
    });
    event.Skip();
}

void SatelliteFrame::OnSatelliteClose(wxCloseEvent& event)
{
    Err::Guard(Place("OnCloseWindow( wxCloseEvent& )"), [&] {
        SaveGeometry();
        SatelliteHost* host = GetSatelliteHost();
        if (event.CanVeto()) {
            // The window lives on; while the main window is minimised it
            // stays in view.
            event.Veto();
            if (!host || !host->IsMainWindowMinimised())
                Hide();
            return;
        }
        if (host)
            host->FloatOnParent(this, false);
        OnClosingForGood();
        Destroy();
    });
}

void SatelliteFrame::OnSatelliteTop(wxCommandEvent&)
{
    if (!topCheck)
        return;
    const bool on = topCheck->GetValue();
    OnTopChanged(on);
    FloatOnMainWindow(on);
}

void SatelliteFrame::OnSatelliteDestroy(wxWindowDestroyEvent& event)
{
    // Only the window's own destroy event (its children's come up here too).
    if (event.GetEventObject() == this)
        SetWindowStyleFlag(GetWindowStyleFlag() & ~wxFRAME_FLOAT_ON_PARENT);
    event.Skip();
}
