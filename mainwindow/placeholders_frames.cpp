#include "mainwindow/placeholders_frames.h"

#include "app/config.h"

#include <wx/log.h>

WebFrame::WebFrame(wxWindow* parent, const wxSize& size)
    : wxFrame(parent, wxID_ANY, "Tolvenmark", wxDefaultPosition, size, wxDEFAULT_FRAME_STYLE, "WebFrame")
{
}

void WebFrame::ShowNormal()
{
    if (IsIconized())
        Iconize(false);
    Show();
}

void WebFrame::LoadUrl(const wxString& address)
{
    lastAddress = address;
    wxLogMessage("Web window: %s", address);
}
