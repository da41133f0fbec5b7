/*
 * Creates the strip as a self-painted child window and passes the device context of each paint
 * event to the derived class's Paint.
 */
#include "table/titlepanel.h"

#include "table/handpanel.h"

#include <wx/dcclient.h>

bool TitlePanel::Create(wxWindow* parent, const wxPoint& pos, const wxSize& size, long style, const wxString& name)
{
    owner = dynamic_cast<HandPanel*>(parent);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    wxPanel::Create(parent, wxID_ANY, pos, size, style, name);
    Bind(wxEVT_PAINT, &TitlePanel::OnPaint, this);
    return true;
}

void TitlePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}
