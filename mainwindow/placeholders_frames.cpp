/*
 * Gives secondary frames a shared life: a close that can be refused only hides them, and moves and
 * resizes are saved under the window name. That name is the key of the stored geometry, so it must
 * differ between frames.
 */
#include "mainwindow/placeholders_frames.h"

#include "app/config.h"

#include <wx/log.h>

SatelliteFrame::SatelliteFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style, const wxString& name)
    : wxFrame(parent, id, title, pos, size, style, name)
{
    Bind(wxEVT_CLOSE_WINDOW, &SatelliteFrame::OnClose, this);
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) { OnGeometry(event); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) { OnGeometry(event); });
}

void SatelliteFrame::OnClose(wxCloseEvent& event)
{
    // A hidden frame keeps its contents, and pointers to it stay valid; a close that cannot be
    // vetoed destroys it.
    if (event.CanVeto()) {
        event.Veto();
        Hide();
        return;
    }
    Destroy();
}

void SatelliteFrame::OnGeometry(wxEvent& event)
{
    if (config && IsShown())
        config->SaveSizeAndPosition(this, GetName());
    // Skipped so that wxFrame still does its own layout on a resize.
    event.Skip();
}

namespace {
constexpr long TOOL_STYLE = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX |
                            wxRESIZE_BORDER | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR;
}

CompetitionResultFrame::CompetitionResultFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                               const wxPoint& pos, const wxSize& size, long style)
    : SatelliteFrame(parent, id, title, pos, size, style ? style : TOOL_STYLE, "CompetitionResultFrame")
{
}
